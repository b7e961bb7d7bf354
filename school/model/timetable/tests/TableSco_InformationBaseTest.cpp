// The base's history and the mappings of its vocabulary.
#include <gtest/gtest.h>

#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/timetable/tests/BaseInformationBaseEssai.h"

namespace tessaron {

namespace table_sco_information_base_test {

using namespace base_information_base_essai;

// Checks the history rows of a base and the conversions between its own enumerations and versions
// and those of the application. The fixture's tests run against a base whose clock answers
// Maintenant, 5 March 2024 at 18:00, so default dates can be compared exactly. Horloge reads
// Maintenant through the fixture and is declared after it, so the date is set before the clock
// exists and outlives it. The tests without the fixture call the conversions directly and need no
// base.
class InformationBaseTest : public ::testing::Test {
 protected:
  // The date set here replaces the current time that InitialiserArticle puts in the row.
  uint32_t Creer(TDateTime ADate, TypeInfoBaseOperation AOperation = IBO_Creation) {
    TypeInformationBase r;
    Informations->InitialiserArticle(&r);
    r.Date = ADate;
    r.Operation = AOperation;
    return Informations->CreerArticle(r);
  }

  TBaseInformationBaseEssaiPossedee Base;
  TXiInformationBase* Informations = Base->Informations;
  const TDateTime Maintenant{EncoderDate(2024, 3, 5) + 0.75};
  TSourceHeureCouranteModele Horloge{[this] { return Maintenant; }};
};

TEST_F(InformationBaseTest, DatePremiereOperationIsTheOldest) {
  // An empty history answers a zero date instead of failing.
  EXPECT_EQ(Informations->DatePremiereOperation().Valeur, 0.0);
  Creer(EncoderDate(2014, 1, 15));
  // The oldest row is created second and with another operation, so neither the order of creation
  // nor the kind of operation decides the result. Once it is deleted, the row of the same day at
  // noon becomes the oldest.
  const uint32_t LPremiere = Creer(EncoderDate(2013, 9, 1), IBO_Conversion);
  Creer(EncoderDate(2013, 9, 1) + 0.5);
  EXPECT_EQ(Informations->DatePremiereOperation().Valeur, EncoderDate(2013, 9, 1));
  Informations->Supprimer(LPremiere);
  EXPECT_EQ(Informations->DatePremiereOperation().Valeur, EncoderDate(2013, 9, 1) + 0.5);
}

TEST_F(InformationBaseTest, DefaultsWithoutApplicationService) {
  // With a service registered the defaults would come from it, so the absence of one is a
  // precondition of this test.
  ASSERT_FALSE(GetInformationApplication());
  TypeInformationBase r;
  // The nines show that InitialiserArticle overwrites what the row already held and does not
  // merely fill empty fields.
  r.BaseInfo.NoVersion = 9;
  r.ApplicationInfo.Version.NoRelease = 9;
  Informations->InitialiserArticle(&r);
  EXPECT_EQ(r.Date.Valeur, Maintenant.Valeur);
  EXPECT_EQ(r.ResultatOperation, IBR_Ok);
  EXPECT_EQ(r.Operation, IBO_NonDefini);
  EXPECT_EQ(r.ApplicationInfo.TypeAppli, IBTA_NonDefini);
  EXPECT_EQ(r.ApplicationInfo.Version, TypeInfoBaseVersion());
  EXPECT_EQ(r.ApplicationInfo.PaysDistribution, IBP_FRANCE);
  EXPECT_EQ(r.ApplicationInfo.IDNomProduit, u"");
  EXPECT_EQ(r.BaseInfo, TypeInfoBaseVersion());
}

TEST_F(InformationBaseTest, DefaultsFromApplicationService) {
  auto LService = Nouveau<TInformationApplicationEssaiIB>();
  LService->Version = {5, 2, 1, 7, 9};
  LService->IDNomProduit = u"ID_KIV";
  LService->TypeApplication = 2;
  LService->Titre = u"Serveur KIV";
  // From here on InitialiserArticle takes the application's version, product, kind and title from
  // LService.
  TInscriptionInformationEssaiIB LInscription(LService);
  TypeInformationBase r;
  Informations->InitialiserArticle(&r);
  // The service's version has five parts and the row keeps four, so the final 9 is dropped.
  EXPECT_EQ(r.ApplicationInfo.Version, (TypeInfoBaseVersion{5, 2, 1, 7}));
  EXPECT_EQ(r.ApplicationInfo.IDNomProduit, u"ID_KIV");
  EXPECT_EQ(r.ApplicationInfo.TypeAppli, IBTA_Serveur);
  EXPECT_EQ(r.ApplicationInfo.TitreApplication, u"Serveur KIV");
  EXPECT_EQ(r.ApplicationInfo.PaysDistribution, IBP_FRANCE);
  EXPECT_EQ(r.Date.Valeur, Maintenant.Valeur);
  // The service is read again at each initialisation, so changing it is enough to change the next
  // row.
  LService->TypeApplication = 140;
  Informations->InitialiserArticle(&r);
  EXPECT_EQ(r.ApplicationInfo.TypeAppli, IBTA_Tulvanex);
}

TEST(InformationBase, EstImportAutomatique) {
  TypeInformationBase r;
  // The loop goes through the last operation included, so an operation wrongly counted as an
  // automatic import would show up.
  for (int o = 0; o <= IBO_RepartitionCoursDansGroupeSalle; ++o) {
    r.Operation = static_cast<TypeInfoBaseOperation>(o);
    EXPECT_EQ(TXiInformationBase::EstImportAutomatique(r),
              o == IBO_ImportKIVAuto || o == IBO_ImportQTAuto)
        << o;
  }
}

TEST(InformationBase, OperationsDescribedInOrder) {
  const TInfoType* i = InfoType<TypeInfoBaseOperation>();
  EXPECT_EQ(i->Max, 95);
  EXPECT_EQ(i->Taille32, 1u);
  // These positions pin the order of the enumeration: a value inserted before 38 would shift all
  // three names.
  EXPECT_EQ(i->NomsEnumeration[38], u"IBO_ImportKIVAuto");
  EXPECT_EQ(i->NomsEnumeration[48], u"IBO_ImportSCOMaj");
  EXPECT_EQ(i->NomsEnumeration[95], u"IBO_RepartitionCoursDansGroupeSalle");
}

TEST(InformationBase, ApplicationKinds) {
  // The kinds agree with a reading that leaves out the bit worth 128: 140 gives the same result as
  // 12, and 130 the same as 2. Values with no counterpart, such as 8, 13 or 255, become
  // IBTA_NonDefini.
  const struct {
    uint8_t Genre;
    TypeInfoBaseTypeApplication Type;
  } LCas[] = {{0, IBTA_Monoposte},  {2, IBTA_Serveur},   {7, IBTA_ClientAdministration},
              {8, IBTA_NonDefini},  {12, IBTA_Tulvanex}, {13, IBTA_NonDefini},
              {140, IBTA_Tulvanex}, {130, IBTA_Serveur}, {255, IBTA_NonDefini}};
  for (const auto& c : LCas) EXPECT_EQ(TypeApplicationInfoBase(c.Genre), c.Type) << int(c.Genre);
  for (int t = IBTA_Monoposte; t <= IBTA_ClientAdministration; ++t)
    EXPECT_EQ(TypeApplicationDeInfoBase(static_cast<TypeInfoBaseTypeApplication>(t)), t);
  EXPECT_EQ(TypeApplicationDeInfoBase(IBTA_Tulvanex), 12);
  // The undefined kind is written as 13, which the table above reads back as undefined.
  EXPECT_EQ(TypeApplicationDeInfoBase(IBTA_NonDefini), 13);
  EXPECT_EQ(TypeApplicationInfoBase(TypeApplicationDeInfoBase(IBTA_Tulvanex)), IBTA_Tulvanex);
}

TEST(InformationBase, Countries) {
  // Unknown countries fall back to France, as 8 and -1 do, while 129 reads like 1, that is Italy.
  const struct {
    int32_t Pays;
    TypeInfoBasePaysDistribution Info;
  } LCas[] = {{0, IBP_FRANCE}, {1, IBP_ITALIE},   {4, IBP_PAYSBAS}, {7, IBP_MAROC},
              {8, IBP_FRANCE}, {129, IBP_ITALIE}, {-1, IBP_FRANCE}};
  for (const auto& c : LCas)
    EXPECT_EQ(PaysDistributionInfoBase(static_cast<TypePaysDistribution>(c.Pays)), c.Info)
        << c.Pays;
}

TEST(InformationBase, Versions) {
  const struct {
    TypeVersion Version;
    TypeInfoBaseVersion Info;
  } LCas[] = {{{}, {0, 0, 0, 0}},
              {{1, 2}, {1, 2, 0, 0}},
              {{5, 2, 1, 7, 9}, {5, 2, 1, 7}},
              {{255, 0, 0, 1}, {255, 0, 0, 1}}};
  for (const auto& c : LCas) {
    // Starting from nines proves that parts absent from the source, as in {1, 2}, are written as
    // 0.
    TypeInfoBaseVersion v{9, 9, 9, 9};
    VersionDeTypeVersion(c.Version, v);
    EXPECT_EQ(v, c.Info) << VersUtf8(c.Version.EnChaine());
  }
  TypeVersion t{1};
  // Each part is cut to its low byte, not capped: 258 is 256 + 2 and gives 2, and 0x1FF gives 255.
  TypeVersionDeVersion(TypeInfoBaseVersion{258, 3, 0, 0x1FF}, t);
  EXPECT_EQ(t, (TypeVersion{2, 3, 0, 255}));
}

}  // namespace table_sco_information_base_test

}  // namespace tessaron
