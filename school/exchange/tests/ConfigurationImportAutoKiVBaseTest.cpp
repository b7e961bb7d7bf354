// The automatic-import settings of a base as the rest of the server changes
// them: only the fields that differ reach the base's import-settings
// service, in its order, against a service of the tests' own that journals
// each call and writes it to the base; without the service a change is
// refused and nothing is written. The console's object registered in the
// service locator forwards to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/exchange/ImplConfigurationImportAutoKiVBase.h"
#include "school/exchange/tests/ImportKivEssai.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"

namespace tessaron {
namespace {

using essai::TImportKivEssai;

class ConfigurationImportAutoKiV : public ::testing::Test {
 protected:
  ConfigurationImportAutoKiV() {
    TypeParametresLectureAutoKiV p;
    p.FrequenceDActivation = TypeFrequenceDActivation::FA_Jour;
    p.HeureImport = 0.25;
    p.IntervalleDImport = 30;
    p.RepertoireDeLecture = u"/srv/import/lecture";
    p.DateTimeProchainImportAutoKiV = 46100.25;
    p.ImportAutomatiqueDe = TypeImportAutomatique::TI_KIV;
    Base->ParametresTachesAuto()->SetParametresLectureAutoKiV(p);
    Actuels = p;
  }
  ~ConfigurationImportAutoKiV() override { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }

  void InscrireService() {
    essai::InscrireImportKivEssai(Proxies, Service.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
  }
  const TypeParametresLectureAutoKiV& Stockes() const {
    return Base->ParametresTachesAuto()->GetParametresLectureAutoKiV();
  }

  TBaseScoEssai Base;
  TypeParametresLectureAutoKiV Actuels;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TImportKivEssai> Service = Nouveau<TImportKivEssai>(&*Base);
  IPtr<TConfigurationImportAutoKiVBase> Configuration =
      Nouveau<TConfigurationImportAutoKiVBase>(&*Base, true);
};

TEST_F(ConfigurationImportAutoKiV, SeulsLesChampsQuiDifferentSontEnvoyesDansLOrdre) {
  InscrireService();
  struct Cas {
    const char* Quoi;
    std::function<void(TypeParametresLectureAutoKiV&)> Changer;
    TypeImportAutomatique Logiciel;
    std::vector<std::string> Appels;
  };
  const TypeImportAutomatique KIV = TypeImportAutomatique::TI_KIV,
                              QT = TypeImportAutomatique::TI_QT;
  for (const Cas& c : std::initializer_list<Cas>{
           {"rien", [](auto&) {}, KIV, {}},
           // The import keeps these itself: never sent.
           {"champs de l'import",
            [](auto& p) {
              p.IgnorerGAEV = true;
              p.MisEnPause = true;
              p.MessagesDAlerte = 0x0081;
              p.DateGenerationKiV[3] = 46000.5;
            },
            KIV,
            {}},
           {"dossier en majuscules",
            [](auto& p) { p.RepertoireDeLecture = u"/SRV/import/lecture"; },
            KIV,
            {"RepertoireDeLecture /SRV/import/lecture"}},
           // The product is the second argument's, not the record's.
           {"logiciel du champ seul", [&](auto& p) { p.ImportAutomatiqueDe = QT; }, KIV, {}},
           {"logiciel en argument", [](auto&) {}, QT, {"ImportAutomatiqueDe 1"}},
           {"tout",
            [&](auto& p) {
              p.ForcerAffectationRessources = true;
              p.DateTimeProchainImportAutoKiV = 46101.5;
              p.RepertoireDeLecture = u"/srv/autre";
              p.IntervalleDImport = 45;
              p.HeureImport = 0.5;
              p.FrequenceDActivation = TypeFrequenceDActivation::FA_NHeure;
              p.IgnorerGAEV = true;
            },
            QT,
            {"FrequenceDActivation 2", "HeureImport 0.500000", "IntervalleDImport 45",
             "RepertoireDeLecture /srv/autre", "DateTimeProchainImportAutoKiV 46101.500000",
             "ImportAutomatiqueDe 1", "ForcerAffectationRessources 1"}}}) {
    SCOPED_TRACE(c.Quoi);
    Base->ParametresTachesAuto()->SetParametresLectureAutoKiV(Actuels);
    Service->Appels.clear();
    TypeParametresLectureAutoKiV p = Actuels;
    c.Changer(p);
    Configuration->SetParametres(p, c.Logiciel);
    EXPECT_EQ(Service->Appels, c.Appels);
    EXPECT_FALSE(Stockes().IgnorerGAEV);
    EXPECT_FALSE(Stockes().MisEnPause);
    EXPECT_EQ(Stockes().MessagesDAlerte, 0);
  }
  // What was sent is what the base now holds.
  TypeParametresLectureAutoKiV LLus;
  Configuration->GetParametres(LLus);
  EXPECT_EQ(LLus.RepertoireDeLecture, u"/srv/autre");
  EXPECT_EQ(LLus.ImportAutomatiqueDe, TypeImportAutomatique::TI_QT);
  EXPECT_EQ(LLus.IntervalleDImport, 45u);
}

// Until the base's service is registered, a change is refused whole and
// equal settings ask nothing.
TEST_F(ConfigurationImportAutoKiV, SansServiceUnChangementEstRefuseEtRienNEstEcrit) {
  TypeParametresLectureAutoKiV p = Actuels;
  Configuration->SetParametres(p, TypeImportAutomatique::TI_KIV);
  p.IntervalleDImport = 5;
  p.RepertoireDeLecture = u"/ailleurs";
  try {
    Configuration->SetParametres(p, TypeImportAutomatique::TI_KIV);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"Service non recensé"), UString::npos) << VersUtf8(e.Message());
  }
  EXPECT_EQ(Stockes().IntervalleDImport, 30u);
  EXPECT_EQ(Stockes().RepertoireDeLecture, u"/srv/import/lecture");
}

// The console's object: the base's settings, no confirmation asked, and
// changes through the same service.
TEST_F(ConfigurationImportAutoKiV, ObjetDeLaConsoleDansLeLocalisateur) {
  InscrireService();
  TInscriptionExtensions LInscription;
  InscrireConfigurationLectureAutoKiV();
  LInscription.Adopter(IConfigurationLectureAutoKiV::IID);
  IPtr<IConfigurationLectureAutoKiV> c = GetExtensionTypee<IConfigurationLectureAutoKiV>();
  ASSERT_TRUE(c);
  TypeParametresLectureAutoKiV p;
  bool LConfirmation = true;
  c->GetParametres(&*Base, p, LConfirmation);
  EXPECT_FALSE(LConfirmation);
  EXPECT_EQ(p.RepertoireDeLecture, u"/srv/import/lecture");
  p.IntervalleDImport = 60;
  c->ModifierParametres(&*Base, p, TypeImportAutomatique::TI_KIV);
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"IntervalleDImport 60"}));
  EXPECT_EQ(Stockes().IntervalleDImport, 60u);
  RetirerConfigurationLectureAutoKiV();
  EXPECT_FALSE(GetExtensionTypee<IConfigurationLectureAutoKiV>());
}

}  // namespace
}  // namespace tessaron
