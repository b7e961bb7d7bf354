/*
 * Runs the purge of unreferenced articles inside one transaction of the service and registers the
 * proxy that puts the import-management interface within reach of clients.
 */
#include "school/base/ImplServiceSco_GestionImportation.h"

#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"

namespace tessaron {

TServiceGestionImportation::TServiceGestionImportation(TListeProxiesServicesInvocables* AListe,
                                                       TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceGestionImportation::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceGestionImportation::IID));
}

void TServiceGestionImportation::SupprimerLesArticlesOrphelins() {
  TTransactionService LTransaction(*this);
  FBase->PurgerArticlesNonReferences();
  // Has to stay last: when the purge raises, this line is skipped and LTransaction is destroyed
  // without having been committed.
  LTransaction.Terminer();
}

TS_INSCRIRE_SERVICE(TServiceGestionImportation);

}  // namespace tessaron
