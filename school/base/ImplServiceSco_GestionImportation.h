// The import management of a base (IServiceGestionImportation), one per base
// and reachable by the clients: the verifier's lock and unlock around an
// import, which ask nothing here, and the purge of the articles that nothing
// refers to any more (TBaseXiSco::PurgerArticlesNonReferences), in a
// transaction of its own. The rights are the interface's: the purge is an
// administrator's. Main thread only.
#pragma once

#include "school/interfaces/timetable/ServiceSco_GestionImportation.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

class TBaseXiSco;

class TServiceGestionImportation : public TServiceNebrix,
                                   public virtual IServiceGestionImportation {
 public:
  TS_CLASSE(TServiceGestionImportation, TServiceNebrix)
  TS_INTERFACES(IServiceGestionImportation)
  TServiceGestionImportation(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase);

  void VerouillerLeVerificateur() override {}
  void DeverouillerLeVerificateur() override {}
  // Committed when it ends; what a raise leaves half done is rolled back.
  void SupprimerLesArticlesOrphelins() override;

 protected:
  void DeclarerProxies() override;

 private:
  TBaseXiSco* FBase;
};

}  // namespace tessaron
