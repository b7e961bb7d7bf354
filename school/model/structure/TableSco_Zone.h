// The zones of establishments, in a display order: the users' zones and six
// predefined ones; only an existing user's zone may be modified or deleted
// (advisory: PeutModifier, PeutSupprimer).
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationZone.h"

namespace tessaron {

struct TypeZone {
  uint32_t Ident = 0;
  TypeOrigineCreationZone OrigineCreation = OCZ_Utilisateur;
  uint32_t Ordre = 0;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeZone, (Ident, OrigineCreation, Ordre, Libelle))

class TXiZone_Base : public TXiSco<TypeZone> {
 public:
  TS_CLASSE(TXiZone_Base, TXiSco<TypeZone>)
  TXiZone_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypeZone& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrdreLibelle() const { return FIndexOrdreLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiZone_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrdreLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiZone : public TXiZone_Base {
 public:
  TS_CLASSE(TXiZone, TXiZone_Base)
  TXiZone() : TXiZone_Base() {}

  // A user's zone.
  void ValeursParDefaut(TypeZone& AEnregistrement) override;
  // The predefined zones are unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeZone& AEnregistrement) const override;
  // True only for an existing user's zone.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

 protected:
  ~TXiZone() override = default;
};

}  // namespace tessaron
