// The configuration parameters of the served base, set by clients of the
// built server program over loopback: the modifying user is refused the
// minimum date of effect and the automatic closing of weeks, nothing
// written; an administrator sets both, another client working on the
// published base is told of the new minimum date of effect, and the base
// the server leaves after a restart holds both settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/EcritureBaseEcole.h"
#include "database/NetInvocateurNotifications.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/CopieClienteEssai.h"
#include "integration/tests/OrdresClientEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "invocation/InvocateurMultipleCS.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "protocol/OrdreReseau.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/FluxNetBase.h"
#include "school/interfaces/settings/NotifSco_DateDEffet.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "server/ServiceBasePubliee.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {

using essai::Refus;
namespace essai_parametres_configuration_servis {
namespace {

using S = essai::TServeurLanceEssai;

IPtr<IServiceParametresConfiguration> Configuration(TClientProtocole& AClient) {
  const TGUID LListe = AClient.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee();
  return AClient.Service<IServiceParametresConfiguration>(1, LListe);
}

class TEcouteDateEffet : public TObjetInterfacable, public virtual INotifieurCSDateDEffet {
 public:
  TS_CLASSE(TEcouteDateEffet, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSDateDEffet)
  TEcouteDateEffet() : TObjetInterfacable(true) {}
  void ApresModificationDateDEffet() override { ++Appels; }
  int Appels = 0;
};

using TCopieCliente = essai::TCopieCliente<INotifieurCSDateDEffet, TEcouteDateEffet>;

TEST(ParametresConfigurationServis, SeulUnAdministrateurLesEcritLesAutresSontPrevenus) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientConnecte lea(LServeur);
    // Lea works on the published base: its broadcasts reach her.
    IPtr<TInfosFlux> LProduit;
    std::string LErreur;
    EXPECT_FALSE(
        essai::Telecharger(lea, Nouveau<TInfosProductionFluxNetBase>(true), LProduit, LErreur)
            .empty());
    ASSERT_EQ(LErreur, "");
    auto LLea = Configuration(lea);
    EXPECT_NE(Refus([&] { LLea->ModifierDateEffetMinimum(TDateTime(-3)); }), "(rien)");
    EXPECT_NE(Refus([&] { LLea->ModifierClotureAutomatiqueSemaines(true); }), "(rien)");

    essai::TClientConnecte paul(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur,
                                u"poste2");
    auto LPaul = Configuration(paul);
    EXPECT_EQ(Refus([&] { LPaul->ModifierDateEffetMinimum(TDateTime(-2)); }), "(rien)");
    EXPECT_EQ(Refus([&] { LPaul->ModifierClotureAutomatiqueSemaines(true); }), "(rien)");

    // Lea's copy follows up to the closing switched on, which came last: one
    // announcement, her refused call published none.
    TCopieCliente LCopie;
    LCopie.Recevoir(lea, [&] {
      return LCopie->ParametresConfiguration()->GetClotureAutomatiqueVerrouSemaines();
    });
    EXPECT_TRUE(LCopie->ParametresConfiguration()->GetClotureAutomatiqueVerrouSemaines());
    EXPECT_EQ(LCopie->ParametresConfiguration()->GetDateEffetMinimum().Valeur, -2);
    EXPECT_EQ(LCopie.Ecoute->Appels, 1);
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  EXPECT_EQ(b->ParametresConfiguration()->GetDateEffetMinimum().Valeur, -2);
  EXPECT_TRUE(b->ParametresConfiguration()->GetClotureAutomatiqueVerrouSemaines());
}

}  // namespace
}  // namespace essai_parametres_configuration_servis
}  // namespace tessaron
