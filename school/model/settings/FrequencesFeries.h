// The week A / week B sets of the year after the complete holiday weeks
// changed (what the frequencies service computes before applying them).
#pragma once

#include "school/model/settings/ParametresAnnee.h"

namespace tessaron {

// QZ1 when the week is in the QZ1 set, else QZ2 when in the QZ2 set, else H.
inline TypeFrequencePlace FrequenceDeSemaine(int32_t ASemaine,
                                             const TypeDomainesFrequences& ADomaines) {
  using enum TypeFrequencePlace;
  if (ADomaines[QZ1].Contient(ASemaine)) return QZ1;
  return ADomaines[QZ2].Contient(ASemaine) ? QZ2 : H;
}

// QZ1 gives QZ2, any other QZ1.
inline TypeFrequencePlace FrequenceOpposee(TypeFrequencePlace AFrequence) {
  return TParametresAnnee::FrequenceOpposee(AFrequence);
}

// From the frequency of the nearest week at or before ASemaine (down to week
// 0) that is A or B (H when none), each week after it up to ADerniere that
// is not in AFeriees takes the opposite of the one before.
inline void RealternerFrequences(TypeDomainesFrequences& ADomaines, int32_t ASemaine,
                                 int32_t ADerniere, const TypeDomaine& AFeriees) {
  TParametresAnnee::RealternerApres(ADomaines, ASemaine, ADerniere, AFeriees);
}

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
      RealternerFrequences(ADomaines, w, 52, ANouvelles);
    return;
  }
  for (int32_t w : LRendues.ToDynArray()) {
    int32_t LFin = w;  // the end of the run of former holiday weeks from w
    while (LFin < 52 && AAnciennes.Contient(LFin + 1)) ++LFin;
    RealternerFrequences(ADomaines, w, LFin, ANouvelles);
  }
}

}  // namespace tessaron
