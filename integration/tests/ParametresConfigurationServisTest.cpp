// The configuration parameters of the served base, set by clients of the
// built server program over loopback: the modifying user is refused the
// minimum date of effect and the automatic closing of weeks, nothing
// written; an administrator sets both, and the base the server leaves on
// stopping holds them.
#include <gtest/gtest.h>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "server/ServiceBasePubliee.h"

namespace tessaron {

using essai::Refus;
namespace essai_parametres_configuration_servis {
namespace {

using S = essai::TServeurLanceEssai;

IPtr<IServiceParametresConfiguration> Configuration(TClientProtocole& AClient) {
  const TGUID LListe = AClient.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
  return AClient.Service<IServiceParametresConfiguration>(1, LListe);
}

TEST(ParametresConfigurationServis, SeulUnAdministrateurLesEcrit) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    TClientProtocole lea(TClientProtocole::ConnecterTcp(u"127.0.0.1", LServeur.PortTcp, false));
    lea.EnvoyerHost(GP_Client, u"poste");
    lea.Ouvrir(S::KLogin, S::KMotDePasse, LServeur.ServeurDonnees);
    auto LLea = Configuration(lea);
    EXPECT_NE(Refus([&] { LLea->ModifierDateEffetMinimum(TDateTime(-3)); }), "(rien)");
    EXPECT_NE(Refus([&] { LLea->ModifierClotureAutomatiqueSemaines(true); }), "(rien)");

    TClientProtocole paul(TClientProtocole::ConnecterTcp(u"127.0.0.1", LServeur.PortTcp, false));
    paul.EnvoyerHost(GP_Client, u"poste2");
    paul.Ouvrir(S::KLoginAdministrateur, S::KMotDePasseAdministrateur, LServeur.ServeurDonnees);
    auto LPaul = Configuration(paul);
    EXPECT_EQ(Refus([&] { LPaul->ModifierDateEffetMinimum(TDateTime(-2)); }), "(rien)");
    EXPECT_EQ(Refus([&] { LPaul->ModifierClotureAutomatiqueSemaines(true); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  TBaseScoEssai b;
  banc::TEcritureBaseEcole LLecture;
  LLecture.Lier(&*b);
  const IPtr<IErreur> e = LLecture.Lire((LServeur.Instance / "Bases/Tessaron.kiv").string());
  ASSERT_FALSE(e) << banc::TexteErreur(e);
  EXPECT_EQ(b->ParametresConfiguration()->GetDateEffetMinimum().Valeur, -2);
  EXPECT_TRUE(b->ParametresConfiguration()->GetClotureAutomatiqueVerrouSemaines());
}

}  // namespace
}  // namespace essai_parametres_configuration_servis
}  // namespace tessaron
