// What the handlers of the base streams (FluxNetBase.h) ask of the rest of
// the server, declared with the least they use:
// - the archiving and backup services of a school base (declared with the
//   school's settings interfaces);
// - the exclusive-mode state, whose flag of validated modifications an
//   accepted upload sets;
// - the data server's disconnection of a client connection;
// - the rights of a client connection, asked before an upload is read.
// The last three are looked up in the service locator; a handler that finds
// none does without (state, disconnection) or refuses (rights).
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "protocol/EtatModeExclusif.h"
#include "school/interfaces/settings/ServiceSco_ArchivageSauvegarde.h"
#include "school/model/settings/ParametresArchivage.h"

namespace tessaron {

// The data server's end of a client connection.
struct IDeconnexionClientServeur : public virtual IInterface {
  TS_INTERFACE(IDeconnexionClientServeur, "{B0703CB5-18D4-4036-A6EF-24FA4C615EEE}");
  // Closes the connection AIdentConnexion, telling the client ASignal
  // (2: the base it sent was refused).
  virtual void DeconnecterClient(int32_t AIdentConnexion, int32_t ASignal) = 0;
};

// The rights of a client connection, as the server established them at its
// login. Nothing the client sends answers these questions.
struct IDroitsConnexion : public virtual IInterface {
  TS_INTERFACE(IDroitsConnexion, "{C21A9ED8-E63F-4C27-8953-903C71F420F3}");
  // The connection holds the exclusive mode.
  virtual bool DetientModeExclusif(int32_t AIdentConnexion) = 0;
  // The connection's user is an administrator (or the supervisor).
  virtual bool EstAdministrateur(int32_t AIdentConnexion) = 0;
};

}  // namespace tessaron
