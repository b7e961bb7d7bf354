// The grade-sheet layouts table, as far as the classes use it: a layout's
// name and origin, and the predefined layout "Standard", whose number the
// table keeps (NumeroReleveStandard) and which a new class takes. Only a
// user's layout may be modified or deleted.
#pragma once

#include <cstdint>

#include "school/model/TableSco.h"
#include "school/model/Type_OrigineCreationMaquetteReleve.h"

namespace tessaron {

struct TypeMaquetteReleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMaquetteReleve OrigineCreation = OCMR_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeMaquetteReleve, (Ident, OrigineCreation, Libelle))

class TXiMaquetteReleve_Base : public TXiSco<TypeMaquetteReleve> {
 public:
  TS_CLASSE(TXiMaquetteReleve_Base, TXiSco<TypeMaquetteReleve>)
  TXiMaquetteReleve_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypeMaquetteReleve& AEnregistrement) const = 0;

  // The layout of that name; 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle);
  // The predefined layout of the origin; 0 when none, and at once for
  // OCMR_Utilisateur.
  uint32_t GetNumeroStd(TypeOrigineCreationMaquetteReleve AOrigine);

 protected:
  ~TXiMaquetteReleve_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiMaquetteReleve : public TXiMaquetteReleve_Base {
 public:
  TS_CLASSE(TXiMaquetteReleve, TXiMaquetteReleve_Base)
  TXiMaquetteReleve() = default;

  // Every predefined origin is unique; a user's layout is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeMaquetteReleve& AEnregistrement) const override;
  // True only for an existing user's layout.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  static bool EstPredefini(const TypeMaquetteReleve& AEnregistrement) {
    return AEnregistrement.OrigineCreation == OCMR_Pre_Standard;
  }
  uint32_t NumeroReleveStandard() const { return NumeroDesigne(0); }
  void SetNumeroReleveStandard(uint32_t ANumero) { DesignerNumero(0, ANumero); }

 protected:
  ~TXiMaquetteReleve() override = default;
};

}  // namespace tessaron
