// The date ranges of the internships. Index 1 (DateDebut), index 2
// (NumeroStage, DateDebut) and index 3 (NumeroStage, DateFin descending) are
// not unique; the internship is required. The table checks nothing about
// the dates: the internship services fill them.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

// The two comparisons of internship dates. By calendar day: the integral
// parts of the two values (-1, 0, 1), so two moments of one day are equal.
inline int ComparerParJour(TDateTime A, TDateTime B) {
  const double a = std::trunc(A.Valeur), b = std::trunc(B.Valeur);
  return a < b ? -1 : (a > b ? 1 : 0);
}
// As full date-times: ADebut <= X <= AFin, bounds included.
inline bool EstDansIntervalleDateHeure(TDateTime X, TDateTime ADebut, TDateTime AFin) {
  return ADebut.Valeur <= X.Valeur && X.Valeur <= AFin.Valeur;
}

struct TypeDatesStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesStage, (Ident, NumeroStage, DateDebut, DateFin))

class TXiDatesStage_Base : public TXiSco<TypeDatesStage> {
 public:
  TS_CLASSE(TXiDatesStage_Base, TXiSco<TypeDatesStage>)
  // The internships (none: not checked).
  explicit TXiDatesStage_Base(TXiClientServeur_* AStages = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexDebut() const { return FIndexDebut; }
  TIndexComparaison_* IndexStageDebut() const { return FIndexStageDebut; }
  TIndexComparaison_* IndexStageFin() const { return FIndexStageFin; }

 protected:
  ~TXiDatesStage_Base() override = default;

 private:
  TXiClientServeur_* FStages;
  TIndexComparaison_* FIndexDebut;
  TIndexComparaison_* FIndexStageDebut;
  TIndexComparaison_* FIndexStageFin;
};

class TXiDatesStage : public TXiDatesStage_Base {
 public:
  TS_CLASSE(TXiDatesStage, TXiDatesStage_Base)
  using TXiDatesStage_Base::TXiDatesStage_Base;

  // The ranges of the internship, the latest end first.
  std::vector<uint32_t> ListerParStage(uint32_t AStage);
  // Those whose end is on a later calendar day than ADate.
  std::vector<uint32_t> ListerFinissantApres(uint32_t AStage, TDateTime ADate);
  // The range that ends last; 0 when none.
  uint32_t GetDernieresDates(uint32_t AStage);

 protected:
  ~TXiDatesStage() override = default;
};

}  // namespace tessaron
