// TServiceASConfigMaj: the remote face (IServiceASConfigMaj,
// service/IntfServiceASConfigMaj.itf) of the server's low-level client of the
// update service. Each call goes to the operation of the same name of the
// client, which the service reaches through IOperationsClientBasNiveauSvcMaj;
// a client without those operations, or none, raises EAbort (the silent abort
// of a client not connected to the update service). Main thread only.
#pragma once

#include <span>

#include "foundation/objets/ObjetInterfacable.h"
#include "service/IntfServiceASConfigMaj.h"
#include "service/NotificationsAdministration.h"

namespace tessaron {

class TListeProxiesServicesInvocables;

// The operations of the low-level update client that the console drives.
struct IOperationsClientBasNiveauSvcMaj : public virtual IInterface {
  TS_INTERFACE(IOperationsClientBasNiveauSvcMaj, "{9D3A6F52-0C4B-4E8D-B1A7-5F2E8C6D3B19}");
  virtual TypeParamClientSvcMaj GetParam() = 0;
  virtual void SetParam(const TypeParamClientSvcMaj& AParam) = 0;
  virtual bool EstConnecte() = 0;
  virtual TypeVersion GetMeilleureVersion() = 0;
  virtual void SetMeilleureVersion(const TypeVersion& AVersion) = 0;
  virtual void ChercherDerniereVersionEx(bool AForcerInterrogation, TypeVersion& AVersion) = 0;
  virtual bool VersionDisponible(const TypeVersion& AVersion) = 0;
  virtual void TelechargerVersion(const TypeVersion& AVersion) = 0;
  virtual int32_t NombreAutresClientsDeMemeExecutable() = 0;
  virtual void InstallerVersion(const TypeVersion& AVersion) = 0;
  virtual bool ServiceTelechargementAccessible() = 0;
  virtual bool DroitDEcrireDans(const UString& ACheminUnc) = 0;
  virtual UString GetJournal(std::span<const UString> ACategories, int32_t AIndiceJournal) = 0;
  virtual void Demarrer() = 0;
  virtual void AttendreConnexionServiceMaj() = 0;
};

// Creates the service on AListe (not owned), its proxy offered to the
// consoles (client type 128); it lives as long as its proxy.
IPtr<IServiceASConfigMaj> CreerServiceASConfigMaj(TListeProxiesServicesInvocables* AListe,
                                                  IPtr<IClientBasNiveauSvcMaj> AClient);

}  // namespace tessaron
