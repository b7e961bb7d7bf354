// The grants of the pupil copies of the national pupil database: a grant
// is linked once at most to a pupil copy (both indexes unique); both are
// required.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationBourseEleveGEP {
  uint32_t Ident = 0;
  uint32_t NumeroBourse = 0;
  uint32_t NumeroEleveGEP = 0;
};
TS_DECRIRE_RECORD(TypeRelationBourseEleveGEP, (Ident, NumeroBourse, NumeroEleveGEP))

class TXiRelationBourseEleveGEP_Base : public TXiSco<TypeRelationBourseEleveGEP> {
 public:
  TS_CLASSE(TXiRelationBourseEleveGEP_Base, TXiSco<TypeRelationBourseEleveGEP>)
  // The references' targets (none: not checked).
  TXiRelationBourseEleveGEP_Base(TXiClientServeur_* ABourses, TXiClientServeur_* AElevesGEP);
  void DeclarerReferencements() override;

  // First index: (NumeroBourse, NumeroEleveGEP) unique.
  TIndexComparaison_* IndexBourseEleve() const { return FIndexBourseEleve; }
  // Second index: (NumeroEleveGEP, NumeroBourse) unique.
  TIndexComparaison_* IndexEleveBourse() const { return FIndexEleveBourse; }

 protected:
  ~TXiRelationBourseEleveGEP_Base() override = default;

  TXiClientServeur_* FBourses;
  TXiClientServeur_* FElevesGEP;
  TIndexComparaison_* FIndexBourseEleve;
  TIndexComparaison_* FIndexEleveBourse;
};

class TXiRelationBourseEleveGEP : public TXiRelationBourseEleveGEP_Base {
 public:
  TS_CLASSE(TXiRelationBourseEleveGEP, TXiRelationBourseEleveGEP_Base)
  explicit TXiRelationBourseEleveGEP(TXiClientServeur_* ABourses = nullptr,
                                     TXiClientServeur_* AElevesGEP = nullptr);

  TCardinalDynArray ListerParBourse(uint32_t ABourse);
  TCardinalDynArray ListerParEleveGEP(uint32_t AEleveGEP);
  // The grants of the pupil copy, in grant order.
  TCardinalDynArray ListerBoursesDEleveGEP(uint32_t AEleveGEP);

 protected:
  ~TXiRelationBourseEleveGEP() override = default;
};

}  // namespace tessaron
