// The week preselections: named sets of weeks (custom periods), stored under
// the table name "PERIODEPERSONNALISEE".
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// Holds named sets of weeks, each row pairing a label with a set, and its only index, on the
// label, makes that label unique.
struct TypePreselectionSemaine {
  uint32_t Ident = 0;
  UString Libelle;  // unique
  // Not part of the index, so two preselections with different labels may cover the same weeks.
  TypeDomaine Domaine;
};
TS_DECRIRE_RECORD(TypePreselectionSemaine, (Ident, Libelle, Domaine))

class TXiPreselectionSemaine_Base : public TXiSco<TypePreselectionSemaine> {
 public:
  TS_CLASSE(TXiPreselectionSemaine_Base, TXiSco<TypePreselectionSemaine>)
  TXiPreselectionSemaine_Base() { FIndexLibelle = CreerIndex(true, {u"Libelle"}); }

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  // Being protected, it keeps code outside the class family from deleting a table through a
  // pointer of this type.
  ~TXiPreselectionSemaine_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

class TXiPreselectionSemaine : public TXiPreselectionSemaine_Base {
 public:
  TS_CLASSE(TXiPreselectionSemaine, TXiPreselectionSemaine_Base)
  TXiPreselectionSemaine() = default;

 protected:
  ~TXiPreselectionSemaine() override = default;
};

}  // namespace tessaron
