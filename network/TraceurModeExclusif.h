// The debugging trace of the exclusive mode: one line per change of mode or
// of lock, written at level 1 to the trace "DebugME" when the key store's
// value "DebugME" under "Software\Corvalis\Traces" asks for it. The server's
// form opens the trace file ("Debug/.DebugME.traces" of the data folder) at
// each activation of the network server, reading the level again; the one
// writer is kept from one activation to the next. No line is written before
// the first activation. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "network/EvenementsClientServeur.h"
#include "network/ModeExclusif.h"

namespace tessaron {

class TTraceSimple;
class TCvClientServeur;

class TTraceurModeExclusif : public TAbonneChangementModeExclusif {
 public:
  // AClientServeur: not owned.
  TTraceurModeExclusif(TCvClientServeur* AClientServeur,
                       TGestionnaireInvocateursMultiples* AGestionnaireEvenements);
  ~TTraceurModeExclusif() override;

  void SurChangementModeExclusif(bool AModeExclusif, int32_t AGenreProcess, int32_t AIdentConnexion,
                                 bool AModificationsValidees, uint8_t AAction,
                                 int32_t AIdentClientDemandeur,
                                 uint32_t AIdentUtilisateurDemandeur) override;
  void SurChangementVerrouModeExclusif(bool AVerrou, int32_t AGenreProcess,
                                       int32_t AIdentConnexion) override;

  // The lines, as written (tests).
  static UString LigneMode(bool AModeExclusif, int32_t AGenreProcess, int32_t AIdentConnexion,
                           bool AModificationsValidees, uint8_t AAction,
                           int32_t AIdentClientDemandeur);
  static UString LigneVerrou(bool AVerrou, int32_t AGenreProcess, int32_t AIdentConnexion);

  TTraceSimple* Trace() const { return FTrace.get(); }

 protected:
  // Nil until the server's activation.
  std::unique_ptr<TTraceSimple> FTrace;
  TCvClientServeur* FClientServeur;
};

class TTraceurModeExclusifServeur : public TTraceurModeExclusif {
 public:
  // ARepertoireDebug: the folder of the trace file (with its final "/").
  // ANiveau: the level source (the key store's value when unset).
  TTraceurModeExclusifServeur(TCvClientServeur* AServeur,
                              TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                              UString ARepertoireDebug, std::function<int32_t()> ANiveau = {});
  ~TTraceurModeExclusifServeur() override;

  void SurChangementActivation(TypeGenreEvenementChangementActivation AGenre, bool AActive);

 private:
  UString FRepertoireDebug;
  std::function<int32_t()> FNiveau;
};

}  // namespace tessaron
