// The sites and the journeys between them over a small school: journeys for
// every pair or for a new site, each pair alone; a site's deletion with its
// rooms and journeys; the school-wide settings, which notify only on a
// change (the parameter set's own rule); and the rights of a remote caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/structure/ServiceSco_Site.h"
#include "school/interfaces/structure/ServiceSco_TrajetSite.h"
#include "school/model/settings/ParametresSite.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceSite();

namespace essai_site {
namespace {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;
using TPaires = std::vector<std::pair<uint32_t, uint32_t>>;

class Sites : public ::testing::Test {
 protected:
  Sites() : S(E.Service<IServiceSite>()), J(E.Service<IServiceTrajetSite>()) {
    // The current site, which the table never lets go.
    if (E.Base->XiSite()->NumeroSitePrincipal() == 0)
      E.Base->XiSite()->SetNumeroSitePrincipal(Site(u"Principal"));
    for (uint32_t n : E.Base->XiSite()->GetNumerosArticles())
      if (n != E.Base->XiSite()->NumeroSitePrincipal()) E.Base->XiSite()->Supprimer(n);
  }
  ~Sites() override {
    S = nullptr;
    J = nullptr;
  }

  uint32_t Site(const char16_t* ANom) {
    uint32_t n = 0;
    S->Creer(ANom, 0, n);
    return n;
  }
  uint32_t Principal() { return E.Base->XiSite()->NumeroSitePrincipal(); }
  TPaires Trajets() {
    TPaires r;
    for (uint32_t n : E.Base->XiTrajetSite()->GetNumerosArticles()) {
      const TypeTrajetSite& t = E.Base->XiTrajetSite()->Article(n);
      r.emplace_back(t.NumeroSiteA, t.NumeroSiteB);
    }
    std::ranges::sort(r);
    return r;
  }
  // Every ordered pair of distinct sites of ASites.
  static TPaires Toutes(std::vector<uint32_t> ASites) {
    TPaires r;
    for (uint32_t a : ASites)
      for (uint32_t b : ASites)
        if (a != b) r.emplace_back(a, b);
    std::ranges::sort(r);
    return r;
  }

  TEcoleEssai E;
  IPtr<IServiceSite> S;
  IPtr<IServiceTrajetSite> J;
};

TEST_F(Sites, CreerDesSitesExistants) {
  const uint32_t s1 = Principal(), s2 = Site(u"B"), s3 = Site(u"C");
  J->CreerDesSitesExistants();
  EXPECT_EQ(Trajets(), Toutes({s1, s2, s3}));
  for (uint32_t n : E.Base->XiTrajetSite()->GetNumerosArticles())
    EXPECT_EQ(E.Base->XiTrajetSite()->Article(n).DureeTrajet.FValeur, 0.0);

  // A second call keeps the times set; a fourth site adds only its six.
  const uint32_t t = E.Base->XiTrajetSite()->GetNumerosArticles().front();
  J->ModifierDureeTrajet(t, TypeDuree(0.25));
  J->CreerDesSitesExistants();
  EXPECT_EQ(Trajets().size(), 6u);
  EXPECT_EQ(E.Base->XiTrajetSite()->Article(t).DureeTrajet.FValeur, 0.25);
  const uint32_t s4 = Site(u"D");
  J->CreerDesSitesExistants();
  EXPECT_EQ(Trajets(), Toutes({s1, s2, s3, s4}));
}

TEST_F(Sites, CreerDuSiteParPaires) {
  J->CreerDuSite(Principal());
  EXPECT_TRUE(Trajets().empty()) << "a single site";
  const uint32_t s2 = Site(u"B"), s3 = Site(u"C");
  J->CreerDuSite(s3);
  EXPECT_EQ(Trajets(), (TPaires{{Principal(), s3}, {s2, s3}, {s3, Principal()}, {s3, s2}}));

  // A pair that has one journey stops the loop, its other journey undone;
  // the pairs before stay.
  const uint32_t s4 = Site(u"D");
  uint32_t n = 0;
  J->Creer(s4, s3, TypeDuree(), n);
  EXPECT_THROW(J->CreerDuSite(s4), EExceptionCreationImpossible);
  TPaires LAttendues = {{Principal(), s3}, {Principal(), s4}, {s2, s3}, {s2, s4}, {s3, Principal()},
                        {s3, s2},          {s4, Principal()}, {s4, s2}, {s4, s3}};
  std::ranges::sort(LAttendues);
  EXPECT_EQ(Trajets(), LAttendues);
  EXPECT_THROW(J->CreerDuSite(999), EExceptionArticleInexistant);
}

TEST_F(Sites, SuppressionDUnSite) {
  const uint32_t s2 = Site(u"B"), s3 = Site(u"C");
  J->CreerDesSitesExistants();
  TypeSalle r;
  E.Base->XiSalle()->ValeursParDefaut(r);
  r.Nom = u"Annexe 1";
  r.NumeroSite = s2;
  const uint32_t LSalle = E.Refs.Creer(E.Base->XiSalle(), r);

  S->Supprimer(s2);
  EXPECT_FALSE(E.Base->XiSite()->ArticleExiste(s2));
  EXPECT_EQ(E.Base->XiSalle()->GetNumeroSite(LSalle), Principal());
  EXPECT_EQ(Trajets(), Toutes({Principal(), s3}));

  EXPECT_NE(Refus([&] { S->Supprimer(Principal()); }), "(rien)");
  EXPECT_TRUE(E.Base->XiSite()->ArticleExiste(Principal()));
}

// Each setter writes its one value of the base's set.
TEST_F(Sites, ParametresMultiSites) {
  TParametresSite* p = E.Base->ParametresSite();
  S->ModifierGenreActivation(TypeGenreActivation::SurPauses);
  S->ModifierActivationPause(TypeGenrePauseSite::gpsPause2, true);
  S->ModifierPositionPause(TypeGenrePauseSite::gpsPause3, 7);
  S->ModifierMaxChangements(TypeGenreRessourceSite::grsEleve, 2);
  S->ModifierMaxChangementsHebdo(TypeGenreRessourceSite::grsProfesseur, 9);
  EXPECT_EQ(p->GetGenreActivation(), TypeGenreActivation::SurPauses);
  EXPECT_TRUE(p->GetActivationPause(TypeGenrePauseSite::gpsPause2));
  EXPECT_EQ(p->GetPositionPause(TypeGenrePauseSite::gpsPause3), 7);
  EXPECT_EQ(p->GetMaxChangements(TypeGenreRessourceSite::grsEleve), 2);
  EXPECT_EQ(p->GetMaxChangementsHebdo(TypeGenreRessourceSite::grsProfesseur), 9);
}

TEST_F(Sites, DroitsDUnAppelantDistant) {
  const uint32_t s2 = Site(u"B");
  const uint32_t LIdent = E.Base->XiSite()->Article(s2).Ident;
  {
    essai_structure::TAppelantDistant<IServiceSite> c(E, DeclarationServiceSite(),
                                                      TConnexion::Modification);
    c->ModifierCouleur(LIdent, 255);
    EXPECT_EQ(E.Base->XiSite()->Article(s2).Couleur, 255);
    EXPECT_NE(Refus([&] { c->Supprimer(LIdent); }).find("refusé"), std::string::npos);
    EXPECT_NE(Refus([&] {
                c->ModifierMaxChangements(TypeGenreRessourceSite::grsEleve, 1);
              }).find("refusé"),
              std::string::npos);
    EXPECT_TRUE(E.Base->XiSite()->ArticleExiste(s2));
  }
  essai_structure::TAppelantDistant<IServiceSite> c(E, DeclarationServiceSite(),
                                                    TConnexion::Administrateur);
  c->Supprimer(LIdent);
  EXPECT_FALSE(E.Base->XiSite()->ArticleExiste(s2));
}

}  // namespace
}  // namespace essai_site
}  // namespace tessaron
