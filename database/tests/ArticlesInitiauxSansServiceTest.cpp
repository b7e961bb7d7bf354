// Initial articles whose service is not registered: gathered while a lot is
// open, summed up in one line by the outermost lot, each article once.
#include <gtest/gtest.h>

#include <vector>

#include "database/ArticlesInitiauxSansService.h"
#include "foundation/noyau/Anomalies.h"

namespace tessaron {
namespace {

std::vector<UString>* GLignes = nullptr;
void NoterLigne(const UString& ATexte) {
  GLignes->push_back(ATexte);
}

// No administration journal is registered: the summary goes to the anomalies.
class ArticlesInitiauxSansService : public ::testing::Test {
 protected:
  ArticlesInitiauxSansService() {
    GLignes = &Lignes;
    FAncien = InstallerGestionnaireAnomalie(&NoterLigne);
  }
  ~ArticlesInitiauxSansService() override {
    InstallerGestionnaireAnomalie(FAncien);
    GLignes = nullptr;
  }
  std::vector<UString> Lignes;

 private:
  TGestionnaireAnomalie FAncien = nullptr;
};

TEST_F(ArticlesInitiauxSansService, HorsLotOuPourUneAutreCauseRienNEstRecueilli) {
  EXPECT_FALSE(RecueillirServiceNonRecense(u"TXiSalle", 1, u"Service non recensé {A}"));
  {
    TLotArticlesInitiaux l;
    EXPECT_FALSE(RecueillirServiceNonRecense(u"TXiSalle", 1, u"refusé"));
    EXPECT_FALSE(RecueillirServiceNonRecense(u"TXiSalle", 1, u""));
  }
  // A lot that gathered nothing says nothing.
  EXPECT_TRUE(Lignes.empty());
}

TEST_F(ArticlesInitiauxSansService, LeLotExterieurResumeChaqueArticleUneFois) {
  {
    TLotArticlesInitiaux LCreation;
    {
      // The base made: a first pass.
      TLotArticlesInitiaux LPasse;
      EXPECT_TRUE(RecueillirServiceNonRecense(u"TXiSalle", 1, u"Service non recensé {A}"));
      EXPECT_TRUE(RecueillirServiceNonRecense(u"TXiSalle", 2, u"Service non recensé {A}"));
      EXPECT_TRUE(RecueillirServiceNonRecense(u"TXiMotif", 1, u"Service non recensé {B}"));
    }
    EXPECT_TRUE(Lignes.empty()) << "an inner lot journals nothing";
    {
      // Read back: the same articles fail again, one more of another kind.
      TLotArticlesInitiaux LPasse;
      EXPECT_TRUE(RecueillirServiceNonRecense(u"TXiSalle", 1, u"Service non recensé {A}"));
      EXPECT_TRUE(RecueillirServiceNonRecense(u"TXiMotif", 1, u"Service non recensé {B}"));
      // Without a GUID, or inside a longer message.
      EXPECT_TRUE(RecueillirServiceNonRecense(u"TXiZone", 0, u"Service non recensé"));
      EXPECT_TRUE(
          RecueillirServiceNonRecense(u"TXiZone", 3, u"Création : Service non recensé {C}"));
    }
  }
  ASSERT_EQ(Lignes.size(), 1u);
  EXPECT_EQ(Lignes[0],
            u"Articles initiaux non créés faute de service recensé : 5 article(s) de 3 table(s), "
            u"4 service(s) : {A}, {B}, ? et 1 autre(s)");
  // The next lot starts afresh.
  {
    TLotArticlesInitiaux l;
    EXPECT_TRUE(RecueillirServiceNonRecense(u"TXiSalle", 1, u"Service non recensé {A}"));
  }
  ASSERT_EQ(Lignes.size(), 2u);
  EXPECT_EQ(Lignes[1],
            u"Articles initiaux non créés faute de service recensé : 1 article(s) de 1 table(s), "
            u"1 service(s) : {A}");
}

// A notice is said once per outermost lot; outside a lot, every time.
TEST_F(ArticlesInitiauxSansService, UneNoticeUneFoisParLot) {
  EXPECT_TRUE(NoterUneFoisDansLeLot(u"absent"));
  EXPECT_TRUE(NoterUneFoisDansLeLot(u"absent"));
  for (int i = 0; i < 2; ++i) {
    TLotArticlesInitiaux LCreation;
    EXPECT_TRUE(NoterUneFoisDansLeLot(u"absent"));
    {
      TLotArticlesInitiaux LRelecture;
      EXPECT_FALSE(NoterUneFoisDansLeLot(u"absent"));
      EXPECT_TRUE(NoterUneFoisDansLeLot(u"autre"));
    }
  }
  EXPECT_TRUE(Lignes.empty());
}

TEST(ResumeServicesNonRecenses, LesTroisPremiersServicesNommesLesAutresComptes) {
  const struct {
    std::vector<UString> Services;
    const char16_t* Fin;
  } LCas[] = {
      {{u"{A}"}, u"1 service(s) : {A}"},
      {{u"{A}", u"{B}", u"{C}"}, u"3 service(s) : {A}, {B}, {C}"},
      {{u"{A}", u"{B}", u"{C}", u"{D}", u"{E}"}, u"5 service(s) : {A}, {B}, {C} et 2 autre(s)"},
  };
  for (const auto& c : LCas) {
    const UString r = ResumeServicesNonRecenses(7, 2, c.Services);
    EXPECT_EQ(r,
              u"Articles initiaux non créés faute de service recensé : 7 article(s) de 2 "
              u"table(s), " +
                  UString(c.Fin));
  }
}

}  // namespace
}  // namespace tessaron
