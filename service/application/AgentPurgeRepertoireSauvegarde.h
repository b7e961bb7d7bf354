// The purge of a backup folder: before a backup of a base overwrites an older
// file of its rotation, the folder loses the older backups of the other
// bases. Of every other family of regular "*.sauv" files (a family: the file
// name less its extension and less its last two characters) only the newest
// file remains, with the folder of the same name less the extension; the
// base's own backups are left alone.
//
// The purge runs on a thread of its own ("agent purge"); one purge at a time.
// Driven by the application-state controller on the main thread
// (service/ControleEtatApplication).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// One backup file of the folder.
struct TypeInfoSauvegarde {
  UString FNom;                   // file name, without folder
  UString FRadical;               // its family: FNom less the extension and its last two characters
  int64_t FDateModification = 0;  // last write time, in nanoseconds
  // Fills FNom and FRadical from a file name.
  void SetNom(const UString& ANom);
};

using TListInfoSauvegarde = std::vector<TypeInfoSauvegarde>;
// Case-insensitive order of the families.
int CompareRadical(const TypeInfoSauvegarde& A, const TypeInfoSauvegarde& B);

// The names of ALISTE to delete when ANomSauvegarde's backups are kept: the
// list sorted by family then age, walked from the newest. Exposed for tests.
std::vector<UString> ChoisirSauvegardesASupprimer(TListInfoSauvegarde& AListe,
                                                  const UString& ANomSauvegarde);

class TAgentPurgeRepertoireSauvegarde {
 public:
  TAgentPurgeRepertoireSauvegarde() = default;
  // Asks a running purge to end and waits for its thread.
  ~TAgentPurgeRepertoireSauvegarde();
  TAgentPurgeRepertoireSauvegarde(const TAgentPurgeRepertoireSauvegarde&) = delete;
  TAgentPurgeRepertoireSauvegarde& operator=(const TAgentPurgeRepertoireSauvegarde&) = delete;

  // The folder to purge (with its trailing separator) and the name of the
  // base whose backups stay; ignored while a purge runs.
  void SetRepertoirePurge(const UString& ARepertoire);
  void SetNomSauvegarde(const UString& ANom);
  const UString& RepertoirePurge() const { return FRepertoirePurge; }
  const UString& NomSauvegarde() const { return FNomSauvegarde; }
  // Starts a purge with the current folder and name; nothing while one runs.
  void LancerPurge();
  bool PurgeEnCours() const { return FLock; }
  // Waits until the last purge started has ended.
  void Attendre();

  // Tests: called on the purge thread before each deletion, with the file's name.
  void SetCrochetEssai(std::function<void(const UString&)> ACrochet) {
    FCrochetEssai = std::move(ACrochet);
  }
  bool FinDemandee() const { return FFinDemandee; }

 private:
  void Purger(UString ARepertoire, UString ANom);
  void ChercherSauvegardesASupprimer(const UString& ARepertoire, TListInfoSauvegarde& AListe);

  std::mutex FSectionCritique;
  std::atomic<bool> FLock{false};
  std::atomic<bool> FFinDemandee{false};
  std::thread FThreadAgent;
  UString FRepertoirePurge;
  UString FNomSauvegarde;
  std::function<void(const UString&)> FCrochetEssai;
};

}  // namespace tessaron
