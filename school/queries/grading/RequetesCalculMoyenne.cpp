/*
 * Computes averages and mean deviations from seven parallel arrays of grades, which AjouterNote
 * fills and CalculerMoyenne and CalculerEcarts read. CalculerMoyenne settles the empty,
 * single-grade, codes-only and coefficient-free cases itself and hands the rest to
 * MoyenneAvecCoefficients. That method copies the selected grades into FTravail, weights the best
 * and the worst, adds the bonus grades and divides the points by the scales or the coefficients.
 * FTravail is shared by successive calls and must be emptied before each build, so one query
 * object cannot run two averages at once.
 */
#include "school/queries/grading/RequetesCalculMoyenne.h"

#include <algorithm>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/model/settings/ParametresNotation.h"

namespace tessaron {

using namespace note;

namespace {

// A coefficient of 1: the high byte holds whole units and the low byte hundredths, so 1.50 is
// 0x0132.
constexpr uint16_t KCoefficientUn = 0x0100;
// The largest count NombreTotalNotes can hold; one more would wrap it to 0.
constexpr uint32_t KNombreMaxNotesTableau = std::numeric_limits<uint16_t>::max();

// The length of the shortest of the seven arrays.
size_t CapaciteTableaux(const TypeTableauDeNotes& t) {
  return std::min({t.FTableNotes.size(), t.FTableCoefficients.size(), t.FTableBaremes.size(),
                   t.FTableFacultatifsBonus.size(), t.FTableFacultatifsNotes.size(),
                   t.FTableSiSuperieuresA10.size(), t.FTableRamenerSur20.size()});
}

// The grades held, never beyond one of the seven arrays.
uint16_t NombreLisible(const TypeTableauDeNotes& t) {
  return uint16_t(std::min(size_t(t.NombreTotalNotes), CapaciteTableaux(t)));
}

// Half of 20 is 10. The tests against it are strict, so a grade of exactly 10 on 20 is not above
// half.
uint16_t DemiBareme(uint16_t ABareme) {
  return uint16_t(DiviserNoteParEntier(ABareme, 2));
}

// A x B for a long quantity A (a coefficient given an extra weight), as
// MultiplierQuantites gives it below 256.
uint32_t MultiplierQuantiteLongue(uint32_t A, uint16_t B) {
  // The units are taken with a shift instead of a 16-bit conversion, so they may pass 255: a
  // coefficient of 200 with a weight of 2 gives 400. The low byte is hundredths, hence the
  // division by 100.
  const double a = double(A >> 8) + double(A & 0xFF) / 100;
  return ReelEnQuantiteLongue(a * QuantiteEnReel(B));
}

// A grade of a work array is counted as a bonus one only beside ordinary or
// optional grades.
bool CompteeEnBonus(const TRequetesCPCalculMoyenne::TTableauTravail& ATableau,
                    const TRequetesCPCalculMoyenne::TNoteTravail& ANote) {
  return ANote.Bonus && (ATableau.NombreNotes != 0 || ATableau.NombreNotesFacultativesNotes != 0);
}

// The numerator of the average: each grade times its coefficient, brought to ABareme first when it
// asks for it. Codes add nothing. A grade of 8 on 10 with coefficient 2 and RamenerSur20 adds 8 x
// 2 x 20 / 10 = 32 points.
uint32_t SommePoints(const TRequetesCPCalculMoyenne::TTableauTravail& ATableau, uint16_t ABareme) {
  uint32_t LSomme = 0;
  for (const auto& n : ATableau.Notes) {
    if (!EstUneNote(n.Note)) continue;
    uint32_t v = n.Note;
    if (CompteeEnBonus(ATableau, n)) {
      // A bonus grade brings only its points above half: 14 on 20 adds 4 times its coefficient,
      // and 10 or less adds nothing. SommeBaremes and SommeCoefficients leave it out of the
      // divisor, so it can raise the average but never lower it.
      const uint16_t LDemi = DemiBareme(n.Bareme);
      if (n.Note <= LDemi) continue;
      v = EcartNotes(n.Note, LDemi);
    }
    // Coefficients of 1 or more are applied before the change of scale and smaller ones after it.
    // The values are fixed-point, so another order can change the last hundredth.
    if (n.Coefficient >= KCoefficientUn) v = MultiplierNotes(v, n.Coefficient);
    if (n.RamenerSur20) v = DiviserNotes(MultiplierNotes(v, ABareme), n.Bareme);
    if (n.Coefficient < KCoefficientUn) v = MultiplierNotes(v, n.Coefficient);
    LSomme = AjouterNotes(LSomme, v);
  }
  return LSomme;
}

// The divisor when scales differ: coefficient times scale, with the same choice of scale as
// SommePoints so that both sums match. For 8 on 10 and 15 on 20, each with coefficient 1, the
// divisor is 30 for 23 points, giving 15.33 on 20. If the first has RamenerSur20, it is 40 for 31
// points, giving 15.50.
uint32_t SommeBaremes(const TRequetesCPCalculMoyenne::TTableauTravail& ATableau, uint16_t ABareme) {
  uint32_t LSomme = 0;
  for (const auto& n : ATableau.Notes)
    if (EstUneNote(n.Note) && !CompteeEnBonus(ATableau, n))
      LSomme = AjouterNotes(
          LSomme, MultiplierQuantiteLongue(n.Coefficient, n.RamenerSur20 ? ABareme : n.Bareme));
  return LSomme;
}

// The divisor when all grades are on the reference scale. It must skip the same grades as
// SommePoints does, or points and weights would no longer belong together.
uint32_t SommeCoefficients(const TRequetesCPCalculMoyenne::TTableauTravail& ATableau) {
  uint32_t LSomme = 0;
  for (const auto& n : ATableau.Notes)
    if (EstUneNote(n.Note) && !CompteeEnBonus(ATableau, n))
      LSomme = AjouterNotes(LSomme, n.Coefficient);
  return LSomme;
}

// Rounding, then the cap at the reference scale; codes are left as they are.
uint16_t ArrondirEtPlafonner(uint32_t AMoyenne, TypeArrondi AArrondi, uint16_t ABareme) {
  uint16_t m = uint16_t(AMoyenne);
  // Codes lie above 0xFFE0 and would be larger than any scale, so they leave before the rounding
  // and the cap. The cap matters with bonus grades: 19 and a bonus of 14 on 20 give 19 + 4 = 23,
  // returned as 20.
  if (m > 0xFFE0) return m;
  ArrondirNote(m, AArrondi);
  return m > ABareme ? ABareme : m;
}

// G brought to the reference scale from its own.
uint32_t RameneeAuBareme(uint16_t ANote, uint16_t ABaremeNote, uint16_t ABareme) {
  // Multiplies before dividing: 8 on 10 becomes 8 x 20 / 10 = 16.
  return DiviserNotes(MultiplierQuantites(ANote, ABareme), ABaremeNote);
}

// Codes only: a run of one code (0xFFFF and 0xFFFE aside) gives that code,
// two different codes give 0xFFFE.
uint16_t CodeCommun(const TypeTableauDeNotes& ATableau) {
  uint16_t r = KNoteSansValeur;
  for (uint16_t i = 0, n = NombreLisible(ATableau); i < n; ++i) {
    const uint16_t g = ATableau.FTableNotes[i];
    if (g == KNoteSansValeur || g == r) continue;
    // KNoteVide gives way to a real code on either side of it, so an empty grade followed by a
    // code gives the code; only a second, different real code ends the search.
    if (r == KNoteVide || r == KNoteSansValeur) {
      r = g;
    } else if (g != KNoteVide) {
      return KNoteSansValeur;
    }
  }
  return r;
}

}  // namespace

void TRequetesCPCalculMoyenne::AjouterNote(uint16_t ANote, uint16_t ACoefficient,
                                           TypeTableauDeNotes& ATableau, bool ARamenerSur20,
                                           uint16_t ABareme, bool ASiSuperieureA10,
                                           bool AFacultatifBonus, bool AFacultatifNote) {
  const uint16_t n = ATableau.NombreTotalNotes;
  // Tested before anything is written, so that the array is unchanged when the exception leaves.
  if (n >= KNombreMaxNotesTableau)
    throw ERangeError(
        Format(Charger(RS_TropDeNotesDansLeTableau), {int32_t(KNombreMaxNotesTableau)}));
  // Growth is also triggered when one of the seven arrays is shorter than NombreMaxNotes says,
  // since all seven are written at index n below. A full array of 5 grows to 10, and near the
  // limit the size stops at 65,535.
  if (n >= ATableau.NombreMaxNotes || n >= CapaciteTableaux(ATableau))
    ATableau.SetNombreMaxNotes(uint16_t(std::min<uint32_t>(
        std::max<uint32_t>(ATableau.NombreMaxNotes, n + 5u), KNombreMaxNotesTableau)));
  const bool LValeur = EstUneNote(ANote);
  // Only values enter the three counters by kind, and CalculerMoyenne chooses its case from these.
  // Codes count in NombreTotalNotes alone, which is how a codes-only array is recognised.
  if (LValeur) {
    if (AFacultatifBonus) ++ATableau.NombreNotesFacultativesBonus;
    if (AFacultatifNote) ++ATableau.NombreNotesFacultativesNotes;
    if (!AFacultatifBonus && !AFacultatifNote) ++ATableau.NombreNotes;
  }
  ATableau.FTableNotes[n] = ANote;
  ATableau.FTableCoefficients[n] = LValeur ? ACoefficient : 0;
  ATableau.FTableBaremes[n] = ABareme;
  ATableau.FTableFacultatifsBonus[n] = AFacultatifBonus;
  ATableau.FTableFacultatifsNotes[n] = AFacultatifNote;
  ATableau.FTableSiSuperieuresA10[n] = ASiSuperieureA10;
  ATableau.FTableRamenerSur20[n] = ARamenerSur20;
  // Codes count here too. One entry on another scale is enough to make CalculerMoyenne divide by
  // scales instead of coefficients for the whole array.
  if (ABareme != BaremeReference()) ++ATableau.NombreNotesSurBaremeAutreQue20;
  ATableau.NombreTotalNotes = uint16_t(n + 1);
}

// Keeps the work array's counters in step with its grades. CompteeEnBonus and the weighting of the
// extremes read these counters, so grades must enter FTravail through here. A code is kept with
// coefficient 0.
void TRequetesCPCalculMoyenne::AjouterNoteTravail(const TNoteTravail& ANote, uint16_t ABareme) {
  TNoteTravail n = ANote;
  if (EstUneNote(n.Note)) {
    if (n.Facultative) ++FTravail.NombreNotesFacultativesNotes;
    if (!n.Bonus && !n.Facultative) ++FTravail.NombreNotes;
  } else {
    n.Coefficient = 0;
  }
  if (n.Bareme != ABareme) ++FTravail.NombreNotesSurBaremeAutreQue20;
  FTravail.Notes.push_back(n);
}

void TRequetesCPCalculMoyenne::CopierNotes(const TypeTableauDeNotes& ASource, bool ASiSuperieureA10,
                                           bool ABonus, bool AFacultatives, bool AOrdinaires,
                                           bool ATout, uint16_t ABareme) {
  for (uint16_t i = 0, LNombre = NombreLisible(ASource); i < LNombre; ++i) {
    const TNoteTravail n{ASource.FTableNotes[i],
                         ASource.FTableBaremes[i],
                         ASource.FTableCoefficients[i],
                         ASource.FTableFacultatifsBonus[i],
                         ASource.FTableFacultatifsNotes[i],
                         ASource.FTableSiSuperieuresA10[i],
                         ASource.FTableRamenerSur20[i]};
    const auto AuDessusDeLaMoitie = [&n] { return n.Note > DemiBareme(n.Bareme); };
    // A bonus grade at or below half is dropped here already. ATout takes everything, whatever the
    // kind.
    bool LRetenue = ATout || (AOrdinaires && !n.Facultative && !n.Bonus) ||
                    (AFacultatives && n.Facultative) || (ABonus && n.Bonus && AuDessusDeLaMoitie());
    // Applies only to grades flagged SiSuperieureA10: a flagged 9 on 20 is left out and an
    // unflagged one stays. A code compares above half and passes, but the sums skip it.
    if (LRetenue && ASiSuperieureA10 && n.SiSuperieureA10) LRetenue = AuDessusDeLaMoitie();
    if (LRetenue) AjouterNoteTravail(n, ABareme);
  }
}

// With ARapport the points are divided by the weighted scales and brought back to ABareme;
// otherwise they are divided by the coefficients. Both read FTravail as it stands, so the extreme
// weights must already be applied.
uint32_t TRequetesCPCalculMoyenne::MoyenneTravail(bool ARapport, uint16_t ABareme) const {
  if (ARapport)
    return DiviserNotes(MultiplierNotes(SommePoints(FTravail, ABareme), ABareme),
                        SommeBaremes(FTravail, ABareme));
  return DiviserNotes(SommePoints(FTravail, ABareme), SommeCoefficients(FTravail));
}

// The coefficient of the best grade times H, that of the worst times L, the
// products kept whole. Keys are grade / scale when some grade is on another
// scale; equal keys go to the larger coefficient, then to the first.
void TRequetesCPCalculMoyenne::AppliquerCoefficientsNotesExtremes(uint16_t ACoefficientNoteBasse,
                                                                  uint16_t ACoefficientNoteHaute) {
  if (FTravail.NombreNotes == 0) return;
  const bool LRapport = FTravail.NombreNotesSurBaremeAutreQue20 != 0;
  // The starting keys are the opposite ends of the range. A grade of 0 becomes the best only with
  // a coefficient above 0, so either pointer can stay null and is tested before use.
  uint32_t LCleHaute = 0, LCleBasse = KNoteVide, LCoefHaut = 0, LCoefBas = 0;
  TNoteTravail* LHaute = nullptr;
  TNoteTravail* LBasse = nullptr;
  for (auto& n : FTravail.Notes) {
    if (!EstUneNote(n.Note) || CompteeEnBonus(FTravail, n)) continue;
    // On mixed scales raw grades cannot be compared: 8 on 10 (0.80) ranks above 15 on 20 (0.75).
    const uint32_t k = LRapport ? DiviserNotes(n.Note, n.Bareme) : n.Note;
    if (k > LCleHaute || (k == LCleHaute && n.Coefficient > LCoefHaut)) {
      LHaute = &n;
      LCleHaute = k;
      LCoefHaut = n.Coefficient;
    }
    if (k < LCleBasse || (k == LCleBasse && n.Coefficient > LCoefBas)) {
      LBasse = &n;
      LCleBasse = k;
      LCoefBas = n.Coefficient;
    }
  }
  // One grade may be both best and worst and then takes both weights in turn: coefficient 1 with
  // weights 2 and 0.50 ends at 1. A weight of 0 on the worst removes it: 6, 12 and 15 then average
  // 13.50. The pointers lead into Notes, so nothing may be appended before this point.
  if (ACoefficientNoteHaute != KCoefficientUn && LHaute)
    LHaute->Coefficient = MultiplierQuantiteLongue(LHaute->Coefficient, ACoefficientNoteHaute);
  if (ACoefficientNoteBasse != KCoefficientUn && LBasse)
    LBasse->Coefficient = MultiplierQuantiteLongue(LBasse->Coefficient, ACoefficientNoteBasse);
}

uint16_t TRequetesCPCalculMoyenne::MoyenneAvecCoefficients(const TypeTableauDeNotes& ATableau,
                                                           bool ARapport, uint16_t ABareme,
                                                           uint16_t ACoefficientNoteBasse,
                                                           uint16_t ACoefficientNoteHaute) {
  const auto Recommencer = [this] {
    FTravail.Notes.clear();
    FTravail.NombreNotes = FTravail.NombreNotesFacultativesNotes =
        FTravail.NombreNotesSurBaremeAutreQue20 = 0;
  };
  // Bonus grades are appended after the extremes are weighted, so they can be neither the best nor
  // the worst. If the above-half rule has left no ordinary or optional grade in FTravail, they
  // count as ordinary ones, whole.
  const auto AjouterBonus = [&] {
    if (ATableau.NombreNotesFacultativesBonus != 0)
      CopierNotes(ATableau, true, true, false, false, false, ABareme);
  };
  // Reserving for the full source avoids reallocation while copying, and clearing keeps the
  // capacity for later calls.
  FTravail.Notes.reserve(ATableau.NombreTotalNotes);
  Recommencer();
  if (ATableau.NombreNotes != 0) {
    CopierNotes(ATableau, true, false, false, true, false, ABareme);
    AppliquerCoefficientsNotesExtremes(ACoefficientNoteBasse, ACoefficientNoteHaute);
    AjouterBonus();
    // The average without optional grades, which is the bar each of them has to pass. It is final
    // when there are none.
    const uint32_t m = MoyenneTravail(ARapport, ABareme);
    if (ATableau.NombreNotesFacultativesNotes == 0) return uint16_t(m);
    // The optional grades that pass their above-half flag and raise m.
    Recommencer();
    CopierNotes(ATableau, true, false, false, true, false, ABareme);
    const uint16_t LDemiReference = DemiBareme(ABareme);
    for (uint16_t i = 0, LNombre = NombreLisible(ATableau); i < LNombre; ++i) {
      const uint16_t g = ATableau.FTableNotes[i];
      if (!ATableau.FTableFacultatifsNotes[i] || !EstUneNote(g)) continue;
      const uint16_t LBaremeNote = ATableau.FTableBaremes[i];
      if (ATableau.FTableSiSuperieuresA10[i] &&
          g <= (ARapport ? DemiBareme(LBaremeNote) : LDemiReference))
        continue;
      const uint32_t LComparee = ARapport ? RameneeAuBareme(g, LBaremeNote, ABareme) : g;
      // Each optional grade is compared with m, not with a running average. Ordinary 10 and 12
      // give m = 11: optional 14 is kept and 9 dropped, and 11.50 would be kept even after 14.
      // When m is a code there is no bar and the grade is taken.
      if (EstUneNote(uint16_t(m)) && LComparee <= m) continue;
      TNoteTravail n{g,
                     LBaremeNote,
                     ATableau.FTableCoefficients[i],
                     ATableau.FTableFacultatifsBonus[i],
                     true,
                     ATableau.FTableSiSuperieuresA10[i],
                     ATableau.FTableRamenerSur20[i]};
      if (!ARapport) {
        n.Bareme = ABareme;
        n.RamenerSur20 = false;
      }
      AjouterNoteTravail(n, ABareme);
    }
    // The weights are applied afresh because an optional grade may now be the best or the worst.
    AppliquerCoefficientsNotesExtremes(ACoefficientNoteBasse, ACoefficientNoteHaute);
    AjouterBonus();
    return uint16_t(MoyenneTravail(ARapport, ABareme));
  }
  // Without ordinary grades there is no average to compare with, so the optional ones count as
  // they are, subject to the above-half flag, and the extreme weights are not used.
  if (ATableau.NombreNotesFacultativesNotes != 0) {
    CopierNotes(ATableau, true, false, true, false, false, ABareme);
    AjouterBonus();
    return uint16_t(MoyenneTravail(ARapport, ABareme));
  }
  // Bonus grades only: they count as ordinary ones, whole.
  CopierNotes(ATableau, false, false, false, false, true, ABareme);
  return uint16_t(MoyenneTravail(ARapport, ABareme));
}

uint16_t TRequetesCPCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ATableau,
                                                   bool AAvecCoefficients, TypeArrondi AArrondi,
                                                   uint16_t ACoefficientNoteBasse,
                                                   uint16_t ACoefficientNoteHaute) {
  const uint16_t R = BaremeReference();
  const bool LRapport = ATableau.NombreNotesSurBaremeAutreQue20 != 0;
  const uint16_t LTotal = NombreLisible(ATableau);
  if (LTotal == 0) return KNoteSansValeur;
  // A single grade needs no division: it is brought to the reference scale and its coefficient is
  // not read. Without coefficients it returns unrounded; with them, a flagged grade at or below
  // half gives KNoteSansValeur.
  if (LTotal == 1) {
    const uint16_t g = ATableau.FTableNotes[0], LBareme = ATableau.FTableBaremes[0];
    const uint32_t LRamenee = LRapport && EstUneNote(g) ? RameneeAuBareme(g, LBareme, R) : g;
    if (!AAvecCoefficients) return uint16_t(LRamenee);
    if (ATableau.FTableSiSuperieuresA10[0] && g <= DemiBareme(LRapport ? LBareme : R))
      return KNoteSansValeur;
    return ArrondirEtPlafonner(LRamenee, AArrondi, R);
  }
  const uint32_t LValeurs = uint32_t(ATableau.NombreNotes) + ATableau.NombreNotesFacultativesNotes +
                            ATableau.NombreNotesFacultativesBonus;
  if (LValeurs == 0) return CodeCommun(ATableau);
  // The plain average ignores coefficients, kinds and flags, and is neither rounded nor capped. On
  // mixed scales, 8 on 10 and 15 on 20 give 23 x 20 / 30 = 15.33.
  if (!AAvecCoefficients) {
    uint32_t LPoints = 0, LBaremes = 0;
    for (uint16_t i = 0; i < LTotal; ++i)
      if (EstUneNote(ATableau.FTableNotes[i])) {
        LPoints = AjouterNotes(LPoints, ATableau.FTableNotes[i]);
        LBaremes = AjouterNotes(LBaremes, ATableau.FTableBaremes[i]);
      }
    if (!LRapport)
      return uint16_t(
          DiviserNoteParEntier(LPoints, uint16_t(std::min<uint32_t>(LValeurs, 0xFFFF))));
    return uint16_t(DiviserNotes(MultiplierNotes(LPoints, R), LBaremes));
  }
  return ArrondirEtPlafonner(
      MoyenneAvecCoefficients(ATableau, LRapport, R, ACoefficientNoteBasse, ACoefficientNoteHaute),
      AArrondi, R);
}

// Averages the distances on each side separately, without coefficients. For 8, 10 and 15 around an
// average of 11, the lower deviation is (3 + 1) / 2 = 2 and the upper one is 4. Grades equal to
// the average count on neither side, and a side without grades stays 0.
void TRequetesCPCalculMoyenne::CalculerEcarts(const TypeTableauDeNotes& ATableau,
                                              uint16_t& AEcartSup, TypeArrondi AArrondi,
                                              uint16_t AMoyenne, uint16_t& AEcartInf) {
  AEcartSup = 0;
  AEcartInf = 0;
  const uint16_t LNombre = NombreLisible(ATableau);
  if (!EstUneNote(AMoyenne) || LNombre == 0 || ATableau.NombreNotes == 0) return;
  uint32_t LSommeSup = 0, LSommeInf = 0;
  uint16_t LNombreSup = 0, LNombreInf = 0;
  for (uint16_t i = 0; i < LNombre; ++i) {
    const uint16_t g = ATableau.FTableNotes[i];
    if (!EstUneNote(g) || g == AMoyenne) continue;
    if (g > AMoyenne) {
      LSommeSup = AjouterNotes(LSommeSup, EcartNotes(g, AMoyenne));
      ++LNombreSup;
    } else {
      LSommeInf = AjouterNotes(LSommeInf, EcartNotes(g, AMoyenne));
      ++LNombreInf;
    }
  }
  if (LNombreSup != 0) AEcartSup = uint16_t(DiviserNoteParEntier(LSommeSup, LNombreSup));
  if (LNombreInf != 0) AEcartInf = uint16_t(DiviserNoteParEntier(LSommeInf, LNombreInf));
  ArrondirNote(AEcartSup, AArrondi);
  ArrondirNote(AEcartInf, AArrondi);
}

// Read from the parameters at each call. AjouterNote compares scales with it when a grade is
// added, so an array should be filled and averaged under the same reference scale.
uint16_t TRequetesCalculMoyenne::BaremeReference() {
  return uint16_t(FParametres->GetBaremeServiceNotation());
}

}  // namespace tessaron
