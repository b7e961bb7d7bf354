// The automatic tasks of a school base as the rest of the server sees them:
// the container TTachesAutoNebrix that each base opened by the server owns
// (backup, archive and compaction tasks and the exports), registered in the
// base under that class; the model of backup and archive settings that the
// container applies to a base once read; and the mask of a base's backups.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/ParametresArchivage.h"
#include "school/model/settings/ParametresSauvegarde.h"

namespace tessaron {

class TBaseXi;
struct ISauvegardable;
struct ITachePlanifieeSauvegarde;

// The server's model of backup and archive settings, applied to every base
// it opens while it is active (school/base/ModeleSauvegardeArchivage.h).
struct IModeleSauvegardeArchivage : public virtual IInterface {
  TS_INTERFACE(IModeleSauvegardeArchivage, "{18410C1A-E3B2-4C0A-9B5E-C0EEC4055E1E}");
  // Reads the model from the settings.
  virtual void Charger() {}
  // Sets whether the model is applied, and saves.
  virtual void SetModeleActif(bool) {}
  // Keeps the time of day of AHeureArchivage, records the folder and saves.
  virtual void SetModeleArchivage(const UString& /*ARepertoire*/, int32_t /*ANombreArchives*/,
                                  bool /*AAvecDocJoint*/, bool /*AAvecLettreType*/,
                                  bool /*AAvecPhoto*/, TDateTime /*AHeureArchivage*/) {}
  // AFrequence in the backup task's unit; APointInitial a time of day.
  virtual void SetModeleSauvegarde(int32_t /*AFrequence*/, const UString& /*ARepertoire*/,
                                   TDateTime /*APointInitial*/) {}
  // Active: fills the archive settings of the model into AParametres and
  // gives the model's archive folder; inactive: changes nothing, empty folder.
  virtual void GetModeleArchivage(TypeParametresArchivage& AParametres, UString& ARepertoire) = 0;
  // Active: fills the backup settings, gives the time of day of the first
  // backup and the model's backup folder; inactive: changes nothing.
  virtual void GetModeleSauvegarde(TypeParametresSauvegarde& AParametres, TDateTime& APointInitial,
                                   UString& ARepertoire) = 0;
  virtual bool GetModeleActif() = 0;
};

// The model registered in the service locator; nil when none (or off the
// main thread).
IPtr<IModeleSauvegardeArchivage> ExtensionModeleSauvegardeArchivage();

enum TypeActionAFaireAvant : uint8_t { eAAFA_Sauvegarde, eAAFA_Archivage };
// A set of TypeActionAFaireAvant: bit n for the value n.
using TypesActionAFaireAvant = uint8_t;
constexpr TypesActionAFaireAvant EnsembleAAFA(TypeActionAFaireAvant AAction) {
  return static_cast<TypesActionAFaireAvant>(1u << AAction);
}

class TTachesAutoNebrix : public TObjetInterfacable {
 public:
  TS_CLASSE(TTachesAutoNebrix, TObjetInterfacable)
  TTachesAutoNebrix() : TObjetInterfacable(false) {}

  // Suspends (counted) or resumes the backup, archive and compaction tasks.
  virtual void Suspendre(bool ASuspendre) = 0;
  // Runs the waiting run of the backup, archive and compaction tasks.
  virtual void ExecuterSauvegardesEnAttente() = 0;
  // Deactivates the backup and archive tasks.
  virtual void Desactiver() = 0;
  virtual void GetTacheSauvegarde(IPtr<ITachePlanifieeSauvegarde>& ATache) = 0;
  virtual void GetTacheArchivage(IPtr<ITachePlanifieeSauvegarde>& ATache) = 0;
  virtual void GetTacheCompactage(IPtr<ITachePlanifieeSauvegarde>& ATache) = 0;
  // A manual backup, then a manual archive, as the set asks.
  virtual void SauvegarderManuellement(TypesActionAFaireAvant AActions) = 0;
  virtual void GetTexte(UString& ATexte) = 0;
  // AVide: an empty path. Otherwise the mask of the base's backups in the
  // backup folder (MasqueFichiersSauvegarde), from ANomBase or, when empty,
  // the base file's name.
  virtual void GetMasqueFichiersSauvegarde(const UString& ANomBase, bool AVide,
                                           UString& AMasque) = 0;
  virtual void ArchiverManuellement() = 0;
  virtual void GetSauvegarde(IPtr<ISauvegardable>& ASauvegarde) = 0;
  virtual void GetArchivage(IPtr<ISauvegardable>& AArchivage) = 0;
};

// ARepertoire joined with the file name of ANomBase (no folder, no "..", no
// wildcard nor control character) whose extension is replaced by "*" and ".sauv": "Lycee.kiv"
// and "../Lycee" both give "<folder>/Lycee*.sauv". Empty when the name has no
// usable file name or the folder is empty.
UString MasqueFichiersSauvegarde(const UString& ARepertoire, const UString& ANomBase);

// The container registered in the base; nil when it has none.
TTachesAutoNebrix* TachesAutoDeLaBase(TBaseXi* ABase);
// Whether the base's scheduled archive is due: archiving is on and the date
// of the next archive has come (MaintenantTachesPlanifiees). True for a base
// without archive parameters (not a school base): its task decides.
bool ArchivageDu(TBaseXi* ABase);
// The data server's switch of a base's tasks: compaction, backup and archive
// (operations 6, 4, 5) set active or inactive in that order; when active and
// an archive is due (ArchivageDu), the archive task then runs, so that it is
// made at once. Nothing for a base without container.
void ActiverTachesAutoNebrix(TBaseXi* ABase, bool AActif);

}  // namespace tessaron
