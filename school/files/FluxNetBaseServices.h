// What the handlers of the base streams (FluxNetBase.h) ask of the rest of
// the server, declared with the least they use:
// - the archiving and backup services of a school base (ModifierParametres
//   only: the other operations of these services are not declared here);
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
#include "school/model/settings/ParametresArchivage.h"

namespace tessaron {

// AMonoposte selects the single-user set (true) or the server's (false);
// every field is set inside one transaction of the base.
struct IServiceArchivage : public virtual IInterface {
  TS_INTERFACE(IServiceArchivage, "{9DF7E8D9-E303-4FB7-AA9E-FFE8091F342F}");
  virtual void ModifierParametres(bool AMonoposte, bool AArchivageActif,
                                  const TypeOptionsArchivage& AOptionsArchivage,
                                  TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                  const UString& ARepertoireArchivage,
                                  TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                  bool AAvecDocJoint, bool AAvecLettreType) = 0;
};

struct IServiceSauvegarde : public virtual IInterface {
  TS_INTERFACE(IServiceSauvegarde, "{6F93243F-7BAA-4CF4-8994-43A6D5A87C6A}");
  virtual void ModifierParametres(bool AMonoposte, bool ASauvegardeActive,
                                  int32_t AFrequenceSauvegarde,
                                  const UString& ARepertoireSauvegarde,
                                  int32_t ACompteurDerniereSauvegarde,
                                  TDateTime ADateDerniereSauvegarde) = 0;
};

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
