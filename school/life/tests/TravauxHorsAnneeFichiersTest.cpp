// The verifiers' rule on homework outside the school year over the real
// services and files: the homework goes with its document and the
// document's file inside the files root; a document whose stored path
// leaves the root makes the deletion fail, reported, the homework, the
// document and every file left as they were.
#include <gtest/gtest.h>

#include <string>

#include "database/VerificateurTable.h"
#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/life/tests/DocumentsEleveEssai.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"

namespace tessaron {
namespace essai_travaux_hors_annee {

using essai_documents_eleve::DocumentsEleve;

class TravauxHorsAnneeFichiers : public DocumentsEleve {
 protected:
  void SetUp() override {
    DocumentsEleve::SetUp();
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"MARTIN";
    Professeur = E.Refs.Creer(B()->XiProfesseur(), p);
  }
  std::string FichierProfesseur(const std::string& ALibelle) {
    return "base/DocJoint/" + std::to_string(B()->XiProfesseur()->GetIdent(Professeur)) + "/" +
           ALibelle;
  }
  // A homework ADecalage days after the year's last day, with a document
  // of its own whose file holds AContenu; answers the homework.
  uint32_t TravailAvecDocument(double ADecalage, const UString& ALibelle,
                               const std::string& AContenu, uint32_t& ADocument) {
    TFluxSerialisable f = Flux(AContenu);
    const TFluxSerialisable* p = &f;
    E.Service<IServiceDocumentJoint>()->CreerDocumentDetache(Professeur, u"", ALibelle, p,
                                                             DJ_Fichier, ADocument);
    TypeTravailAFaire t;
    B()->XiTravailAFaire()->ValeursParDefaut(t);
    t.Date = TDateTime(B()->ParametresAnnee()->GetDerniereDate().Valeur + ADecalage);
    const uint32_t n = E.Refs.Creer(B()->XiTravailAFaire(), t);
    TypeRelationDocumentJointTAF r;
    r.NumeroDocumentJoint = ADocument;
    r.GenreElementCDT = tGECDT_TravailAFaire;
    r.NumeroElementCDT = n;
    B()->XiRelationDocumentJointTAF()->CreerArticle(r);
    return n;
  }
  UString Regle() {
    IPtr<IErreur> e;
    ExecuterRegleVerification(B(), u"TVerificateurTravailAFaire", u"VerifierTravauxAFaireHorsAnnee",
                              e);
    return e ? TexteCompletErreur(e) : UString();
  }

  uint32_t Professeur = 0;
};

TEST_F(TravauxHorsAnneeFichiers, SupprimeAvecSonFichierDansLaRacine) {
  uint32_t LDedans = 0, LApres = 0;
  const uint32_t t = TravailAvecDocument(-20, u"garde.txt", "garde", LDedans);
  const uint32_t u = TravailAvecDocument(3, u"apres.txt", "apres", LApres);
  const uint32_t LFichier =
      B()->XiDocumentJoint()->Article(LApres).LienExterne.NumeroFichierExterne;
  ASSERT_EQ(Lire(FichierProfesseur("apres.txt")), "apres");

  const UString r = Regle();
  EXPECT_NE(r.find(u"Le Travail à faire est hors année scolaire"), UString::npos) << VersUtf8(r);
  EXPECT_EQ(r.find(u"non disponible"), UString::npos) << VersUtf8(r);
  EXPECT_EQ(r.find(u"non supprimé"), UString::npos) << VersUtf8(r);
  EXPECT_FALSE(B()->XiTravailAFaire()->ArticleExiste(u));
  EXPECT_FALSE(B()->XiDocumentJoint()->ArticleExiste(LApres));
  EXPECT_FALSE(B()->XiFichierExterne()->ArticleExiste(LFichier));
  EXPECT_FALSE(Existe(FichierProfesseur("apres.txt")));
  // The homework inside the year keeps its document and file.
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(t));
  EXPECT_TRUE(B()->XiDocumentJoint()->ArticleExiste(LDedans));
  EXPECT_EQ(Lire(FichierProfesseur("garde.txt")), "garde");
}

TEST_F(TravauxHorsAnneeFichiers, CheminQuiSortDeLaRacineSignaleEtLaisse) {
  uint32_t d = 0;
  const uint32_t t = TravailAvecDocument(3, u"piege.txt", "piege", d);
  const uint32_t LFichier = B()->XiDocumentJoint()->Article(d).LienExterne.NumeroFichierExterne;
  // The stored path names a file beside the files root.
  Ecrire("base/dehors.txt", "dehors");
  TypeFichierExterne x = B()->XiFichierExterne()->Article(LFichier);
  x.CheminRelatif = u"../dehors.txt";
  B()->XiFichierExterne()->Modifier(LFichier, x);
  const auto LAvant = Fichiers();

  const UString r = Regle();
  EXPECT_NE(r.find(u"Le Travail à faire est hors année scolaire"), UString::npos) << VersUtf8(r);
  EXPECT_NE(r.find(u"Travail à faire non supprimé"), UString::npos) << VersUtf8(r);
  EXPECT_TRUE(B()->XiTravailAFaire()->ArticleExiste(t));
  EXPECT_TRUE(B()->XiDocumentJoint()->ArticleExiste(d));
  ASSERT_TRUE(B()->XiFichierExterne()->ArticleExiste(LFichier));
  EXPECT_EQ(B()->XiFichierExterne()->Article(LFichier).CheminRelatif, u"../dehors.txt");
  EXPECT_EQ(Fichiers(), LAvant);
  EXPECT_EQ(Lire("base/dehors.txt"), "dehors");
}

}  // namespace essai_travaux_hors_annee
}  // namespace tessaron
