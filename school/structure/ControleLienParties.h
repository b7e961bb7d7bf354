// The check of a link between two class parts P1 and P2 over a period:
// the parts' own rules (same part, other class, sisters of a GAEV
// partition), the pupils already shared (pupil mode), the common groups,
// then the courses. The courses are looked at by the course analysis, the
// part with fewer course relations examined: the analysis this layer knows
// finds the courses that hold both parts; the overlap analysis of the
// course layer, set at start-up (DefinirAnalyseCoursLien), also finds the
// courses the link would put at the same time, inside a simulation it rolls
// back. Immediate mode raises the first refusal met; collecting mode
// gathers the group and course refusals and raises the first class of them
// with all it gathered. With forcing, substitute courses in the way lose
// their weeks instead (applied after the check, in the caller's
// transaction, never in collecting mode). The refusals are the classes of
// ExceptionsLienParties.h. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/Type_Cours.h"
#include "valeurs/Domaine.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TBaseXiSco;

struct TOptionsControleLien {
  bool ForcerSuppressionSubstituts = false;
  bool Collecter = false;
  // Clipped to the school year.
  TDateTime Debut = 0.0;
  TDateTime Fin = 2958465.0;  // 31/12/9999
  // The link over the period is carried by pupils in both parts.
  bool ModeEleves = false;
};

// What the course analysis found, by class of refusal, and the weeks each
// substitute in the way loses under forcing.
struct TRefusCoursLien {
  std::vector<uint32_t> NormauxCommuns;
  std::vector<uint32_t> NormauxSimultanes;
  std::vector<uint32_t> SubstitutsCommuns;
  std::vector<uint32_t> SubstitutsSimultanes;
  std::map<uint32_t, TypeDomaine> Forcees;
  bool SansRefus() const {
    return NormauxCommuns.empty() && NormauxSimultanes.empty() && SubstitutsCommuns.empty() &&
           SubstitutsSimultanes.empty();
  }
  // (C, weeks) joined with what C already loses.
  void Forcer(uint32_t ACours, const TypeDomaine& ASemaines);
};

// What the course analysis is given.
struct TContexteAnalyseLien {
  uint32_t Partie1 = 0;
  uint32_t Partie2 = 0;
  uint32_t Examinee = 0;  // X, the part with fewer course relations
  uint32_t Autre = 0;     // Y, looked for in X's courses
  std::vector<uint32_t> RelationsExaminee;
  TIntervalDatetimeDynArray Dates;  // the working dates
  TypeDomaine Semaines;             // their weeks
  bool GAEV = false;
  bool LiensPossiblesDansCoursEtGroupe = false;
  TOptionsControleLien Options;
};

// Steps of the course analysis: fills the refusals; in immediate mode it may
// stop at the first one. Raises only for a failure of its own.
using TAnalyseCoursLien = std::function<void(
    TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte, TRefusCoursLien& ARefus)>;
// Set at start-up by the course layer; nil: the analysis of this layer.
void DefinirAnalyseCoursLien(TAnalyseCoursLien AAnalyse);

// The analysis without overlaps: the courses of X that hold Y over the
// relation's weeks (unless LiensPossiblesDansCoursEtGroupe), normal ones
// refused, substitutes refused or, with forcing, losing their weeks.
void AnalyserCoursLienCommuns(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte,
                              TRefusCoursLien& ARefus);

// The weeks W of course C for relation weeks R: a child course not placed
// its potential weeks, another its weeks, less in pupil mode without GAEV
// the weeks it loses to cancellations; within the working weeks and R.
TypeDomaine SemainesCoursPourLien(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte,
                                  uint32_t ACours, const TypeDomaine& ARelation);
// True when course C has part Y among its resources over weeks R.
bool CoursAvecPartie(TBaseXiSco* ABase, uint32_t ACours, uint32_t APartie,
                     const TypeDomaine& ARelation);
// Substitute statuses: replacement, cancelled, study hall, historical.
bool EstStatutSubstitut(TypeStatutCours AStatut);

// Inside the analysis's simulation: the link made (two records, or the
// temporary pupil in both parts in pupil mode).
void FaireLienPourSimulation(TBaseXiSco* ABase, const TContexteAnalyseLien& AContexte);

// The check; raises the refusal. Outside collecting mode the forced
// removals are applied before it returns, and given back in AForcees when
// asked.
void ControlerLienParties(TBaseXiSco* ABase, uint32_t AP1, uint32_t AP2,
                          const TOptionsControleLien& AOptions,
                          std::map<uint32_t, TypeDomaine>* AForcees = nullptr);

}  // namespace tessaron
