// The backup service of a school base: its parameter changes, one field or
// the whole set, each inside one transaction of the base. AMonoposte selects
// the single-user set (true) or the server's (false). Every served school
// base has one, reached by the server's tasks in process and by an
// administrator's client (its proxy serves every client type).
#pragma once

#include "school/files/FluxNetBaseServices.h"
#include "school/model/settings/ParametresSauvegarde.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;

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
  // The two sets of the school base.
  TServiceSauvegarde(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                     TBaseXiSco* ABase);

  void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) override;
  void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) override;
  void ModifierRepertoireSauvegarde(bool AMonoposte, const UString& ARepertoireSauvegarde) override;
  void ModifierCompteurDerniereSauvegarde(bool AMonoposte,
                                          int32_t ACompteurDerniereSauvegarde) override;
  void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) override;

  void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                          const UString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                          TDateTime ADateDerniereSauvegarde) override;

 protected:
  // Every method needs AdministrateurOuSuperviseur of a remote caller.
  void DeclarerProxies() override;

 private:
  // AEcrire(set) in one transaction of the base.
  template <class F>
  void Ecrire(bool AMonoposte, F&& AEcrire);
  TParametresCPSauvegarde* FServeur;
  TParametresCPSauvegarde* FMonoposte;
};

}  // namespace tessaron
