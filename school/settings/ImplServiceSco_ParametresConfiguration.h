// The configuration parameters' service of a base (the operations built so
// far): each writes one setting of the base's configuration set straight
// through its setter, inside the caller's transaction (a remote call has
// its own), so that a rollback of the caller undoes it. Turning the ECTS
// management off also stops every report-card layout that shows the
// credits from showing them, through the layouts' service. Main thread
// only.
#pragma once

#include <cstdint>

#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceParametresConfiguration : public TServiceNebrix,
                                        public virtual IServiceParametresConfiguration {
 public:
  TS_CLASSE(TServiceParametresConfiguration, TServiceNebrix)
  TS_INTERFACES(IServiceParametresConfiguration)
  TServiceParametresConfiguration(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                  TBaseXiSco* ABase);

  void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) override;
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override;
  void ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) override;
  // Writes the flag; off, each layout showing the ECTS credits is written
  // without them by IServiceBulletin.Modifier (a layout that cannot be read
  // is skipped; the others are not written). A failure of that service goes
  // up, the layouts before it written unless the caller rolls back.
  void ModifierGestionECTS(bool AGestionECTS) override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

}  // namespace tessaron
