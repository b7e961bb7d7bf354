// TSWArchivageSauvegarde: the backup and archive port type. No state of its
// own: each call takes the backup and archive administration
// (IAdminGestionArchivageSauvegarde) and the model (IModeleSauvegardeArchivage)
// from the service locator and converts between the SOAP records and their
// parameter records. Main thread only.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "server/IntfSWArchivageSauvegarde.h"

namespace tessaron {

class TRegistreSoap;

class TSWArchivageSauvegarde : public TObjetInterfacable, public virtual ISWArchivageSauvegarde {
 public:
  TS_CLASSE(TSWArchivageSauvegarde, TObjetInterfacable)
  TS_INTERFACES(ISWArchivageSauvegarde)
  TSWArchivageSauvegarde() : TObjetInterfacable(true) {}

  void Reinitialiser(bool ARAJDate) override;
  TInfosSauvegardeArchivage GetInfos() override;
  bool SetInfosSauvegarde(const TInfosSauvegarde& AInfos) override;
  UString VerifierRepertoireSauvegarde() override;
  void LancerSauvegardeManuelle() override;
  bool SetInfosArchivage(const TInfosArchivage& AInfos) override;
  UString VerifierRepertoireArchivage() override;
  void LancerArchivageManuel() override;
  void SetModeleActif(bool AActif) override;
  void SetModeleArchivage(const TModeleArchivage& AModele) override;
  void SetModeleSauvegarde(const TModeleSauvegarde& AModele) override;
  void LancerArchivageSpecial() override;

  // Not published: the configured folder is usable.
  bool RepertoireSauvegardeOK();
  bool RepertoireArchivageOK();
};

// Registers the port type, one object made per call.
void EnregistrerPortSWArchivageSauvegarde(TRegistreSoap& ARegistre);

}  // namespace tessaron
