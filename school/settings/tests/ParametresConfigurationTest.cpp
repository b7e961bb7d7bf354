// The configuration parameters' service: the ECTS management and its
// cascade onto the report-card layouts, over the real layouts' service.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/settings/ImplServiceSco_ParametresConfiguration.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_parametres_configuration {

using essai_structure::TEcoleEssai;

class ParametresConfiguration : public ::testing::Test {
 protected:
  ParametresConfiguration() {
    Nouveau<TServiceParametresConfiguration>(&E.Proxies, nullptr, &*E.Base);
    S = E.Service<IServiceParametresConfiguration>();
    Bulletins = E.Service<IServiceBulletin>();
  }
  ~ParametresConfiguration() override {
    S = nullptr;
    Bulletins = nullptr;
  }
  TXiBulletin* T() { return E.Base->XiBulletin(); }
  uint32_t Bulletin(const char16_t* ANom, bool AECTS) {
    uint32_t n = 0;
    Bulletins->Creer(ANom, n);
    TypeBulletin r = T()->Article(n);
    r.AfficherECTS = AECTS;
    T()->Modifier(n, r);
    return n;
  }

  TEcoleEssai E;
  IPtr<IServiceParametresConfiguration> S;
  IPtr<IServiceBulletin> Bulletins;
};

// Off: the layouts that show the credits stop, through the layouts'
// service, which leaves the setting off.
TEST_F(ParametresConfiguration, LaGestionECTSEteinteLesRetireDesBulletins) {
  const uint32_t a = Bulletin(u"A", true), b = Bulletin(u"B", false), c = Bulletin(u"C", true);
  S->ModifierGestionECTS(true);
  EXPECT_TRUE(E.Base->ParametresConfiguration()->GetGestionECTS());
  EXPECT_TRUE(T()->Article(a).AfficherECTS);  // switching on touches no layout

  S->ModifierGestionECTS(false);
  EXPECT_FALSE(E.Base->ParametresConfiguration()->GetGestionECTS());
  EXPECT_FALSE(T()->Article(a).AfficherECTS);
  EXPECT_FALSE(T()->Article(c).AfficherECTS);
  EXPECT_TRUE(T()->AucunBulletinAvecECTS());
  EXPECT_FALSE(T()->Article(b).AfficherECTS);
}

// The layouts' service turns the setting on when a layout shows the
// credits and off once none does, through this service.
TEST_F(ParametresConfiguration, LesBulletinsAllumentEtEteignentLaGestion) {
  const uint32_t a = Bulletin(u"A", false);
  TypeBulletin r = T()->Article(a);
  r.AfficherECTS = true;
  Bulletins->Modifier(a, r);
  EXPECT_TRUE(E.Base->ParametresConfiguration()->GetGestionECTS());
  r.AfficherECTS = false;
  Bulletins->Modifier(a, r);
  EXPECT_FALSE(E.Base->ParametresConfiguration()->GetGestionECTS());
}

// Remotely the switch asks a modifying connection.
TEST_F(ParametresConfiguration, LaGestionECTSADistance) {
  using essai_structure::TAppelantServicePropre;
  using essai_structure::TConnexion;
  TAppelantServicePropre<IServiceParametresConfiguration, TServiceParametresConfiguration>
      LConsultation(E, TConnexion::Consultation);
  EXPECT_ANY_THROW(LConsultation->ModifierGestionECTS(true));
  EXPECT_FALSE(E.Base->ParametresConfiguration()->GetGestionECTS());
  TAppelantServicePropre<IServiceParametresConfiguration, TServiceParametresConfiguration>
      LModification(E, TConnexion::Modification);
  LModification->ModifierGestionECTS(true);
  EXPECT_TRUE(E.Base->ParametresConfiguration()->GetGestionECTS());
}

TEST_F(ParametresConfiguration, LesReglagesSimples) {
  S->ModifierMiseAJourBrevet(true);
  S->ModifierTailleMaxDocJointEtablissement(-3);  // stored as given
  EXPECT_TRUE(E.Base->ParametresConfiguration()->GetMiseAJourBrevet());
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetTailleMaxDocJointEtablissement(), -3);
}

}  // namespace test_parametres_configuration
}  // namespace tessaron
