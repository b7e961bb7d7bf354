// The archive service of a school base: its parameter changes, one field or
// the whole set, each inside one transaction of the base. AMonoposte selects
// the single-user set (true) or the server's (false). Every served school
// base has one, reached by the server's tasks in process and by an
// administrator's client (its proxy serves every client type).
#pragma once

#include "school/files/FluxNetBaseServices.h"
#include "school/model/settings/ParametresArchivage.h"
#include "service/base/ServiceBaseTransactionnel.h"

namespace tessaron {

class TBaseXiSco;
class TNetBase;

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
  // The two sets of the school base.
  TServiceArchivage(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase);

  void ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) override;
  void ModifierOptionsArchivage(bool AMonoposte,
                                const TypeOptionsArchivage& AOptionsArchivage) override;
  void ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) override;
  void ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) override;
  void ModifierRepertoireArchivage(bool AMonoposte, const UString& ARepertoireArchivage) override;
  void ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) override;
  void ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) override;
  void ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) override;
  void ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) override;

  void ModifierParametres(bool AMonoposte, bool AArchivageActif,
                          const TypeOptionsArchivage& AOptionsArchivage, TDateTime AHeureArchivage,
                          int32_t ANombreArchivesMax, const UString& ARepertoireArchivage,
                          TDateTime ADateProchainArchivage, bool AAvecPhoto, bool AAvecDocJoint,
                          bool AAvecLettreType) override;

 protected:
  // Every method needs AdministrateurOuSuperviseur of a remote caller.
  void DeclarerProxies() override;

 private:
  // AEcrire(set) in one transaction of the base.
  template <class F>
  void Ecrire(bool AMonoposte, F&& AEcrire);
  TParametresCPArchivage* FServeur;
  TParametresCPArchivage* FMonoposte;
};

}  // namespace tessaron
