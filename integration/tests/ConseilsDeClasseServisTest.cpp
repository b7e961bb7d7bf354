// Class councils and their convocations through the built server program,
// on the realistic school its writer wrote with two council sessions and
// two members of staff added: the modifying user makes a minimal council of
// a class, adds a teacher and makes him mandatory, gives the council a
// president and other staff (the president may not be other staff too, at
// a creation as at a change), copies the council into the second session
// and deletes the copy. After a restart the file holds the council with its
// course, its resources and its convocations, and nothing of the copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_ConvocationConseil.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/Type_DiagnosticConseil.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "service/base/SerialisateurNumeroArticle.h"
#include "valeurs/Type_RessourceEx.h"

namespace tessaron {
namespace conseils_de_classe_servis {
namespace {

namespace fs = std::filesystem;
using essai::Refus;
using G = TypeGenreRessource;

// Idents of what the test adds and takes from the file.
struct TChoix {
  uint32_t Session = 0, SessionCible = 0;
  uint32_t Classe = 0, Professeur = 0;
  uint32_t President = 0, Autre = 0;
};

void EcrireEcole(essai::TServeurLanceEssai& AServeur, TChoix& c) {
  const fs::path LBase = essai::FichierBaseServie(AServeur);
  ASSERT_TRUE(essai::EcrireBaseServie(AServeur, {"--taille", "realiste"}));
  // The reader lets go of the file before the server opens it.
  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  ASSERT_FALSE(LLecture.Lire(LBase.string()));
  TReferencesRequisesEssai R;
  for (uint32_t* s : {&c.Session, &c.SessionCible}) {
    TypeSessionConseil x;
    b->XiSessionConseil()->ValeursParDefaut(x);
    x.Libelle = s == &c.Session ? u"Premier trimestre" : u"Deuxième trimestre";
    const uint32_t n = R.Creer(b->XiSessionConseil(), x);
    ASSERT_NE(n, 0u);
    *s = b->XiSessionConseil()->GetIdent(n);
  }
  for (uint32_t* p : {&c.President, &c.Autre}) {
    TypePersonnel x;
    b->XiPersonnel()->ValeursParDefaut(x);
    x.Nom = p == &c.President ? u"PROVISEUR" : u"CPE";
    const uint32_t n = R.Creer(b->XiPersonnel(), x);
    ASSERT_NE(n, 0u);
    *p = b->XiPersonnel()->GetIdent(n);
  }
  const std::vector<uint32_t> LClasses = b->XiClasse()->GetNumerosArticles();
  const std::vector<uint32_t> LProfesseurs = b->XiProfesseur()->GetNumerosArticles();
  ASSERT_FALSE(LClasses.empty());
  ASSERT_FALSE(LProfesseurs.empty());
  c.Classe = b->XiClasse()->GetIdent(LClasses.front());
  c.Professeur = b->XiProfesseur()->GetIdent(LProfesseurs.front());
  fs::remove(LBase);
  const IPtr<IErreur> e = LLecture.Creer(LBase.string());
  ASSERT_FALSE(e && e->EstErreur()) << banc::TexteErreur(e);
}

TEST(ConseilsDeClasseServis, UnConseilSesRessourcesSesConvocationsEtSaCopie) {
  essai::TServeurLanceEssai LServeur{essai::ProgrammeServeur()};
  TChoix c;
  ASSERT_NO_FATAL_FAILURE(EcrireEcole(LServeur, c));

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t k = 0, LCopie = 0, LAutre = 0;
  {
    essai::TClientBaseServie LClient(LServeur);
    // A person or resource travels as its kind, then its number: the
    // client's numbers are Idents already (no table on this side).
    IPtr<IInfoServiceInvocable> LInfoConseils = InfoServiceInvocable<IServiceConseilDeClasse>();
    const std::vector<TXiClientServeur_*> LSansTablesEx(size_t(InvalideEx), nullptr);
    DeclarerSerialisateurNumeroEtGenreArticle(
        &*LInfoConseils, u"AjouterRessourceEx", u"ANumeroRessource",
        int32_t(LSansTablesEx.size()) - 1, LSansTablesEx, u"AGenreRessourceEx");
    auto S = As<IServiceConseilDeClasse>(LClient.Client.Proxy(LInfoConseils, 1, LClient.Liste));
    IPtr<IInfoServiceInvocable> LInfoConvocations =
        InfoServiceInvocable<IServiceConvocationConseil>();
    const std::vector<TXiClientServeur_*> LSansTables(size_t(GCC_AutrePersonnel) + 1, nullptr);
    for (const char16_t* m : {u"Creer", u"CreerObligatoire", u"ModifierRessourceConvoquee"})
      DeclarerSerialisateurNumeroEtGenreArticle(&*LInfoConvocations, m, u"ANumeroConvoque",
                                                int32_t(LSansTables.size()) - 1, LSansTables,
                                                u"AGenreConvoque");
    auto V =
        As<IServiceConvocationConseil>(LClient.Client.Proxy(LInfoConvocations, 1, LClient.Liste));
    EXPECT_EQ(Refus([&] { S->CreerConseilMinimal(c.Session, c.Classe, 1, k); }), "(rien)");
    ASSERT_NE(k, 0u);
    EXPECT_EQ(Refus([&] { S->AjouterRessourceEx(k, ProfesseurEx, c.Professeur, false); }),
              "(rien)");
    // Not placed: nothing stands in his way.
    std::vector<uint32_t> LDepositionnes;
    IPtr<IResultat> r;
    const uint32_t LProfesseurs[] = {c.Professeur}, LConseils[] = {k};
    EXPECT_EQ(Refus([&] {
                r = S->SetObligatoireTableauProfsDansTableau(
                    LProfesseurs, LConseils, true, {DConseil, DConseilObligatoire, DIndisponible},
                    false, LDepositionnes, OOT_AnnulerSiErreur);
              }),
              "(rien)");
    EXPECT_TRUE(LDepositionnes.empty());
    EXPECT_EQ(Refus([&] { S->AjouterPresident(k, c.President); }), "(rien)");
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { V->Creer(k, GCC_AutrePersonnel, c.President, n); }),
              "Modification impossible");
    EXPECT_EQ(Refus([&] { V->Creer(k, GCC_AutrePersonnel, c.Autre, LAutre); }), "(rien)");
    EXPECT_EQ(
        Refus([&] { V->ModifierRessourceConvoquee(LAutre, GCC_AutrePersonnel, c.President); }),
        "Modification impossible");
    EXPECT_EQ(Refus([&] { V->Supprimer(999999); }), "Article inexistant");
    EXPECT_EQ(Refus([&] { S->DupliquerDansSession(k, c.SessionCible, true, true, LCopie); }),
              "(rien)");
    ASSERT_NE(LCopie, 0u);
    EXPECT_EQ(Refus([&] { S->Supprimer(LCopie); }), "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->XiConseilDeClasse()->GetNumeroParIdent(LCopie), 0u);
  const uint32_t LConseil = b->XiConseilDeClasse()->GetNumeroParIdent(k);
  ASSERT_NE(LConseil, 0u);
  const TypeConseilDeClasse& x = b->XiConseilDeClasse()->Article(LConseil);
  EXPECT_EQ(x.NumeroSession, b->XiSessionConseil()->GetNumeroParIdent(c.Session));
  EXPECT_TRUE(
      b->XiConseilDeClasse()
          ->ListerConseilsDeLaSession(b->XiSessionConseil()->GetNumeroParIdent(c.SessionCible))
          .empty());
  const TypeCours& LCours = b->XiCours()->Article(x.NumeroCours);
  EXPECT_EQ(LCours.StatutCours, TypeStatutCours::ConseilDeClasse);
  EXPECT_EQ(LCours.Place, 0xFFFFu);
  // Its resources by Ident, mandatory ones starred.
  std::vector<std::string> LRessources;
  TXiRelationCoursRessource* t = b->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCours(x.NumeroCours)) {
    const TypeRelationCoursRessource& y = t->Article(n);
    const uint32_t LIdent = y.GenreRessource == G::Classe
                                ? b->XiClasse()->GetIdent(y.NumeroRessource)
                                : b->XiProfesseur()->GetIdent(y.NumeroRessource);
    LRessources.push_back(std::string(y.GenreRessource == G::Classe ? "C" : "P") +
                          std::to_string(LIdent) + (y.RessourceObligatoire ? "*" : ""));
  }
  std::sort(LRessources.begin(), LRessources.end());
  EXPECT_EQ(LRessources, (std::vector<std::string>{"C" + std::to_string(c.Classe),
                                                   "P" + std::to_string(c.Professeur) + "*"}));
  std::vector<std::string> LConvocations;
  for (uint32_t n : b->XiConvocationConseil()->ListerConvocationsDuConseil(LConseil)) {
    const TypeConvocationConseil& v = b->XiConvocationConseil()->Article(n);
    LConvocations.push_back(std::to_string(int(v.GenreConvoque)) + ":" +
                            std::to_string(b->XiPersonnel()->GetIdent(v.NumeroConvoque)) +
                            (v.EstObligatoire ? "*" : ""));
  }
  std::sort(LConvocations.begin(), LConvocations.end());
  EXPECT_EQ(LConvocations,
            (std::vector<std::string>{
                std::to_string(int(GCC_President)) + ":" + std::to_string(c.President) + "*",
                std::to_string(int(GCC_AutrePersonnel)) + ":" + std::to_string(c.Autre)}));
}

}  // namespace
}  // namespace conseils_de_classe_servis
}  // namespace tessaron
