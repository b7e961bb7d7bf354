// The server's model of backup and archive settings: how often backups are
// made and when the first falls in the day, at what time archives are made,
// how many remain and what they hold. Kept in the element
// "CONFIGSAUVEGARDEARCHIVAGE" (VERSION 2) of the main settings file, its two
// folders in the folder manager ("SAUVEGARDE"/"CATSAUVEGARDE",
// "ARCHIVAGE"/"CATARCHIVAGE"). The automatic tasks of each base read it
// once the base is read and, while it is active, write it into the base's
// own parameters (server/ImplTachesAutoNebrix).
//
// Times are stored as whole units: the first backup point in seconds, the
// archive time in minutes since midnight, each rounded to the nearest unit.
// Created by the server's start, registered under IModeleSauvegardeArchivage.
// Main thread only; it never raises on reading.
#pragma once

#include "school/base/TachesAutoNebrix.h"

namespace tessaron {

struct IGestionnaireRepertoire;
struct IPersistanceParametresApplicatif;

class TModeleSauvegardeArchivage : public TObjetInterfacable,
                                   public virtual IModeleSauvegardeArchivage {
 public:
  TS_CLASSE(TModeleSauvegardeArchivage, TObjetInterfacable)
  TS_INTERFACES(IModeleSauvegardeArchivage)
  // Starts inactive and reads the model (each argument may be nil).
  TModeleSauvegardeArchivage(IPtr<IPersistanceParametresApplicatif> AParametres,
                             IPtr<IGestionnaireRepertoire> ARepertoires);

  // An element read from an earlier version's model, or of version 1, is
  // written back at once as version 2 into the server's own settings.
  void Charger() override;
  void SetModeleActif(bool AActif) override;
  void SetModeleArchivage(const UString& ARepertoire, int32_t ANombreArchives, bool AAvecDocJoint,
                          bool AAvecLettreType, bool AAvecPhoto,
                          TDateTime AHeureArchivage) override;
  void SetModeleSauvegarde(int32_t AFrequence, const UString& ARepertoire,
                           TDateTime APointInitial) override;
  void GetModeleArchivage(TypeParametresArchivage& AParametres, UString& ARepertoire) override;
  void GetModeleSauvegarde(TypeParametresSauvegarde& AParametres, TDateTime& APointInitial,
                           UString& ARepertoire) override;
  bool GetModeleActif() override { return FActif; }

 private:
  void Sauver();
  UString Repertoire(const UString& ACode);

  IPtr<IPersistanceParametresApplicatif> FParametres;
  IPtr<IGestionnaireRepertoire> FRepertoires;
  bool FActif = false;
  TDateTime FHeureArchivage;
  int32_t FNombreArchivages = 0;
  bool FAvecPhoto = false;
  bool FAvecLettreType = false;
  bool FAvecDocJoint = false;
  TDateTime FPointInitial;
  int32_t FFrequence = 0;
};

}  // namespace tessaron
