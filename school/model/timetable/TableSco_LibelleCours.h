// The course labels table: the kind of a course (general course, tutorial,
// practical work, or a user's label). The three predefined labels, one row
// per origin, can be neither modified nor deleted (advisory: PeutModifier,
// PeutSupprimer).
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/TableSco.h"
#include "school/model/timetable/Type_OrigineCreationLibelleCours.h"

namespace tessaron {

TS_RESOURCESTRING(RS_LibelleCoursGeneral, u"Cours général");
TS_RESOURCESTRING(RS_LibelleCoursTD, u"Travaux dirigés");
TS_RESOURCESTRING(RS_LibelleCoursTP, u"Travaux pratiques");

struct TypeLibelleCours {
  uint32_t Ident = 0;
  TypeOrigineCreationLibelleCours OrigineCreation = OCLC_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeLibelleCours, (Ident, OrigineCreation, Libelle))

class TXiLibelleCours_Base : public TXiSco<TypeLibelleCours> {
 public:
  TS_CLASSE(TXiLibelleCours_Base, TXiSco<TypeLibelleCours>)
  TXiLibelleCours_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeLibelleCours& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiLibelleCours_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiLibelleCours : public TXiLibelleCours_Base {
 public:
  TS_CLASSE(TXiLibelleCours, TXiLibelleCours_Base)
  TXiLibelleCours();

  void ValeursParDefaut(TypeLibelleCours& AEnregistrement) override;
  // A user's row is left out; every predefined origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeLibelleCours& AEnregistrement) const override;
  // True only for a user's row.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  // The row of that label, 0 when none.
  uint32_t ChercherParLibelle(UStringView ALibelle);

 protected:
  ~TXiLibelleCours() override = default;
};

}  // namespace tessaron
