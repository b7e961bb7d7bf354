// The backup service of a school base: its parameter changes, each set as a
// whole inside one transaction of the base. AMonoposte selects the
// single-user set (true) or the server's (false).
#pragma once

#include "school/files/FluxNetBaseServices.h"
#include "school/model/settings/ParametresSauvegarde.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

// In one transaction of ABase: the five fields of AJeu in record order,
// then commit; a setter that raises rolls the transaction back and the
// exception goes on. EInvalidOperation when ABase has no transactional form.
void ModifierParametresSauvegarde(TBaseXi* ABase, IParametresSauvegardeRW* AJeu,
                                  const TypeParametresSauvegarde& AParametres);

class TServiceSauvegarde : public TServiceBaseTransactionnel, public virtual IServiceSauvegarde {
 public:
  TS_CLASSE(TServiceSauvegarde, TServiceBaseTransactionnel)
  TS_INTERFACES(IServiceSauvegarde)
  // Neither set is owned; both outlive the service.
  TServiceSauvegarde(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                     TParametresCPSauvegarde* AServeur, TParametresCPSauvegarde* AMonoposte);

  void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                          const UString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                          TDateTime ADateDerniereSauvegarde) override;

 protected:
  // The service is reached through the base's list once a proxy of its
  // interface is declared there; none is generated for it yet.
  void DeclarerProxies() override {}

 private:
  TParametresCPSauvegarde* FServeur;
  TParametresCPSauvegarde* FMonoposte;
};

}  // namespace tessaron
