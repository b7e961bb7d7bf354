// The query object over the alternations: which alternation fits a course
// (the one of its calendar whose place frequencies match the course's), the
// numerator of the weekly alternation of a week set, and the week sets of
// the calendar periods that a course meets. Reads its tables only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

// Option of DomainesPeriodesDuCours: keep only the periods that meet the
// filter, and the whole-year period only when it is the table's only one.
inline constexpr uint32_t KOptionPeriodesFiltrees = 1;

class TRequetesAlternance : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesAlternance, TRequetesXi)
  TRequetesAlternance(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
                      TXiPeriodeCalendrier* APeriodes,
                      TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations);

  // The alternation of the course's calendar over ADomaine whose place
  // frequencies are exactly those the course wants; else the one sharing
  // most of them (fewest frequencies on a tie, first by code after that);
  // else the predefined weekly alternation. Searched only over the whole
  // year or for a course of every week.
  uint32_t AlternanceDuCoursSurDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);
  // The same over the course's potential weeks.
  uint32_t AlternanceDuCours(const TypeCours& ACours);
  // The numerator of the first alternation by code over exactly ADomaine
  // whose only frequency is every week and that belongs to the calendar; 0
  // when none.
  uint32_t NumerateurAlternanceHebdomadaire(const TypeDomaine& ADomaine, uint32_t ACalendrier);
  // The whole weeks of the periods of the course's calendar, by increasing
  // period number, that meet the course's potential weeks (and, with
  // KOptionPeriodesFiltrees, AFiltre). Emptied first; empty for an absent
  // course.
  void DomainesPeriodesDuCours(uint32_t ANumeroCours, uint32_t AOptions, const TypeDomaine& AFiltre,
                               TDomaineDynArray& ADomaines);

 protected:
  ~TRequetesAlternance() override = default;

  // A relation ties the alternation to the calendar.
  bool EstAlternanceDuCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
  // The alternations over exactly ADomaine, in code order.
  std::vector<uint32_t> AlternancesDuDomaine(const TypeDomaine& ADomaine);

  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiCours* FCours;
  TXiPeriodeCalendrier* FPeriodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelations;
};

}  // namespace tessaron
