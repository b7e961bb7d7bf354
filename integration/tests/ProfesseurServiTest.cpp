// The teachers' service of the served base, called by logged clients of the
// built server program over loopback: a teacher created on a fresh base,
// his first address line and e-mail set and a random web password given by
// an administrator, is read back after a SIGTERM and a restart with his
// constraints record, his three logins, his contact details and his default
// level links; the password is refused to the modifying user; the teacher's
// name and addresses reach none of the server's output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

using essai::Refus;
namespace essai_professeur_servi {
namespace {

using S = essai::TServeurLanceEssai;

// The first predefined rights profile added to the stopped server's base
// when it lacks one; the error, empty when done.
std::string AvecProfilPredefini(const S& AServeur) {
  const std::filesystem::path LFichier = AServeur.Instance / "Bases/Tessaron.kiv";
  TBaseScoEssai LBase;
  banc::TEcritureBaseEcole LEcriture;
  LEcriture.Lier(&*LBase);
  if (IPtr<IErreur> e = LEcriture.Lire(LFichier.string())) return banc::TexteErreur(e);
  TXiAutorisationProfesseur* t = LBase->XiAutorisationProfesseur();
  if (t->GetNumeroStd(OCAPr_Pre_Profil1) != 0) return {};
  TypeAutorisationProfesseur a;
  t->ValeursParDefaut(a);
  a.OrigineCreation = OCAPr_Pre_Profil1;
  a.Libelle = u"Profil 1";
  t->CreerArticle(a);
  std::filesystem::remove(LFichier);
  if (IPtr<IErreur> e = LEcriture.Creer(LFichier.string()); e && e->EstErreur())
    return banc::TexteErreur(e);
  return {};
}

TEST(ProfesseurServi, UnProfesseurCreeParUnClientResteApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  // A teacher names a rights profile; the fresh base takes its predefined
  // ones from a creator the server does not serve yet: the first is
  // written into the stopped base's file, as a base that has it.
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  ASSERT_EQ(AvecProfilPredefini(LServeur), "");
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LProfesseur = 0;
  {
    essai::TClientBaseServie c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    auto p = c.Service<IServiceProfesseur>();
    ASSERT_EQ(Refus([&] { p->Creer(u"Durand", u"Paul", LProfesseur); }), "(rien)");
    ASSERT_NE(LProfesseur, 0u);
    EXPECT_EQ(Refus([&] { p->ModifierAdresse1(LProfesseur, u"12 rue Oberkampf"); }), "(rien)");
    EXPECT_EQ(Refus([&] { p->ModifierEmail(LProfesseur, u"paul.durand@ecole.test", true); }),
              "(rien)");
    EXPECT_EQ(Refus([&] { p->ModifierAleatoirementMotDePasseInternet(LProfesseur, true, 0); }),
              "(rien)");
  }
  {
    essai::TClientBaseServie c(LServeur);
    auto p = c.Service<IServiceProfesseur>();
    // Passwords are the administrators'.
    EXPECT_NE(Refus([&] { p->ModifierAleatoirementMotDePasseInternet(LProfesseur, true, 0); }),
              "(rien)");
    EXPECT_EQ(Refus([&] { p->ModifierInfos(LProfesseur + 999, u"X"); }), "Article inexistant");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t n = b->XiProfesseur()->GetNumeroParIdent(LProfesseur);
  ASSERT_NE(n, 0u);
  const TypeProfesseur& r = b->XiProfesseur()->Article(n);
  EXPECT_EQ(r.Nom, u"Durand");
  EXPECT_EQ(r.Prenom, u"Paul");
  EXPECT_TRUE(b->XiContraintesProfesseur()->ArticleExiste(r.NumeroContraintes));
  for (uint32_t l :
       {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantTulvanex})
    EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(l));
  EXPECT_TRUE(b->XiAuthentifiant()->Article(r.NumeroAuthentifiant).MasquerMDP);
  ASSERT_TRUE(b->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees));
  const TypeCoordonnees& c = b->XiCoordonnees()->Article(r.NumeroCoordonnees);
  EXPECT_EQ(c.Adresse1, u"12 rue Oberkampf");
  EXPECT_EQ(c.Email, u"paul.durand@ecole.test");
  // One link per level the base predefines.
  int LPredefinis = 0;
  for (uint32_t v : b->XiNiveau()->GetNumerosArticles())
    LPredefinis += !b->XiNiveau()->PeutModifier(v);
  EXPECT_EQ(int(b->XiRelationProfNiveau()->ListerParProf(n).size()), LPredefinis);
  // The teacher's personal data reach no output of the server.
  const std::string LSortie = LServeur.Sortie();
  for (const char* x : {"Durand", "Oberkampf", "paul.durand"})
    EXPECT_EQ(LSortie.find(x), std::string::npos) << x;
}

}  // namespace
}  // namespace essai_professeur_servi
}  // namespace tessaron
