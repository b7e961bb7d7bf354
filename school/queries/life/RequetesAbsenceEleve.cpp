// The pupils' absences query object.
#include "school/queries/life/RequetesAbsenceEleve.h"

#include <algorithm>
#include <cmath>

#include "school/model/life/ValeurCommuneEleves.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesDispense.h"
#include "school/queries/life/RequetesStage.h"
#include "school/queries/life/SourceCoursDEleve.h"

namespace tessaron {

namespace {

// Turns one absence, held as a range of absolute places, into half-day counts, dates and
// comparisons with other absences. The two counters look the absence up, close an open end through
// GetPlaceFinEffective, clamp the range to the school year, then walk it day by day with a
// TDecompte built for that call. Tester tells for each worked day which half-days may count; the
// raw count adds one per half-day touched, while the computed one sums absent places and deducts
// exempted ones. CalculerSurGrille picks one of them from the settings and gives both in
// hundredths of a half-day.
TypeCausesAnnulationCours ToutesCausesAbsenceEleve() {
  TypeCausesAnnulationCours r;
  for (int32_t c = cacAbsence; c <= cacMalveroSuperposition; ++c)
    r.Inclure(TypeCauseAnnulationCours(c));
  return r;
}

// Whether each half-day of a day may count.
struct TDemiJourneesAbsenceEleve {
  // Both start false, so assigning {} rules out the whole day, as Tester does for an internship.
  bool Matin = false;
  bool ApresMidi = false;
};

}  // namespace

// One count of one absence: the grid's sizes, the pupil, and the day walks
// over the school year (no day outside it is worked, so the walks never
// leave it).
class TRequetesAbsenceEleve::TDecompte {
 public:
  // Grille and Annee are dereferenced here, so callers test them for null before building one.
  // ACibles is kept by reference and must outlive the count. The half-day place is capped at the
  // day's size so the afternoon's size cannot be negative: with 10 places and a setting of 12, the
  // morning has 10 places and the afternoon 0.
  TDecompte(const TCiblesRequetesAbsenceEleve& ACibles, uint32_t AEleve)
      : F(ACibles),
        FEleve(AEleve),
        FPPJ(ACibles.Grille->Derivees().PlacesParJour),
        FPDJA(std::min<int64_t>(ACibles.Grille->GetPlaceDemiJourneeAbsence(), FPPJ)),
        FPremierJour(Jour(ACibles.Annee->GetPremiereDate())),
        FDernierJour(Jour(ACibles.Annee->GetDerniereDate())) {}

  // To be checked before any walk: it excludes a zero day size, by which CoursDuJour takes
  // remainders, and a year whose end precedes its start.
  bool Valide() const { return FPPJ > 0 && FPremierJour <= FDernierJour; }
  int64_t PPJ() const { return FPPJ; }
  int64_t PDJA() const { return FPDJA; }
  static int64_t Jour(TDateTime ADate) { return static_cast<int64_t>(std::floor(ADate.Valeur)); }
  int64_t JourDePlace(int64_t APlace) const {
    return Jour(F.Places->DateDePlaceAbsolue(static_cast<int32_t>(APlace)));
  }
  int64_t PremierePlace(int64_t AJour) const {
    return F.Places->PremierePlaceAbsolueDeDate(TDateTime(static_cast<double>(AJour)));
  }
  bool EstOuvre(int64_t AJour) const {
    return AJour >= FPremierJour && AJour <= FDernierJour &&
           F.Places->EstJourTravaille(true, TDateTime(static_cast<double>(AJour)));
  }
  // The places of the year: [first place of its first day, last place of
  // its last day].
  int64_t PremierePlaceAnnee() const { return PremierePlace(FPremierJour); }
  int64_t DernierePlaceAnnee() const { return PremierePlace(FDernierJour) + FPPJ - 1; }

  // The half-days of a worked day that may count.
  TDemiJourneesAbsenceEleve Tester(int64_t AJour) const {
    const TDateTime d(static_cast<double>(AJour));
    const bool LMatinLibre = !F.Places->EstDemiJourneeTravaillee(TypeDemiJournee::Matin, false, d);
    const bool LApresMidiLibre =
        !F.Places->EstDemiJourneeTravaillee(TypeDemiJournee::ApresMidi, false, d);
    // Without the setting both half-days start as countable and the pupil's courses are not
    // consulted.
    bool CM = true, CA = true;
    if (F.ParametresAbsence && F.ParametresAbsence->GetPriseEnCompteCoursCalculDansDJ())
      CoursDuJour(AJour, CM, CA);
    TDemiJourneesAbsenceEleve r;
    // A free half-day is dropped only when the other half is worked. With a free morning and a
    // worked afternoon, Matin is false; when both halves are free, this test drops neither and CM
    // and CA decide.
    r.Matin = CM && !(LMatinLibre && !LApresMidiLibre);
    r.ApresMidi = CA && !(LApresMidiLibre && !LMatinLibre);
    if (F.ParametresAbsence && !F.ParametresAbsence->PrendreEnCompteAbsencesEnStage() && F.Stages &&
        F.Stages->EleveEstEnStage(FEleve, d))
      r = {};
    return r;
  }

 private:
  // Whether the pupil has a course he is not exempted from in the morning,
  // in the afternoon of the day.
  void CoursDuJour(int64_t AJour, bool& CM, bool& CA) const {
    // Cleared before the null test, so with no course source neither half-day counts.
    CM = CA = false;
    if (!F.CoursDEleve || !F.Cours) return;
    const int64_t p = PremierePlace(AJour);
    TypeCoursEtDomaines LCours;
    F.CoursDEleve->CoursDEleveEntrePlaces(
        FEleve, static_cast<int32_t>(p), static_cast<int32_t>(p + FPPJ - 1),
        TypeStatutsCours{
            TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
            TypeStatutCours::EnseignementPermanence, TypeStatutCours::EnseignementHistorique},
        ToutesCausesAbsenceEleve(), TypeModeGAEV::mgTous, LCours);
    const TDateTime d(static_cast<double>(AJour));
    for (const auto& [c, w] : LCours) {
      if (F.Dispenses && F.Dispenses->EstDispense(FEleve, c, d)) continue;
      const TypeCours* r = F.Cours->TrouverArticle(c);
      if (!r) continue;
      const int64_t LPlace = F.Cours->PlaceReelleDuCours(c);
      // The remainder is the place within the day. With 10 places a day and FPDJA 5, a course at
      // place 23 starts at 3, in the morning; lasting 3 places, it ends at 25, remainder 5, so it
      // marks the afternoon too.
      if (LPlace % FPPJ >= FPDJA) {
        CA = true;
      } else {
        CM = true;
        if ((LPlace + r->Duree - 1) % FPPJ >= FPDJA) CA = true;
      }
      if (CM && CA) return;
    }
  }

  const TCiblesRequetesAbsenceEleve& F;
  uint32_t FEleve;
  int64_t FPPJ;
  int64_t FPDJA;
  int64_t FPremierJour;
  int64_t FDernierJour;
};

// --- Ends and dates.

uint32_t TRequetesAbsenceEleve::GetPlaceFinEffective(uint32_t ANumero) {
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  return r ? GetPlaceFinEffective(*r) : 0;
}

uint32_t TRequetesAbsenceEleve::GetPlaceFinEffective(const TypeAbsenceEleve& AAbsence) {
  if (AAbsence.PlaceFin != CPlaceFinAbsenceOuverte) return AAbsence.PlaceFin;
  if (!F.Places || !F.Grille || !F.Annee) return 0;
  const TDecompte d(F, AAbsence.NumeroEleve);
  if (!d.Valide()) return 0;
  // The clock's place is capped at the year's last place, then moved back over unworked days. With
  // 10 places a day, place 65 on an unworked day becomes 59, the day before's last place, then 49
  // if that day is unworked too. Taking at most p - 1 makes each step go down, so the loop ends;
  // reaching 0 or less answers 0.
  int64_t p = std::min<int64_t>(F.Places->PlaceAbsolueDeDateHeure(HeureCouranteModele()),
                                d.DernierePlaceAnnee());
  // A day that is not worked is left whole, back to the last place of the
  // day before.
  while (p > 0 && !d.EstOuvre(d.JourDePlace(p)))
    p = std::min(p - 1, d.PremierePlace(d.JourDePlace(p)) - 1);
  return p > 0 ? static_cast<uint32_t>(p) : 0;
}

TDateTime TRequetesAbsenceEleve::GetDateHeureDebut(uint32_t ANumero) {
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  return r ? GetDateHeureDebut(*r) : TDateTime(0);
}
TDateTime TRequetesAbsenceEleve::GetDateHeureDebut(const TypeAbsenceEleve& AAbsence) {
  if (!F.Places) return TDateTime(0);
  return F.Places->DateHeureDePlaceAbsolue(static_cast<int32_t>(AAbsence.PlaceDebut), false);
}
TDateTime TRequetesAbsenceEleve::GetDateHeureFin(uint32_t ANumero) {
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  return r ? GetDateHeureFin(*r) : TDateTime(0);
}
TDateTime TRequetesAbsenceEleve::GetDateHeureFin(const TypeAbsenceEleve& AAbsence) {
  if (!F.Places) return TDateTime(0);
  // For an open absence the result follows the model's clock, so it can change between calls.
  return F.Places->DateHeureDePlaceAbsolue(static_cast<int32_t>(GetPlaceFinEffective(AAbsence)),
                                           false);
}

bool TRequetesAbsenceEleve::EstSurUnJour(uint32_t ANumero) {
  // Flooring drops the time of day: 100.35 and 100.70 are the same day.
  return std::floor(GetDateHeureDebut(ANumero).Valeur) ==
         std::floor(GetDateHeureFin(ANumero).Valeur);
}

// --- Counts.

int32_t TRequetesAbsenceEleve::CompterDemiJourneesBrutes(uint32_t ANumero) {
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  if (!r || !F.Places || !F.Grille || !F.Annee) return 0;
  const TDecompte d(F, r->NumeroEleve);
  if (!d.Valide()) return 0;
  // Places outside the year lie on days that are not worked.
  const int64_t s = std::max<int64_t>(r->PlaceDebut, d.PremierePlaceAnnee());
  const int64_t e = std::min<int64_t>(GetPlaceFinEffective(*r), d.DernierePlaceAnnee());
  if (s > e) return 0;
  // fin is exclusive, the place after the last absent one, whereas e is inclusive.
  int64_t deb = s, fin = e + 1;
  int64_t dDeb = d.JourDePlace(deb), dFin = d.JourDePlace(e);
  if (!d.EstOuvre(dFin)) {
    while (dFin >= dDeb && !d.EstOuvre(dFin)) --dFin;
    if (dFin < dDeb) return 0;
    fin = d.PremierePlace(dFin) + d.PPJ();
  }
  // dFin is a worked day by now, so this forward search stops there at the latest.
  if (!d.EstOuvre(dDeb)) {
    while (dDeb < dFin && !d.EstOuvre(dDeb)) ++dDeb;
    deb = d.PremierePlace(dDeb);
  }
  int32_t n = 0;
  for (int64_t j = dDeb; j <= dFin; ++j) {
    if (!d.EstOuvre(j)) continue;
    const int64_t p = d.PremierePlace(j);
    const int64_t LDebut = j == dDeb ? deb : p;
    const int64_t LFin = j == dFin ? fin : p + d.PPJ();
    const TDemiJourneesAbsenceEleve t = d.Tester(j);
    // Days between the ends count from their first place to their last. With 10 places a day, PDJA
    // 5 and an absence from 3 to 12, the first day gives a morning (3 < 5) and an afternoon (5 <
    // 10); the second gives only a morning, as 15 < 13 fails. The count is 3.
    if (t.Matin && LDebut < p + d.PDJA()) ++n;
    if (t.ApresMidi && p + d.PDJA() < LFin) ++n;
  }
  return n;
}

int32_t TRequetesAbsenceEleve::CompterDemiJourneesCalculees(uint32_t ANumero) {
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  if (!r || !F.Places || !F.Grille || !F.Annee) return 0;
  const TDecompte d(F, r->NumeroEleve);
  if (!d.Valide()) return 0;
  int64_t f = std::max<int64_t>(r->PlaceDebut, d.PremierePlaceAnnee());
  int64_t q = std::min<int64_t>(GetPlaceFinEffective(*r), d.DernierePlaceAnnee());
  if (f > q) return 0;
  int64_t jf = d.JourDePlace(f), jq = d.JourDePlace(q);
  if (!d.EstOuvre(jq)) {
    while (jq >= jf && !d.EstOuvre(jq)) --jq;
    if (jq < jf) return 0;
    // q stays inclusive here, hence the - 1 that the raw count does not have.
    q = d.PremierePlace(jq) + d.PPJ() - 1;
  }
  if (!d.EstOuvre(jf)) {
    while (jf < jq && !d.EstOuvre(jf)) ++jf;
    f = d.PremierePlace(jf);
  }
  int64_t m = 0, o = 0;
  for (int64_t j = jf; j <= jq; ++j) {
    if (!d.EstOuvre(j)) continue;
    const int64_t p = d.PremierePlace(j);
    // Size of the overlap of two inclusive ranges, 0 when they are apart. For f = 3, q = 12 and a
    // morning of 0 to 4 it gives 4 - 3 + 1 = 2.
    const auto Absentes = [&](int64_t ADe, int64_t AA) {
      return std::max<int64_t>(0, std::min(q, AA) - std::max(f, ADe) + 1);
    };
    const TDemiJourneesAbsenceEleve t = d.Tester(j);
    if (t.Matin) m += Absentes(p, p + d.PDJA() - 1);
    if (t.ApresMidi) o += Absentes(p + d.PDJA(), p + d.PPJ() - 1);
  }
  if (F.Dispenses) {
    int32_t X = 0, XM = 0;
    // The end passed is q + 1 because PlacesDispensees stops at the place before its end
    // date-time. The range is the one already trimmed to worked days.
    F.Dispenses->PlacesDispensees(
        r->NumeroEleve, F.Places->DateHeureDePlaceAbsolue(static_cast<int32_t>(f), false),
        F.Places->DateHeureDePlaceAbsolue(static_cast<int32_t>(q + 1), false), X, XM);
    // A deduction larger than the count is not applied at all.
    if (XM <= m) m -= XM;
    // X includes the morning's XM, so the difference is the afternoon's share. The two deductions
    // are decided separately: one may apply while the other is skipped.
    if (X - XM <= o) o -= X - XM;
  }
  const double PM = static_cast<double>(d.PDJA()), PA = static_cast<double>(d.PPJ() - d.PDJA());
  double v = 0;
  // Morning and afternoon are weighed by their own sizes, and an empty half-day is skipped to
  // avoid dividing by zero. The absence from 3 to 12 above has m = 2 + 3 and o = 5, so 100 + 100 =
  // 200 without exemptions, against 300 for the raw count.
  if (PM > 0) v += static_cast<double>(m) * 100 / PM;
  if (PA > 0) v += static_cast<double>(o) * 100 / PA;
  return static_cast<int32_t>(std::nearbyint(v));
}

bool TRequetesAbsenceEleve::EstModeDemiJourneesCalculees() const {
  return F.ParametresAbsence && !F.ParametresAbsence->GetDemiJourneeBruteBulletin();
}

int32_t TRequetesAbsenceEleve::CalculerSurGrille(uint32_t ANumero,
                                                 TypeModeCalculDJBulletin& AMode) {
  AMode = EstModeDemiJourneesCalculees() ? DJCalculee : DJBrute;
  const TypeAbsenceEleve* r = F.Absences ? F.Absences->TrouverArticle(ANumero) : nullptr;
  if (!r) return 0;
  if (r->NumeroMotif != 0 && F.Motifs && F.Motifs->GetDispense(r->NumeroMotif)) return 0;
  // The raw count is multiplied so that both modes share a unit: 3 half-days give 300.
  return AMode == DJCalculee ? CompterDemiJourneesCalculees(ANumero)
                             : CompterDemiJourneesBrutes(ANumero) * 100;
}

// --- Consecutive absences.

bool TRequetesAbsenceEleve::SontConsecutives(const TypeAbsenceEleve& A, const TypeAbsenceEleve& B) {
  if (A.NumeroMotif != B.NumeroMotif || A.NumeroEleve != B.NumeroEleve) return false;
  if (A.DTSignalementFamille.Valeur != 0 || A.DTSignalementAcademie.Valeur != 0 ||
      B.DTSignalementFamille.Valeur != 0 || B.DTSignalementAcademie.Valeur != 0)
    return false;
  // Widened to 64 bits so that a PlaceFin at the 32-bit maximum does not wrap to 0 and match a B
  // starting at place 0.
  if (uint64_t{A.PlaceFin} + 1 == B.PlaceDebut) return true;
  if (!F.Grille || !F.Places || A.PlaceFin == CPlaceFinAbsenceOuverte) return false;
  const uint64_t ppj = F.Grille->Derivees().PlacesParJour;
  // The zero test comes first because the remainders divide by ppj. With ppj 10, A ending at 49
  // and B starting at 70 pass; the search starts at day 5 and, if days 5 and 6 are unworked, stops
  // at 7, which is B's day, so they are consecutive.
  if (ppj == 0 || A.PlaceFin % ppj != ppj - 1 || B.PlaceDebut % ppj != 0) return false;
  uint64_t a = A.PlaceFin / ppj + 1;
  // Seven days without a working one: a grid without worked day.
  int LJours = 0;
  const auto Ouvre = [&](uint64_t AJour) {
    return F.Grille->EstJourOuvreDate(
        F.Places->DateDePlaceAbsolue(static_cast<int32_t>(AJour * ppj)));
  };
  while (!Ouvre(a)) {
    if (++LJours >= 7) return false;
    ++a;
  }
  return B.PlaceDebut / ppj <= a;
}

// --- Lists.

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesDEleveEntrePlaces(uint32_t AEleve,
                                                                       uint32_t APremiere,
                                                                       uint32_t ADerniere) {
  std::vector<uint32_t> LListe;
  if (!F.Absences) return LListe;
  for (uint32_t n : F.Absences->ListerParEleve(AEleve)) {
    const TypeAbsenceEleve& r = F.Absences->Article(n);
    // Inclusive ranges meet when the later start is not after the earlier end: 3 to 12 and 12 to
    // 20 meet at 12. An open absence whose effective end falls before its start meets nothing.
    if (std::max(r.PlaceDebut, APremiere) <= std::min(GetPlaceFinEffective(r), ADerniere))
      LListe.push_back(n);
  }
  return LListe;
}

std::vector<uint32_t> TRequetesAbsenceEleve::AbsencesDEleveEntreDates(uint32_t AEleve,
                                                                      TDateTime ADebut,
                                                                      TDateTime AFin) {
  if (!F.Places || !F.Grille) return {};
  const int64_t ppj = F.Grille->Derivees().PlacesParJour;
  // Clamped at 0 because a negative place would become a huge one in the unsigned cast below.
  const int64_t LPremiere = std::max<int64_t>(F.Places->PremierePlaceAbsolueDeDate(ADebut), 0);
  const int64_t LDerniere =
      std::max<int64_t>(F.Places->PremierePlaceAbsolueDeDate(AFin) + ppj - 1, 0);
  return AbsencesDEleveEntrePlaces(AEleve, static_cast<uint32_t>(LPremiere),
                                   static_cast<uint32_t>(LDerniere));
}

bool TRequetesAbsenceEleve::MotifCommunAPlace(std::span<const uint32_t> AEleves, uint32_t APlace,
                                              uint32_t& AMotif) {
  return ValeurCommuneEleves(
      AEleves,
      [&](uint32_t e) -> int64_t {
        const std::vector<uint32_t> l = AbsencesDEleveEntrePlaces(e, APlace, APlace);
        // -1 marks a pupil without absence and stays distinct from motive 0, an absence with no
        // motive. F.Absences needs no test here: a null one gives an empty list.
        return l.empty() ? -1 : int64_t{F.Absences->Article(l.front()).NumeroMotif};
      },
      AMotif);
}

}  // namespace tessaron
