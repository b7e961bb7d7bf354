// The logins' service: the password date, the replacement of a person's
// login by another, the deletion of a login nobody holds.
#include <gtest/gtest.h>

#include <cmath>

#include "database/XiObj.h"
#include "foundation/serialisation/Resultat.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_authentifiant {

using essai_structure::TEcoleEssai;

class Authentifiant : public ::testing::Test {
 protected:
  TEcoleEssai E;
  TSourceAujourdhuiModele FAujourdhui{[] { return TDateTime(46000); }};
  IPtr<IServiceAuthentifiant> S() { return E.Service<IServiceAuthentifiant>(); }
  TXiAuthentifiant* T() { return E.Base->XiAuthentifiant(); }
  uint32_t Creer(const UString& ALogin, TDateTime ADate = 40000) {
    TypeAuthentifiant a;
    T()->InitialiserArticle(&a);
    a.Login.SetEnClair(ALogin);
    a.DateModifMDP = ADate;
    uint32_t n = 0;
    S()->Creer(a, n);
    return n;
  }
  // A pupil holding ALogin as its school-data login.
  uint32_t Detenteur(uint32_t ALogin) {
    TypeEleve e;
    E.Base->XiEleve()->InitialiserArticle(&e);
    e.Nom = u"DETENTEUR";
    e.NumeroAuthentifiant = ALogin;
    e.NumeroAuthentifiantENT = Creer(u"ent-detenteur");
    return E.Base->XiEleve()->CreerArticle(e);
  }
};

TEST_F(Authentifiant, DateDuMotDePasse) {
  const uint32_t n = Creer(u"a");
  TypeAuthentifiant r = T()->Article(n);
  r.DateModifMDP = 41000;
  S()->Modifier(n, r, false);
  EXPECT_EQ(T()->Article(n).DateModifMDP, 41000);
  S()->Modifier(n, r, true);
  EXPECT_EQ(std::floor(T()->Article(n).DateModifMDP), 46000);
  S()->ModifierDateModifMDP(n, 40000);
  S()->ModifierMotDePasse(n, r.MotDePasse);
  EXPECT_EQ(std::floor(T()->Article(n).DateModifMDP), 46000);
  S()->ModifierMasquerMotDePasse(n, true);
  EXPECT_TRUE(T()->Article(n).MasquerMDP);
}

TEST_F(Authentifiant, FaireSurChangement) {
  const uint32_t LAncien = Creer(u"ancien");
  const uint32_t LNouveau = Creer(u"nouveau");
  // The same number: nothing.
  S()->FaireSurChangement(LAncien, LAncien);
  EXPECT_TRUE(T()->ArticleExiste(LAncien));
  // A new login another person holds: refused, the old one kept.
  const uint32_t LPris = Creer(u"pris");
  Detenteur(LPris);
  EXPECT_THROW(S()->FaireSurChangement(LAncien, LPris), EResultat);
  EXPECT_TRUE(T()->ArticleExiste(LAncien));
  // A free one: the old one goes.
  S()->FaireSurChangement(LAncien, LNouveau);
  EXPECT_FALSE(T()->ArticleExiste(LAncien));
  EXPECT_TRUE(T()->ArticleExiste(LNouveau));
}

TEST_F(Authentifiant, SupprimerEtRefus) {
  const uint32_t n = Creer(u"seul");
  S()->Supprimer(n);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_THROW(S()->Supprimer(n), EExceptionArticleInexistant);
  EXPECT_THROW(S()->ModifierMasquerMotDePasse(n, true), EExceptionArticleInexistant);
}

}  // namespace test_authentifiant
}  // namespace tessaron
