// The publishers' quizzes installed from the base's folder of publishers'
// files, through the import the school's files register and the real quiz,
// publisher and external-file services: a Moodle quiz and an exercise base
// become the publishers' quizzes, a second installation keeps them as they are, a
// quiz whose stored copy is lost is installed again, and a publisher file
// changed since its installation is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "school/base/ConfigurationFichierExterne.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/forms/grading/FormesScoQCMServices.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/ImplServiceSco_QCM.h"
#include "school/teaching/UtilitaireImportNathan.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace installation_qcm_test {
namespace {

std::string Moodle(int ANombre) {
  TDocumentXML d;
  NouveauDocumentQCM(d, u"Révisions", u"", u"");
  for (int i = 0; i < ANombre; ++i) {
    TQuestion q;
    q.FType = GEQ_SingleChoice;
    q.FNameID = u"q" + U(std::to_string(i));
    q.SetEnonceHTML(u"Laquelle ?");
    for (bool b : {true, false}) {
      TElementQuestion e;
      e.FAnswer = b ? u"a" : u"b";
      e.FBonneReponse = b;
      e.FFraction = b ? 100 : 0;
      q.AjouterTagElement(e);
    }
    EcrireQuestionQCM(d.DocumentElement(), {}, q);
  }
  return VersUtf8(d.Xml());
}

// Two notions of one domain, an exercise on each.
std::string Exercices() {
  const std::string LChoix =
      "\"><exo:consigne><p>Énoncé</p></exo:consigne><exo:listItemQCMU>"
      "<exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU><exo:itemQCMU valCorrige=\"0\">b"
      "</exo:itemQCMU></exo:listItemQCMU></exo:QCMU>";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bdExoInteract "
         "xmlns:exo=\"http://editions-exemple.test/dtd/exo\" "
         "xmlns:voc=\"http://editions-exemple.test/dtd/voc\">"
         "<voc:matieres><voc:matiere id=\"M1\">Mathématiques</voc:matiere></voc:matieres>"
         "<voc:domaines><voc:domaine matieres=\"M1\" id=\"D1\">Fractions</voc:domaine>"
         "</voc:domaines><voc:notions><voc:notion domaines=\"D1\" id=\"N1\"><voc:notionTitre>"
         "Simplifier</voc:notionTitre></voc:notion><voc:notion domaines=\"D1\" id=\"N2\">"
         "<voc:notionTitre>Comparer</voc:notionTitre></voc:notion></voc:notions>"
         "<exo:QCMU type=\"qcm\" notions=\"N1" +
         LChoix + "<exo:QCMU type=\"qcm\" notions=\"N2" + LChoix + "</bdExoInteract>";
}

class InstallationQCM : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    Trans = Nouveau<base_service_essai::TBaseTransServiceEssai>(&*E.Base);
    TSetupBaseXi::SetBaseTrans(&*E.Base, Trans.get());
    E.Base->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            CheminU("donnees"), std::vector<essai::TGenreFichierExterneEssai>{
                                    {GFEX_QCM, u"QCM"}, {KGenreFichiersQCMEditeurs, u"EDITEURS"}}));
    Fichiers =
        Nouveau<TServiceFichierExterne>(&E.Proxies, &*E.Base, E.Base->XiFichierExterne(), nullptr);
  }
  void TearDown() override {
    Fichiers = nullptr;
    TSetupBaseXi::SetBaseTrans(&*E.Base, nullptr);
    DossierEssai::TearDown();
  }
  void Installer() {
    TGestionnaireArticlesInitiauxQCM g(&*E.Base);
    g.CreerArticlesInitiaux(false);
    EXPECT_TRUE(g.DossiersIgnores().empty());
  }
  // "publisher/title: questions" of each quiz, sorted.
  std::vector<std::string> Quiz() {
    std::vector<std::string> r;
    TXiQCM* t = E.Base->XiQCM();
    for (uint32_t n : t->GetNumerosArticles()) {
      const TypeQCM& q = t->Article(n);
      EXPECT_EQ(q.GenreProprietaire, GPQ_Editeur);
      r.push_back(VersUtf8(E.Base->XiQCMEditeur()->Article(q.NumeroProprietaire).NomEditeur) + "/" +
                  VersUtf8(q.Libelle) + ": " + std::to_string(q.NombreQuestionsTotal));
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  std::vector<uint32_t> Idents() {
    std::vector<uint32_t> r;
    for (uint32_t n : E.Base->XiQCM()->GetNumerosArticles())
      r.push_back(E.Base->XiQCM()->GetIdent(n));
    std::sort(r.begin(), r.end());
    return r;
  }
  // The stored copy of the publisher's quiz of that title.
  std::filesystem::path Copie(const UString& ATitre) {
    TXiQCM* t = E.Base->XiQCM();
    for (uint32_t n : t->GetNumerosArticles())
      if (t->Article(n).Libelle == ATitre)
        return VersUtf8(
            E.Base->XiFichierExterne()->GetCheminComplet(t->Article(n).NumeroFichierExterne));
    ADD_FAILURE() << VersUtf8(ATitre);
    return {};
  }

  essai_structure::TEcoleEssai E;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans;
  IPtr<TServiceFichierExterne> Fichiers;
};

TEST_F(InstallationQCM, ThePublishersFilesBecomeTheirQuizzes) {
  Ecrire("donnees/EDITEURS/Éditions/revisions.xml", Moodle(2));
  Ecrire("donnees/EDITEURS/Nathan/exercices.xml", Exercices());
  Installer();
  const std::vector<std::string> LAttendu{"Nathan/Fractions - Comparer: 1",
                                          "Nathan/Fractions - Simplifier: 1",
                                          "Éditions/Révisions: 2"};
  EXPECT_EQ(Quiz(), LAttendu);
  // The exercises bear their publisher's Ident.
  const uint32_t LNathan = E.Base->XiQCMEditeur()->ChercherEditeur(KNomEditeurExercices);
  TQuestionnaireBase m(&*E.Base);
  for (uint32_t n : E.Base->XiQCM()->QCMsDeProprietaire(GPQ_Editeur, LNathan))
    for (const auto& q : m->GetQuestionsQCM(n))
      EXPECT_EQ(q->FIdentEditeur, E.Base->XiQCMEditeur()->GetIdent(LNathan));
  // Each file's quizzes are found again: none made again (a run of them
  // would go with them).
  const std::vector<uint32_t> LIdents = Idents();
  Installer();
  EXPECT_EQ(Quiz(), LAttendu);
  EXPECT_EQ(Idents(), LIdents);
  // A lost stored copy: installed again.
  std::filesystem::remove(Copie(u"Révisions"));
  Installer();
  EXPECT_EQ(Quiz(), LAttendu);
  EXPECT_TRUE(std::filesystem::exists(Copie(u"Révisions")));
  // A file that made two quizzes, either stored copy lost: both installed
  // again, neither twice.
  for (const char16_t* LTitre : {u"Fractions - Comparer", u"Fractions - Simplifier"}) {
    std::filesystem::remove(Copie(LTitre));
    Installer();
    EXPECT_EQ(Quiz(), LAttendu) << VersUtf8(LTitre);
    EXPECT_TRUE(std::filesystem::exists(Copie(u"Fractions - Comparer")));
    EXPECT_TRUE(std::filesystem::exists(Copie(u"Fractions - Simplifier")));
  }
  // A publisher file changed since: its quiz is kept as installed (a new
  // installation would delete the quiz's runs).
  Ecrire("donnees/EDITEURS/Éditions/revisions.xml", Moodle(3));
  Installer();
  EXPECT_EQ(Quiz(), LAttendu);
  // A file gone: its quizzes go.
  std::filesystem::remove(Chemin("donnees/EDITEURS/Nathan/exercices.xml"));
  Installer();
  EXPECT_EQ(Quiz(), std::vector<std::string>{"Éditions/Révisions: 2"});
}

}  // namespace
}  // namespace installation_qcm_test
}  // namespace tessaron
