// The calendars table: named divisions of the school year (by trimesters,
// by semesters, by weeks, or custom) that courses and classes refer to. The
// base holds at most one calendar of each model but the custom one, and each
// calendar has its own position (Rang) among the calendars.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_ModeleCalendrier.h"

namespace tessaron {

struct TypeCalendrier {
  uint32_t Ident = 0;
  UString Libelle;
  TypeModeleCalendrier ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  uint32_t Rang = 0;  // unique
};
TS_DECRIRE_RECORD(TypeCalendrier, (Ident, Libelle, ModeleCalendrier, Rang))

class TXiCalendrier_Base : public TXiSco<TypeCalendrier> {
 public:
  TS_CLASSE(TXiCalendrier_Base, TXiSco<TypeCalendrier>)
  TXiCalendrier_Base();
  // The mode of a row in the index of models.
  virtual TypeModeIndexation FiltreIndexModeleCalendrier(
      const TypeCalendrier& AEnregistrement) const = 0;

  TIndexComparaison_* IndexModele() const { return FIndexModele; }
  TIndexComparaison_* IndexModeleLibelle() const { return FIndexModeleLibelle; }
  TIndexComparaison_* IndexRang() const { return FIndexRang; }

 protected:
  ~TXiCalendrier_Base() override = default;

 private:
  TIndexComparaison_* FIndexModele;
  TIndexComparaison_* FIndexModeleLibelle;
  TIndexComparaison_* FIndexRang;
};

class TXiCalendrier : public TXiCalendrier_Base {
 public:
  TS_CLASSE(TXiCalendrier, TXiCalendrier_Base)
  TXiCalendrier();

  // A custom calendar is left out; any other model is unique.
  TypeModeIndexation FiltreIndexModeleCalendrier(
      const TypeCalendrier& AEnregistrement) const override;

  bool ExisteCalendrier() const { return NbArticles() > 0; }
  // The calendar of lowest Rang, 0 when there is none.
  uint32_t GetPremierCalendrier();
  // The first calendar in Rang order other than ANumero, 0 when none.
  uint32_t GetAutreCalendrier(uint32_t ANumero);
  // 0 when absent.
  uint32_t GetRang(uint32_t ANumero) const;
  // The calendar at that position in Rang order, from 1; 0 out of range.
  uint32_t GetNumeroALaPosition(uint32_t APosition);
  // The calendar of that model when exactly one has it, else 0.
  uint32_t GetCalendrierDuModele(TypeModeleCalendrier AModele);

 protected:
  ~TXiCalendrier() override = default;
};

}  // namespace tessaron
