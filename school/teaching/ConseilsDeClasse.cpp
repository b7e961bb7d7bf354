/*
 * Converts between the calendar, the timetable grid and session places, which number a session's
 * worked days one after another, DureeParJour places to a day. One function walks the calendar and
 * asks the grid which half-days are free; the others are pure arithmetic on the session fields. A
 * place divided by DureeParJour gives the day, and the remainder the time of day. The two
 * functions that return a place use -1 for one that does not fit.
 */
#include "school/teaching/ConseilsDeClasse.h"

#include <algorithm>
#include <cmath>

#include "school/base/BaseXiSco.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/grading/RequetesSessionsConseil.h"

namespace tessaron {

namespace {

// Both ends are inclusive, so a stretch with AFin one below ADebut is empty and is dropped here;
// callers need not test for it.
void Ajouter(std::vector<TPlagePlaces>& AListe, int64_t ADebut, int64_t AFin) {
  if (ADebut >= 0 && ADebut <= AFin) AListe.push_back({ADebut, AFin});
}

}  // namespace

std::vector<TPlagePlaces> PlagesDemiJoursLibres(TBaseXiSco* ABase, const TypeSessionConseil& s) {
  std::vector<TPlagePlaces> r;
  const TParametresGrille* g = ABase->ParametresGrille();
  const TRequetesSessionsConseil* q = ABase->RequetesSessionsConseil();
  const TRequetesPlaces* LPlaces = ABase->RequetesPlaces();
  const int64_t D = s.DureeParJour, P = s.PlacesParSequence;
  if (D == 0) return r;
  // A, B and R share one unit, so subtracting R gives an offset in the session's day. With D = 24,
  // A = 16, B = 20 and R = 4, day 0 splits into morning [0, 11], lunch [12, 15] and afternoon [16,
  // 23].
  const int64_t A = q->ConvertirPlacesEnPlacesSession(g->GetDebutDemiPension(), P, 0);
  const int64_t B = q->ConvertirPlacesEnPlacesSession(g->GetFinDemiPension(), P, 0);
  const int64_t R = q->ConvertirPlacesEnPlacesSession(s.PlaceRelativeAEdT, P, 0);
  const bool LAvantFinDemiPension = s.PlaceRelativeAEdT < g->GetFinDemiPension();
  // Days outside the year are never worked: the walk stays inside it.
  const TParametresAnnee* a = ABase->ParametresAnnee();
  // The 1e9 limits keep the conversion to an integer defined for extreme dates.
  const int64_t LPremier =
      int64_t(std::floor(std::max({s.DateDebut.Valeur, a->GetPremiereDate().Valeur, -1e9})));
  const int64_t LDernier =
      int64_t(std::floor(std::min({s.DateFin.Valeur, a->GetDerniereDate().Valeur, 1e9})));
  const int64_t LPlacesParJour = g->GetPlacesParJour();
  int64_t k = 0;
  for (int64_t j = LPremier; j <= LDernier; ++j) {
    // k stays put on a day not worked, because such a day takes no session places.
    if (!LPlaces->EstJourTravaille(false, double(j))) continue;
    const int32_t LPremierePlace = LPlaces->PremierePlaceAbsolueDeDate(double(j));
    const bool LMatinLibre = LPlaces->EstPlaceAbsolueEnDemiJourneeLibre(LPremierePlace);
    const bool LApresMidiLibre =
        LPlacesParJour > 0 &&
        LPlaces->EstPlaceAbsolueEnDemiJourneeLibre(LPremierePlace + int32_t(LPlacesParJour - 1));
    bool LDejeuner = false;
    if (LMatinLibre && LAvantFinDemiPension) {
      if (A < D + R) {
        if (R < A) Ajouter(r, k * D, k * D + A - R - 1);
        LDejeuner = true;
      } else {
        // The session's day ends before lunch begins, so the free morning covers it whole.
        Ajouter(r, k * D, (k + 1) * D - 1);
      }
    }
    if (LApresMidiLibre && A < D + R) {
      int64_t LDebut = k * D;
      if (LAvantFinDemiPension) {
        LDebut = k * D + B - R;
        LDejeuner = true;
      }
      Ajouter(r, LDebut, (k + 1) * D - 1);
    }
    // Added once even when both half-days are free, and cut to the session's day at either end.
    if (LDejeuner)
      Ajouter(r, std::max<int64_t>(0, A - R) + k * D, std::min((k + 1) * D - 1, k * D + B - R - 1));
    ++k;
  }
  std::sort(r.begin(), r.end(),
            [](const TPlagePlaces& a, const TPlagePlaces& b) { return a.Debut < b.Debut; });
  return r;
}

int64_t DeplacerPlace(uint32_t APlace, int64_t ADebut, int64_t AFin, const TypeSessionConseil& s) {
  const int64_t D = s.DureeParJour;
  // A shift of more days than any session holds leaves no day.
  constexpr int64_t KJoursMax = int64_t(1) << 24;
  if (ADebut > KJoursMax || ADebut < -KJoursMax || AFin > KJoursMax || AFin < -KJoursMax) return -1;
  // With D = 20 and 100 places, moving the first day by 1 turns place 25 into 5 of 80; place 15
  // becomes -5 and is refused.
  const int64_t LPlace = int64_t(APlace) - ADebut * D;
  const int64_t LPlaces = int64_t(s.PlacesDansSession) + (AFin - ADebut) * D;
  if (LPlace < 0 || LPlace >= LPlaces) return -1;
  return LPlace;
}

uint32_t DureeDansSession(uint32_t ADuree, const TypeSessionConseil& ASource,
                          const TypeSessionConseil& ACible) {
  // Multiplying first keeps precision: 3 places at 4 per sequence become 3 * 2 / 4 = 1 at 2 per
  // sequence.
  int64_t d = ASource.PlacesParSequence == 0
                  ? 0
                  : int64_t(ADuree) * ACible.PlacesParSequence / ASource.PlacesParSequence;
  if (d == 0) d = ACible.DureeParDefaut;
  return uint32_t(std::min<int64_t>(d, ACible.DureeParJour));
}

int64_t PlaceDansSession(uint32_t APlace, uint32_t ADuree, const TypeSessionConseil& ASource,
                         const TypeSessionConseil& ACible) {
  if (ASource.DureeParJour == 0 || ASource.PlacesParSequence == 0) return -1;
  const int64_t LJour = int64_t(APlace) / ASource.DureeParJour;
  // ADuree is already in target places. From 40 places a day at 4 per sequence to 20 at 2, place
  // 50 is day 1, offset 10 * 2 / 4 = 5, hence 25.
  const int64_t LDansJour =
      int64_t(APlace) % ASource.DureeParJour * ACible.PlacesParSequence / ASource.PlacesParSequence;
  if (LDansJour + ADuree > int64_t(ACible.DureeParJour)) return -1;
  const int64_t LPlace = LJour * ACible.DureeParJour + LDansJour;
  if (LPlace + ADuree > int64_t(ACible.PlacesDansSession)) return -1;
  return LPlace;
}

}  // namespace tessaron
