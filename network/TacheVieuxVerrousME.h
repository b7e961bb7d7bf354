// The task that clears stale exclusive-mode locks: every 2 minutes it looks
// for locks set more than 15 minutes ago. The first time it sees one it may
// ask the client for a capture of its windows (kept in a new folder of the
// private temporary folder) and remembers the lock; when it finds the same
// lock (same connection, same date) at its next run, it disconnects the
// client and journals it. A lock cleared, or set again with a new date,
// between two runs is forgotten. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "network/I_Serveur.h"
#include "protocol/EtatModeExclusif.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_ClientDeconnecteVieuxVerrouME,
    u"Le Client %d (%s), en version %s, a été déconnecté pour cause de vieux (%s) verrou ME");

struct ITacheDeconnexionClientsAvecVieuxVerrouME : public virtual IInterface {
  TS_INTERFACE(ITacheDeconnexionClientsAvecVieuxVerrouME, "{FE153E21-2091-4A25-A345-23501F111AEC}");
  // A new folder name for captures (not created).
  virtual UString NouveauRepertoireCaptures() = 0;
};

class TTacheDeconnexionClientsAvecVieuxVerrouME
    : public TCustomTachePlanifiee,
      public virtual ITacheDeconnexionClientsAvecVieuxVerrouME {
 public:
  TS_CLASSE(TTacheDeconnexionClientsAvecVieuxVerrouME, TCustomTachePlanifiee)
  TS_INTERFACES(ITachePlanifiee, ITacheDeconnexionClientsAvecVieuxVerrouME)
  // Own-timer task, from now every 2 minutes, active.
  TTacheDeconnexionClientsAvecVieuxVerrouME(
      IPtr<IConsultationEtatModeExclusif> AConsultationEtatModeExclusif, bool ACapturerFenetres,
      IPtr<IServeur> AServeur);
  ~TTacheDeconnexionClientsAvecVieuxVerrouME() override;

  void Executer() override;
  UString NouveauRepertoireCaptures() override;

  // The locks seen old at the last run, by connection.
  const std::map<int32_t, TypeInfosAncienVerrous>& VerrousVus() const { return FVerrousVus; }
  // Whether a client's windows are captured when its lock is first seen old.
  bool CapturerFenetres() const { return FCapturerFenetres; }
  // Where the disconnections are journalled (context, text); nothing unset.
  std::function<void(const UString&, const UString&)> OnJournal;

 private:
  IPtr<IConsultationEtatModeExclusif> FConsultationEtatModeExclusif;
  IPtr<IServeur> FServeur;
  bool FCapturerFenetres;
  std::map<int32_t, TypeInfosAncienVerrous> FVerrousVus;
};

}  // namespace tessaron
