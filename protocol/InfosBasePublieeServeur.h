// What the data server publishes of the base it serves (the base of rank 0):
// whether it is loaded, its name and its identifier. The data-server module
// registers one object in the service locator under IInfosBasePublieeServeur;
// a change of the state or of the name is announced on the event manager
// given at creation (TInfosBasePublieeServeurChangeEvent). Main thread only.
#pragma once

#include <cstdint>

#include "database/NetBase.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

struct IInfosBasePublieeServeur : public virtual IInterface {
  TS_INTERFACE(IInfosBasePublieeServeur, "{5B5CFB38-0949-4BF0-827B-2ED9464F67EC}");
  virtual bool GetEtatCharge() = 0;
  virtual void SetEtatCharge(bool AValeur) = 0;
  virtual UString GetNomBase() = 0;
  virtual void SetNomBase(const UString& ANom) = 0;
  virtual UString GetIdentifiantBase() = 0;
  virtual void SetIdentifiantBase(const UString& AIdentifiant) = 0;
};

enum TypeEventInfosBasePublieeServeur : uint8_t { IBPS_NomBaseChange, IBPS_EtatChargeChange };
TS_DECRIRE_ENUM(TypeEventInfosBasePublieeServeur, IBPS_NomBaseChange, IBPS_EtatChargeChange)

using TInfosBasePublieeServeurChangeEvent =
    TPtrMethode<IInfosBasePublieeServeur*, TypeEventInfosBasePublieeServeur>;

class TImplInfosBasePublieeServeur : public TObjetInterfacable,
                                     public virtual IInfosBasePublieeServeur {
 public:
  TS_CLASSE(TImplInfosBasePublieeServeur, TObjetInterfacable)
  TS_INTERFACES(IInfosBasePublieeServeur)
  // AGestionnaire: where changes are announced (not owned; nil: nowhere).
  explicit TImplInfosBasePublieeServeur(TGestionnaireInvocateursMultiples* AGestionnaire = nullptr)
      : TObjetInterfacable(true), FGestionnaire(AGestionnaire) {}

  bool GetEtatCharge() override { return FEtatCharge; }
  // A different value only: stored, then IBPS_EtatChargeChange.
  void SetEtatCharge(bool AValeur) override;
  UString GetNomBase() override { return FNomBase; }
  // A different text only: stored, then IBPS_NomBaseChange.
  void SetNomBase(const UString& ANom) override;
  UString GetIdentifiantBase() override { return FIdentifiantBase; }
  // Stored without announcement.
  void SetIdentifiantBase(const UString& AIdentifiant) override { FIdentifiantBase = AIdentifiant; }

 private:
  void Annoncer(TypeEventInfosBasePublieeServeur AEvenement);

  bool FEtatCharge = false;
  UString FNomBase;
  UString FIdentifiantBase;
  TGestionnaireInvocateursMultiples* FGestionnaire;
};

// Follows the served base through its events: on each, the identifier
// (empty when the base hides it); on evt_NomBaseChange its name; on
// evt_ChargementBaseChange whether it is loaded. Whoever follows the list of
// open bases for rank 0 hands it the base's events.
class TImplInfosBasePublieeServeurNetBase : public TImplInfosBasePublieeServeur {
 public:
  TS_CLASSE(TImplInfosBasePublieeServeurNetBase, TImplInfosBasePublieeServeur)
  using TImplInfosBasePublieeServeur::TImplInfosBasePublieeServeur;

  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
};

// The file-name part of a base name: what follows its last "\", ":" or "/".
UString NomFichierDeNomBase(UStringView ANomBase);

}  // namespace tessaron
