// The courses that take part in each violation and how much each
// contributes, directly or through an accomplice course, so that the
// constraint engine can update the violations when a course moves.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/timetable/Type_QuantiteViolation.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TXiCours;
class TXiViolation;

struct TypeContributionViolation {
  uint32_t FNumeroCompliceEsclave = 0;  // 0: none
  uint32_t FNumeroPereDeCompliceEsclave = 0;
  TypeDomaine FDomaineContribue;
  TypeQuantiteViolation FQuantiteContribuee;
};
TS_DECRIRE_RECORD(TypeContributionViolation, (FNumeroCompliceEsclave, FNumeroPereDeCompliceEsclave,
                                              FDomaineContribue, FQuantiteContribuee))

struct TypeRelationViolationCours {
  uint32_t Ident = 0;
  uint32_t FNumeroCours = 0;
  uint32_t FNumeroViolation = 0;
  // The father course under which the engine groups the course (never 0).
  uint32_t FNumeroCoursPere = 0;
  // The weeks in which the constraint would still be broken without the course.
  TypeDomaine FDomaineVioleSiCoursAbsent;
  TypeContributionViolation FContribution;
};
TS_DECRIRE_RECORD(TypeRelationViolationCours,
                  (Ident, FNumeroCours, FNumeroViolation, FNumeroCoursPere,
                   FDomaineVioleSiCoursAbsent, FContribution))

class TXiRelationViolationCours_Base : public TXiSco<TypeRelationViolationCours> {
 public:
  TS_CLASSE(TXiRelationViolationCours_Base, TXiSco<TypeRelationViolationCours>)
  TXiRelationViolationCours_Base(TXiCours* ACours, TXiViolation* AViolations);
  void DeclarerReferencements() override;

  // The six indexes, in creation order (1 to 6).
  TIndexComparaison_* IndexViolation() const { return FIndex[0]; }
  TIndexComparaison_* IndexViolationCoursComplice() const { return FIndex[1]; }
  TIndexComparaison_* IndexCours() const { return FIndex[2]; }
  TIndexComparaison_* IndexComplice() const { return FIndex[3]; }
  TIndexComparaison_* IndexPere() const { return FIndex[4]; }
  TIndexComparaison_* IndexPereDeComplice() const { return FIndex[5]; }

  // In index order.
  std::vector<uint32_t> ListerRelationsDeViolation(uint32_t AViolation);
  std::vector<uint32_t> ListerRelationsViolationDuCours(uint32_t ACours);
  std::vector<uint32_t> ListerRelationsDeComplice(uint32_t ACours);
  std::vector<uint32_t> ListerRelationsViolationDuPere(uint32_t ACours);
  std::vector<uint32_t> ListerRelationsDePereDeComplice(uint32_t ACours);
  // A relation names the course as course, accomplice, accomplice's father
  // or father (looked up in that order).
  bool CoursImpliqueDansViolation(uint32_t ACours);

 protected:
  ~TXiRelationViolationCours_Base() override = default;

 private:
  TXiCours* FCours;
  TXiViolation* FViolations;
  TIndexComparaison_* FIndex[6];
};

class TXiRelationViolationCours : public TXiRelationViolationCours_Base {
 public:
  TS_CLASSE(TXiRelationViolationCours, TXiRelationViolationCours_Base)
  using TXiRelationViolationCours_Base::TXiRelationViolationCours_Base;

 protected:
  ~TXiRelationViolationCours() override = default;
};

}  // namespace tessaron
