// The week A / week B sets of the year after the complete holiday weeks
// changed (what the frequencies service computes before applying them).
#pragma once

#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

// ADomaines after the complete holiday weeks went from AAnciennes to
// ANouvelles: the weeks that became holidays leave all three sets, each week
// given back continues the alternation before it; then, with ARepercussion,
// the rhythm restarts after every changed week up to week 52, else only each
// run of weeks given back alternates within itself. Holiday weeks are
// skipped in both.
inline void MajFrequencesApresModifSemainesFeriees(TypeDomainesFrequences& ADomaines,
                                                   const TypeDomaine& AAnciennes,
                                                   const TypeDomaine& ANouvelles,
                                                   bool ARepercussion) {
  const TypeDomaine LAjoutees = ANouvelles - AAnciennes;
  const TypeDomaine LRendues = AAnciennes - ANouvelles;
  for (TypeDomaine& d : ADomaines) d.EnleverDomaine(LAjoutees);
  TParametresAnnee::CompleterAlternance(ADomaines, LRendues);
  if (ARepercussion) {
    for (int32_t w : (LAjoutees + LRendues).ToDynArray())
      TParametresAnnee::RealternerApres(ADomaines, w, 52, ANouvelles);
    return;
  }
  for (int32_t w : LRendues.ToDynArray()) {
    int32_t LFin = w;  // the end of the run of former holiday weeks from w
    while (LFin < 52 && AAnciennes.Contient(LFin + 1)) ++LFin;
    TParametresAnnee::RealternerApres(ADomaines, w, LFin, ANouvelles);
  }
}

}  // namespace tessaron
