// The previous school years: a name, unique among them (case ignored), and
// the first and last day of the year.
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeAnneePrecedente {
  uint32_t Ident = 0;
  UString Libelle;  // unique
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
TS_DECRIRE_RECORD(TypeAnneePrecedente, (Ident, Libelle, PremiereDate, DerniereDate))

class TXiAnneePrecedente_Base : public TXiSco<TypeAnneePrecedente> {
 public:
  TS_CLASSE(TXiAnneePrecedente_Base, TXiSco<TypeAnneePrecedente>)
  TXiAnneePrecedente_Base() { FIndexLibelle = CreerIndex(true, {u"Libelle"}); }

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  ~TXiAnneePrecedente_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
};

class TXiAnneePrecedente : public TXiAnneePrecedente_Base {
 public:
  TS_CLASSE(TXiAnneePrecedente, TXiAnneePrecedente_Base)
  TXiAnneePrecedente() = default;

 protected:
  ~TXiAnneePrecedente() override = default;
};

}  // namespace tessaron
