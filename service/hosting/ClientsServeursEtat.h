// The network server's connections as the server state services see them:
// what a connection's client record tells of the peer (its machine's
// addresses, whether it is a logged server peer), and the record's binding
// to the data server or secondary server it runs. Declared here, below the
// network layer, and carried out by network/'s server, which the service
// locator holds under the network server's GUID ({4BB83311-...}, IServeur).
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// The connection identifier of the server itself, in the reports it makes.
inline constexpr int32_t KIdentConnexionServeurLuiMeme = 2147483647;

// What a connection's client record tells of its peer.
struct TypeClientServeurEtat {
  // The IP addresses of the peer's machine, as it reported them.
  std::vector<UString> AdressesIpLocales;
  // A data server, an HTTP server, a relay or a web service (GP_Serveur,
  // GP_ServeurHttp, GP_Relais, GP_ServiceWeb), logged in.
  bool PairServeurLogue = false;
};

struct IClientsServeursEtat : public virtual IInterface {
  TS_INTERFACE(IClientsServeursEtat, "{A52BA8C3-6805-42F7-A6DF-1CD3006C8879}");
  // False when no connection has that identifier.
  virtual bool LireClientConnecte(int32_t AIdentConnexion, TypeClientServeurEtat& AClient) = 0;
  // The connection runs that data server (secondary server): its record's
  // IdentServeurDonnees (IdentServeurSecondaire) := AIdent, stored back with
  // its change notifications. An unknown connection is ignored.
  virtual void AssocierServeurDonnees(int32_t AIdentConnexion, uint32_t AIdent) = 0;
  virtual void AssocierServeurSecondaire(int32_t AIdentConnexion, uint32_t AIdent) = 0;
};

// The network server registered in the service locator, as this interface;
// nil when there is none or it does not carry it.
IPtr<IClientsServeursEtat> ExtensionClientsServeursEtat();

}  // namespace tessaron
