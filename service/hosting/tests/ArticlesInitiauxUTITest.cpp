// The managers of a users base's initial records on a base with its list
// of services: what a run finds again rather than creates, and what a
// check-only run leaves.
#include <gtest/gtest.h>

#include "database/NetBaseUTI.h"
#include "database/XiServeursDonnees.h"
#include "foundation/services/InvocateurMultiple.h"
#include "service/hosting/ArticlesInitiauxUTI.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

namespace tessaron {
namespace test_articles_initiaux_uti {

// A users base in single-server mode with its list of services and the
// common managers, its initial records not yet made.
class ArticlesInitiauxUTITest : public ::testing::Test {
 protected:
  void SetUp() override {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->ServeursDonnees()->SetModeMonoServeur(true);
    Net = Nouveau<TNetBaseUTI>(0u, Base, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &FNotifications);
    Liste = new TProxiesServicesLocauxUTI(Base);
    Net->SetListeProxies(Liste);
    DeclarerArticlesInitiauxUTI(Base);
  }
  void TearDown() override {
    Net->SetListeProxies(nullptr);
    Net = nullptr;
    Base->Detruire();
  }
  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisation) {
    TypeGroupeUtilisateurs g;
    Base->Groupes()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.Autorisations = AAutorisation;
    return Base->Groupes()->CreerArticle(g);
  }

  TGestionnaireInvocateursMultiples FNotifications;
  TBaseXiUTI* Base = nullptr;
  IPtr<TNetBaseUTI> Net;
  TProxiesServicesLocauxUTI* Liste = nullptr;
};

TEST_F(ArticlesInitiauxUTITest, UneBaseNeuveEtUneSecondePasse) {
  Base->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Base->ServeursDonnees()->NbArticles(), 1);
  EXPECT_EQ(Base->Groupes()->NbArticles(), 1);
  EXPECT_EQ(Base->Utilisateurs()->NbArticles(), 2);
  EXPECT_EQ(Base->Affectations()->NbArticles(), 2);
  // The supervisor renamed is found again by his kind: nothing is added.
  const uint32_t s = Base->Utilisateurs()->NumeroSuperviseur();
  TypeUtilisateur u = Base->Utilisateurs()->Article(s);
  u.Nom = u"Chef";
  Base->Utilisateurs()->Modifier(s, u);
  Base->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Base->Utilisateurs()->NumeroSuperviseur(), s);
  EXPECT_EQ(Base->Utilisateurs()->NbArticles(), 2);
  EXPECT_EQ(Base->Affectations()->NbArticles(), 2);
}

TEST_F(ArticlesInitiauxUTITest, UnGroupeAdminSousUnAutreNomEstLAdministration) {
  const uint32_t LDirection = Groupe(u"Direction", GA_Admin);
  Base->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Base->Groupes()->NbArticles(), 1) << "no second administration group";
  EXPECT_EQ(Base->Groupes()->NumeroGroupeAdministration(), LDirection);
  EXPECT_TRUE(Base->Groupes()->EstProtege(LDirection));
}

TEST_F(ArticlesInitiauxUTITest, UneVerificationNeCreeRien) {
  Base->TraiterArticlesInitiaux(nullptr, true);
  EXPECT_EQ(Base->ServeursDonnees()->GetServeurDonneesUnique(), 0u);
  EXPECT_EQ(Base->ServeursDonnees()->NbArticles(), 0);
  EXPECT_EQ(Base->Utilisateurs()->NbArticles(), 0);
  EXPECT_EQ(Base->Utilisateurs()->NumeroSuperviseur(), 0u);
  EXPECT_EQ(Base->Groupes()->NbArticles(), 0);
}

}  // namespace test_articles_initiaux_uti
}  // namespace tessaron
