// The relay of the minimum date of effect: the application's announcement
// reaches the base's client/server manager while the base lives, and the
// application's manager keeps nothing of it once the base is freed.
#include <gtest/gtest.h>

#include "invocation/InvocateurMultipleCS.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/settings/NotifSco_DateDEffet.h"
#include "school/settings/ImplNotifSco_DateEffet.h"

namespace tessaron {
namespace test_relais_date_effet {

class TEcouteDateEffet : public TObjetInterfacable, public virtual INotifieurCSDateDEffet {
 public:
  TS_CLASSE(TEcouteDateEffet, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSDateDEffet)
  TEcouteDateEffet() : TObjetInterfacable(true) {}
  void ApresModificationDateDEffet() override { ++Appels; }
  int Appels = 0;
};

TEST(RelaisDateEffet, LAnnonceGagneLaBaseTantQuElleVit) {
  TGestionnaireInvocateursMultiples LApplication;
  IPtr<IInvocateurMultiple<INotifieurCSDateDEffet>> LAnnonces =
      LApplication.GetInvocateurMultipleType<INotifieurCSDateDEffet>();
  auto* LAbonnes = dynamic_cast<TObjInvocateurMultipleInterface*>(LAnnonces.get());
  ASSERT_NE(LAbonnes, nullptr);
  auto LEcoute = Nouveau<TEcouteDateEffet>();
  {
    TBaseScoEssai b;
    auto* r = CreerNonCompte<TRelaisDateEffetBase>(&*b, nullptr, &LApplication);
    EXPECT_EQ(b->GetObjetDeClasse(TRelaisDateEffetBase::ClasseStatique()), r);
    EXPECT_EQ(LAbonnes->NombreAbonnes(), 1);
    b->GestionnaireInvocateurs()->GetInvocateurMultipleType<INotifieurCSDateDEffet>()->Abonner(
        IPtr<INotifieurCSDateDEffet>(LEcoute.get()));
    LAnnonces->GetInvocateur()->ApresModificationDateDEffet();
    LAnnonces->GetInvocateur()->ApresModificationDateDEffet();
    EXPECT_EQ(LEcoute->Appels, 2);
  }
  EXPECT_EQ(LAbonnes->NombreAbonnes(), 0);
  LAnnonces->GetInvocateur()->ApresModificationDateDEffet();
  EXPECT_EQ(LEcoute->Appels, 2);
}

}  // namespace test_relais_date_effet
}  // namespace tessaron
