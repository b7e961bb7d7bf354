// The archive service of a school base: its parameter changes, each set as a
// whole inside one transaction of the base. AMonoposte selects the
// single-user set (true) or the server's (false).
#pragma once

#include "school/files/FluxNetBaseServices.h"
#include "school/model/settings/ParametresArchivage.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

// In one transaction of ABase: the nine fields of AJeu in record order,
// then commit; a setter that raises rolls the transaction back and the
// exception goes on. EInvalidOperation when ABase or AJeu is nil.
void ModifierParametresArchivage(TBaseXi* ABase, IParametresArchivageRW* AJeu,
                                 const TypeParametresArchivage& AParametres);

class TServiceArchivage : public TServiceBaseTransactionnel, public virtual IServiceArchivage {
 public:
  TS_CLASSE(TServiceArchivage, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceArchivage)
  // Neither set is owned; both outlive the service.
  TServiceArchivage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                    TParametresCPArchivage* AServeur, TParametresCPArchivage* AMonoposte);

  void ModifierParametres(bool AMonoposte, bool AArchivageActif,
                          const TypeOptionsArchivage& AOptionsArchivage, TDateTime AHeureArchivage,
                          int32_t ANombreArchivesMax, const UString& ARepertoireArchivage,
                          TDateTime ADateProchainArchivage, bool AAvecPhoto, bool AAvecDocJoint,
                          bool AAvecLettreType) override;

 protected:
  // Reached through the base's list once a proxy of its interface is
  // declared there; none is generated for it yet.
  void DeclarerProxies() override {}

 private:
  TParametresCPArchivage* FServeur;
  TParametresCPArchivage* FMonoposte;
};

}  // namespace tessaron
