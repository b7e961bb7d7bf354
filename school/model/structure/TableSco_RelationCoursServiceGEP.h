// The courses of the base that carry each national service: one row per
// (course, service).
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationCoursServiceGEP {
  uint32_t Ident = 0;
  uint32_t NumeroCoursKiv = 0;  // (NumeroCoursKiv, NumeroServiceGEP) unique
  uint32_t NumeroServiceGEP = 0;
};
TS_DECRIRE_RECORD(TypeRelationCoursServiceGEP, (Ident, NumeroCoursKiv, NumeroServiceGEP))

class TXiRelationCoursServiceGEP_Base : public TXiSco<TypeRelationCoursServiceGEP> {
 public:
  TS_CLASSE(TXiRelationCoursServiceGEP_Base, TXiSco<TypeRelationCoursServiceGEP>)
  // The references' targets (none: not checked).
  TXiRelationCoursServiceGEP_Base(TXiClientServeur_* ACours, TXiClientServeur_* AServicesGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexCoursService() const { return FIndexCoursService; }
  TIndexComparaison_* IndexServiceCours() const { return FIndexServiceCours; }

 protected:
  ~TXiRelationCoursServiceGEP_Base() override = default;

 private:
  TXiClientServeur_* FCours;
  TXiClientServeur_* FServicesGEP;
  TIndexComparaison_* FIndexCoursService;
  TIndexComparaison_* FIndexServiceCours;
};

class TXiRelationCoursServiceGEP : public TXiRelationCoursServiceGEP_Base {
 public:
  TS_CLASSE(TXiRelationCoursServiceGEP, TXiRelationCoursServiceGEP_Base)
  using TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base;

  TCardinalDynArray ListerParCours(uint32_t ACours);
  TCardinalDynArray ListerParServiceGEP(uint32_t AServiceGEP);

 protected:
  ~TXiRelationCoursServiceGEP() override = default;
};

}  // namespace tessaron
