// Typed accessors of services of the school base: the local implementation
// registered for the interface on a base's list of invocable services (or on
// the base's own list), without naming its class. What the list does for an
// interface not registered is its own behaviour (it raises "Service non
// recensé").
#pragma once

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/interfaces/settings/ServiceSco_ParametresExportICAL.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"

namespace tessaron {

inline IPtr<IServiceEtablissementBase> GetServiceEtablissementBase(
    const TListeProxiesServicesInvocables* AListe) {
  return AListe->GetService<IServiceEtablissementBase>();
}
inline IPtr<IServiceEtablissementBase> GetServiceEtablissementBase(const TBaseXi* ABase) {
  return GetServiceEtablissementBase(ABase->ListeProxies());
}
inline IPtr<IServiceParametresExportICAL> GetServiceParametresExportICAL(
    const TListeProxiesServicesInvocables* AListe) {
  return AListe->GetService<IServiceParametresExportICAL>();
}
inline IPtr<IServiceParametresExportICAL> GetServiceParametresExportICAL(const TBaseXi* ABase) {
  return GetServiceParametresExportICAL(ABase->ListeProxies());
}
inline IPtr<IServiceEtablissement> GetServiceEtablissement(
    const TListeProxiesServicesInvocables* AListe) {
  return AListe->GetService<IServiceEtablissement>();
}
inline IPtr<IServiceEtablissement> GetServiceEtablissement(const TBaseXi* ABase) {
  return GetServiceEtablissement(ABase->ListeProxies());
}
inline IPtr<IServiceSalle> GetServiceSalle(const TListeProxiesServicesInvocables* AListe) {
  return AListe->GetService<IServiceSalle>();
}
inline IPtr<IServiceSalle> GetServiceSalle(const TBaseXi* ABase) {
  return GetServiceSalle(ABase->ListeProxies());
}

}  // namespace tessaron
