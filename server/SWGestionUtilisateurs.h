// TSWGestionUtilisateurs: the users port type of the administration SOAP
// service (web/IntfSWAdministration.itf): the supervisor's password and the
// replacement of the users base by a file of the server. No state of its
// own: each call takes the users base, the journal, the password file of the
// service and the server from the service locator. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "web/IntfSWAdministration.h"

namespace tessaron {

class TRegistreSoap;
class TXiServeurDonnees;

// Shortest supervisor password, counted once trimmed.
inline constexpr size_t CLongueurMinimaleMotDePasseSPRSW = 8;

// The data server of this process in a users base: its single server, else
// the only one it names, else 0.
uint32_t NumeroServeurDonneesSW(const TXiServeurDonnees* ATable);

class TSWGestionUtilisateurs : public TObjetInterfacable, public virtual ISWGestionUtilisateurs {
 public:
  TS_CLASSE(TSWGestionUtilisateurs, TObjetInterfacable)
  TS_INTERFACES(ISWGestionUtilisateurs)
  using TDossiers = std::function<std::vector<std::string>()>;
  // ADossiers: the folders a users file may be taken from (as
  // DossiersServeurAutorises gives them, its default).
  explicit TSWGestionUtilisateurs(TDossiers ADossiers = {});

  // The clear password, trimmed: fewer than 8 characters raise
  // REMotDePasseNonValide, nothing changed nor journalled. A failure to set
  // or to journal it is journalled and raised with its message.
  void SetMotDePasseSPR(const UString& AMotDePasse) override;
  // AFichierProfil ("\" read as "/") must lie, links resolved, in one of the
  // server's folders ("Action refusée par le serveur" otherwise); "Echec du
  // remplacement" when the users base refuses it. Then the supervisor's
  // password goes to the service's password file and the server takes its
  // data-server record from the new base.
  void RemplacerFichierProfils(const UString& AFichierProfil) override;

 private:
  TDossiers FDossiers;
};

// Registers the port type, one object made per call.
void EnregistrerPortSWGestionUtilisateurs(TRegistreSoap& ARegistre,
                                          TSWGestionUtilisateurs::TDossiers ADossiers = {});

}  // namespace tessaron
