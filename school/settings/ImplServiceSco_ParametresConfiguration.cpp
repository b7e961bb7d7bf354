// The configuration parameters' service.
#include "school/settings/ImplServiceSco_ParametresConfiguration.h"

#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/settings/ParametresConfiguration.h"

namespace tessaron {

TServiceParametresConfiguration::TServiceParametresConfiguration(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceParametresConfiguration::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceAssociation(IServiceParametresConfiguration::IID,
                                             [](IInfoServiceInvocable*) {}));
}

void TServiceParametresConfiguration::ModifierMiseAJourBrevet(bool AMiseAJourBrevet) {
  FBase->ParametresConfiguration()->SetMiseAJourBrevet(AMiseAJourBrevet);
}

void TServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines(
    const TypeDomaine& ADomaine) {
  FBase->ParametresConfiguration()->SetDomaineVerrouSemaines(ADomaine);
}

void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(
    int32_t ATailleMaxDocJointEtablissement) {
  FBase->ParametresConfiguration()->SetTailleMaxDocJointEtablissement(
      ATailleMaxDocJointEtablissement);
}

void TServiceParametresConfiguration::ModifierGestionECTS(bool AGestionECTS) {
  FBase->ParametresConfiguration()->SetGestionECTS(AGestionECTS);
  if (AGestionECTS) return;
  TXiBulletin* t = FBase->XiBulletin();
  // The numbers first: the layouts' service may write the table.
  std::vector<uint32_t> LNumeros;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) LNumeros.push_back(t->NumeroDeRang(i));
  IPtr<IServiceBulletin> LBulletins;
  for (uint32_t n : LNumeros) {
    TypeBulletin r;
    if (!t->Lire(n, r) || !r.AfficherECTS) continue;
    if (!LBulletins) LBulletins = ServiceRequis<IServiceBulletin>(FBase);
    r.AfficherECTS = false;
    LBulletins->Modifier(n, r);
  }
}

TS_INSCRIRE_SERVICE(TServiceParametresConfiguration);

}  // namespace tessaron
