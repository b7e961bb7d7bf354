// The backup and archive administration of the school base in service, as
// its front ends see it (the console's remote services, the SOAP archiving
// service, the server pilot): read and change the backup and archive
// parameters, check their folders, run a backup, an archive or a special
// archive now. The server registers one object under
// IAdminGestionArchivageSauvegarde. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/ParametresArchivage.h"
#include "school/model/settings/ParametresSauvegarde.h"

namespace tessaron {

struct IAdminGestionArchivageSauvegarde : public virtual IInterface {
  TS_INTERFACE(IAdminGestionArchivageSauvegarde, "{91D5CCCC-2AA8-467D-9A3E-8B303F18C172}");
  // All zero without a school base.
  virtual void GetParametresArchivage(TypeParametresArchivage& AParametres) = 0;
  virtual void GetParametresSauvegarde(TypeParametresSauvegarde& AParametres) = 0;
  // 24 div the backup frequency; 0 without a base.
  virtual int32_t NombreSauvegardesParJour() = 0;
  // The usable folder: the configured one, else the default one, else empty.
  virtual void VerifierRepertoireArchivage(UString& ARepertoire) = 0;
  virtual void VerifierRepertoireSauvegarde(UString& ARepertoire) = 0;
  // The configured folder exists, is writable and is usable.
  virtual bool RepertoireArchivageOK() = 0;
  virtual bool RepertoireSauvegardeOK() = 0;
  virtual bool BaseChargee() = 0;
  // InitialiserArchivage(ARAJDate), then InitialiserSauvegarde.
  virtual void Reinitialiser(bool ARAJDate) = 0;
  // The default parameters through the Modifier operations below.
  virtual void InitialiserArchivage(bool ARAJDate) = 0;
  virtual void InitialiserSauvegarde() = 0;
  // Stored in the base and the task re-armed; a refused change raises and
  // leaves the parameters as they were.
  virtual void ModifierParametresArchivage(const TypeParametresArchivage& AParametres) = 0;
  virtual void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) = 0;
  // A backup now; a failed one raises.
  virtual void SauvegarderManuellement() = 0;
  virtual void ArchiverManuellement() = 0;
  // An archive of the whole base into the special archives' folder.
  virtual void LancerArchivageSpecial() = 0;
};

// The administration registered in the service locator; nil when none (or
// off the main thread).
inline IPtr<IAdminGestionArchivageSauvegarde> ExtensionAdminGestionArchivageSauvegarde() {
  return GetExtensionTypee<IAdminGestionArchivageSauvegarde>();
}

}  // namespace tessaron
