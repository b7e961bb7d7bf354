// The teachers' service of the served base, called by logged clients of the
// built server program over loopback: a teacher created on a fresh base,
// his first address line and e-mail set and a random web password given by
// an administrator, is read back after a SIGTERM and a restart with his
// constraints record, his three logins, his contact details and his default
// level links; the base made its predefined rights profiles and reserved
// teachers itself; the password is refused to the modifying user; the
// teacher's name and addresses reach none of the server's output.
#include <gtest/gtest.h>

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

TEST(ProfesseurServi, UnProfesseurCreeParUnClientResteApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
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
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  // The fresh base made its two predefined profiles and its two reserved
  // teachers through their services, the teachers on the first profile.
  TXiAutorisationProfesseur* LProfils = b->XiAutorisationProfesseur();
  const uint32_t LProfil1 = LProfils->GetNumeroAutorisationProfil1();
  ASSERT_NE(LProfil1, 0u);
  EXPECT_NE(LProfils->GetNumeroAutorisationProfil2(), 0u);
  for (uint32_t v : {b->XiProfesseur()->NumeroProfesseurVide(),
                     b->XiProfesseur()->NumeroProfesseurNonDesigne()}) {
    ASSERT_NE(v, 0u);
    EXPECT_EQ(b->XiProfesseur()->Article(v).NumeroAutorisation, LProfil1);
  }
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
