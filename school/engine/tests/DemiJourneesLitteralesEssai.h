// Literal loops of the half-day guarantees, written week by week and start
// by start from the rules they check, over the occupation a constraint
// recorded: the weeks each rule forbids at each place of the days 0 ..
// ANbJours - 1 (one day after the other, PlacesParJour places each). The
// differential tests and the benchmark compare the grouped sweeps of
// ContraintesDemiJournees.h with them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/engine/ContraintesDemiJournees.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresGrille.h"
#include "valeurs/Domaine.h"

namespace tessaron::essai {

// Literal week-by-week loops over the recorded occupation: the weeks
// forbidden at each place.
inline std::vector<TypeDomaine> LitteralMaxDJT(const TContrainteMaxDemiJourneesTravaillees& C,
                                               const TypeDomaine& ADomaine, uint32_t APlacesParJour,
                                               uint32_t AJours, uint32_t ADuree, uint32_t ADebutDP,
                                               uint32_t AFinDP, int32_t AMaxM, int32_t AMaxS,
                                               bool ATDJ) {
  std::vector<TypeDomaine> r(APlacesParJour * AJours);
  // j counts the mornings occupied in week w, k the afternoons, and l the days whose only
  // occupation is the zdDemiPension zone, so no day adds to both l and one of the others.
  for (int32_t w = 1; w <= 52; ++w) {
    if (!ADomaine.Contient(w)) continue;
    int32_t j = 0, k = 0, l = 0;
    for (uint32_t d = 0; d < AJours; ++d) {
      const bool o0 = C.Occupation(d, zdMatin).Contient(w),
                 o1 = C.Occupation(d, zdSoir).Contient(w);
      j += o0;
      k += o1;
      l += !o0 && !o1 && C.Occupation(d, zdDemiPension).Contient(w);
    }
    // A flag means the ceiling is already reached: with AMaxM = 3 and j = 3, one more morning
    // would be the fourth.
    const bool fM = j >= AMaxM, fS = k >= AMaxS, fT = j + k + l >= AMaxM + AMaxS;
    // ATDJ keeps the week even below every ceiling, because its rule looks at single days and not
    // at the counts.
    if (!(ATDJ || fM || fS || fT)) continue;
    for (uint32_t d = 0; d < AJours; ++d) {
      const bool occM = C.Occupation(d, zdMatin).Contient(w),
                 occS = C.Occupation(d, zdSoir).Contient(w);
      if (occM && occS) continue;
      for (uint32_t t = 0; t + ADuree <= APlacesParJour; ++t) {
        // A half counts as new only if it was free and the course reaches it. With ADebutDP = 4,
        // AFinDP = 5 and ADuree = 3, the start t = 3 gives both, as 3 < 4 and 5 < 6.
        const bool nM = !occM && t < ADebutDP, nS = !occS && AFinDP < t + ADuree;
        // nL is a course held wholly between the two limits on a day with no occupation yet; it
        // adds to the total alone.
        const bool nL = !occM && !occS && !C.Occupation(d, zdDemiPension).Contient(w) && !nM && !nS;
        if (!(nM || nS || nL)) continue;
        int32_t dM = 0, dS = 0, dDJ = 0, dJP = 0;
        // The excess once the course is placed: j = 3 with AMaxM = 3 gives 1, hence a forbidden
        // week.
        if (nM && fM) dM = j - AMaxM + 1;
        if (nS && fS) dS = k - AMaxS + 1;
        // Under ATDJ a course may not complete a day: filling the free half beside an occupied
        // one, or both halves at once, is refused whatever the counts are.
        if (ATDJ) {
          if (occS && nM) dM = std::max(dM + 1, 1);
          if (occM && nS) dS = std::max(dS + 1, 1);
          if ((occS && nM) || (occM && nS) || (nM && nS)) ++dJP;
        }
        if (nL && fT) dDJ = j + k + l - (AMaxM + AMaxS) + 1;
        if (dM > 0 || dS > 0 || dDJ > 0 || dJP > 0) r[d * APlacesParJour + t].AjouterSemaine(w);
      }
    }
  }
  return r;
}

// For each day i, J and H are what the other days still fail to provide of the AJours free days
// and ADemiJours free halves. A start on day i is forbidden when it takes something that is still
// needed.
inline std::vector<TypeDomaine> LitteralPLG(const TContraintePlagesHorairesGaranties& C,
                                            const TypeDomaine& ADomaine, TBaseXiSco& ABase,
                                            uint32_t APlacesParJour, uint32_t ANbJours,
                                            uint32_t ADuree, int32_t AJours, int32_t ADemiJours) {
  const auto* g = ABase.ParametresGrille();
  const TypeJoursSemaine ignores = ABase.ParametresCalculateur()->GetJourneesAIgnorer();
  const uint32_t debutDP = g->GetDebutDemiPension(), finDP = g->GetFinDemiPension();
  std::vector<TypeDomaine> r(APlacesParJour * ANbJours);
  // Half AMoitie (0 morning, 1 afternoon) counts for a day only when the grid does not leave it
  // free.
  auto scolaire = [&](int32_t AMoitie, uint32_t AJour) {
    return !g->GetJoursLibres(AMoitie, int32_t(AJour));
  };
  auto ignore = [&](uint32_t AJour) { return ((ignores >> AJour) & 1) != 0; };
  for (int32_t w = 1; w <= 52; ++w) {
    if (!ADomaine.Contient(w)) continue;
    auto libre = [&](uint32_t AJour, TypeZoneDemiJournee AZone) {
      return !C.Occupation(AJour, AZone).Contient(w);
    };
    for (uint32_t i = 0; i < ANbJours; ++i) {
      int32_t J = AJours, H = ADemiJours;
      // Indexed by day, so ANbJours must not exceed 7.
      bool marque[7] = {};
      // Free days with the fewest school halves are used up first, which leaves the richer days to
      // the half-day count. With one day to find, a free day of one half is taken before a free
      // day of two, and two halves remain for H.
      for (int32_t k = 0; k <= 2; ++k)
        for (uint32_t i2 = 0; i2 < ANbJours; ++i2) {
          if (J <= 0) break;
          const int32_t h = int32_t(scolaire(0, i2)) + int32_t(scolaire(1, i2));
          if (i2 != i && h == k && !ignore(i2) && libre(i2, zdJournee)) {
            --J;
            marque[i2] = true;
          }
        }
      // A day marked as a free day gives no halves as well. A free day that is ignored is not
      // marked, so its halves still count here.
      for (uint32_t i2 = 0; i2 < ANbJours; ++i2)
        if (i2 != i && !marque[i2])
          H -= int32_t(scolaire(0, i2) && libre(i2, zdMatin)) +
               int32_t(scolaire(1, i2) && libre(i2, zdSoir));
      // The other days meet both guarantees alone, so day i may be filled freely.
      if (J <= 0 && H <= 0) continue;
      const bool m = scolaire(0, i) && libre(i, zdMatin), s = scolaire(1, i) && libre(i, zdSoir);
      const bool j = libre(i, zdJournee) && !ignore(i);
      if (!(m || s || j)) continue;
      for (uint32_t t = 0; t + ADuree <= APlacesParJour; ++t) {
        const bool touchM = t < debutDP, touchS = finDP < t + ADuree;
        // The halves of day i that the course leaves free also count. With H = 1 and both halves
        // free, a morning course leaves the afternoon, hd falls to 0 and the start stays allowed.
        const int32_t hj = J, hd = H - int32_t(m && !touchM) - int32_t(s && !touchS);
        if ((hj > 0 && j) || (hd > 0 && ((m && touchM) || (s && touchS))))
          r[i * APlacesParJour + t].AjouterSemaine(w);
      }
    }
  }
  return r;
}

// Slot 0 of the occupation holds the days used before the early limit, slot 1 those used after the
// late limit.
inline std::vector<TypeDomaine> LitteralJEG(const TContrainteJoursEcourtesGarantis& C,
                                            const TypeDomaine& ADomaine, uint32_t APlacesParJour,
                                            uint32_t ANbJours, uint32_t ADuree) {
  std::vector<TypeDomaine> r(APlacesParJour * ANbJours);
  const uint32_t limTot = C.PlaceDansJourLimiteAuPlusTot(),
                 limTard = C.PlaceDansJourLimiteAuPlusTard();
  for (int32_t w = 1; w <= 52; ++w) {
    if (!ADomaine.Contient(w) || !C.DomaineOuCousins().Contient(w)) continue;
    // The counters start from the constraint's own values and gain one per day concerned. From -3,
    // three such days give 0: the allowance is spent and a fourth day is refused.
    int32_t i = C.InitNbreDeJoursHorsLimiteAuPlusTot(), j = C.InitNbreDeJoursHorsLimiteAuPlusTard();
    for (uint32_t d = 0; d < ANbJours; ++d) {
      i += C.Occupation(d, 0).Contient(w);
      j += C.Occupation(d, 1).Contient(w);
    }
    // With both counters negative, one more day still fits on either side.
    if (i < 0 && j < 0) continue;
    for (uint32_t d = 0; d < ANbJours; ++d) {
      const bool p0 = C.Occupation(d, 0).Contient(w), p1 = C.Occupation(d, 1).Contient(w);
      const bool concerne = (i > 0 || (i == 0 && !p0)) || (j > 0 || (j == 0 && !p1));
      if (!concerne || (p0 && p1)) continue;
      // A day already past a limit costs nothing more, so only a side not yet used by this day can
      // forbid the start.
      for (uint32_t t = 0; t + ADuree <= APlacesParJour; ++t)
        if ((i >= 0 && !p0 && t < limTot) || (j >= 0 && !p1 && limTard < t + ADuree))
          r[d * APlacesParJour + t].AjouterSemaine(w);
    }
  }
  return r;
}

}  // namespace tessaron::essai
