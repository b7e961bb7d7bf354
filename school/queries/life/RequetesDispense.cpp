// The exemptions' query object.
#include "school/queries/life/RequetesDispense.h"

#include <algorithm>
#include <vector>

#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/SourceCoursDEleve.h"

namespace tessaron {

namespace {

// Finds the exemption covering a pupil in a course and counts exempted places over a period. Both
// paths compare the exemption's subject with the one the pupil follows in the course, and both
// skip courses that are not placed. DispenseDuCours works on one date, while PlacesDispensees adds
// up the pupil's exemptions through AjouterPlacesDispense, which intersects each with the period,
// then walks courses, weeks and places.
TypeCausesAnnulationCours ToutesCausesDispense() {
  TypeCausesAnnulationCours r;
  for (int32_t c = cacAbsence; c <= cacMalveroSuperposition; ++c)
    r.Inclure(TypeCauseAnnulationCours(c));
  return r;
}

TypeDomaine SemaineDispense(int32_t ASemaine) {
  TypeDomaine r;
  r.AjouterSemaine(ASemaine);
  return r;
}

}  // namespace

TRequetesDispense::TRequetesDispense(TXiDispense* ADispenses, TXiCours* ACours,
                                     TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                                     ISourceCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces)
    : FDispenses(ADispenses),
      FCours(ACours),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FCoursDEleve(ACoursDEleve),
      FPlaces(APlaces) {}

// A son course is placed when its father is.
bool TRequetesDispense::EstCoursPlace(uint32_t ACours) const {
  const TypeCours* r = FCours ? FCours->TrouverArticle(ACours) : nullptr;
  if (r && r->Parente == TypeParenteCours::CoursFils)
    r = FCours->TrouverArticle(r->NumeroCoursPere);
  // A son whose father is missing leaves r null and counts as not placed.
  return r && (r->Etat == TypeEtatCours::Impose || r->Etat == TypeEtatCours::Pose);
}

uint32_t TRequetesDispense::DispenseDuCours(uint32_t AEleve, uint32_t ACours, TDateTime ADate) {
  if (!FDispenses || !FCoursDEleve || !FAnnee || !EstCoursPlace(ACours)) return 0;
  bool LDansAnnee = false;
  const int32_t LSemaine = FAnnee->NumeroSemaineDeDate(ADate, LDansAnnee);
  if (LSemaine <= 0) return 0;
  const uint32_t LMatiere = FCoursDEleve->MatiereDeLEleveDansLeCours(
      ACours, AEleve, SemaineDispense(LSemaine), TypeModeGAEV::mgTous);
  if (LMatiere == 0) return 0;
  for (uint32_t n : FDispenses->ListerParEleve(AEleve)) {
    const TypeDispense& d = FDispenses->Article(n);
    if (d.NumeroMatiere == LMatiere && d.DateDebut.Valeur <= ADate.Valeur &&
        ADate.Valeur <= d.DateFin.Valeur)
      return n;
  }
  return 0;
}

void TRequetesDispense::PlacesDispensees(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                         int32_t& ATotal, int32_t& AMatin) {
  // Reset before the null test, so the caller reads zeros even when a source is absent; the helper
  // only adds.
  ATotal = 0;
  AMatin = 0;
  if (!FDispenses || !FCoursDEleve || !FPlaces || !FGrille) return;
  for (uint32_t n : FDispenses->ListerParEleve(AEleve))
    AjouterPlacesDispense(AEleve, FDispenses->Article(n), ADebut, AFin, ATotal, AMatin);
}

// The places of the exemption's subject that lie both in the exemption
// (its first day's first place to its last day's last place) and in the
// period (the place of ADebut to the place before that of AFin).
void TRequetesDispense::AjouterPlacesDispense(uint32_t AEleve, const TypeDispense& ADispense,
                                              TDateTime ADebut, TDateTime AFin, int32_t& ATotal,
                                              int32_t& AMatin) {
  const int64_t ppj = FGrille->Derivees().PlacesParJour;
  if (ppj == 0) return;
  const int64_t pdja = FGrille->GetPlaceDemiJourneeAbsence();
  // With 10 places a day, an exemption over places 20 to 39 and a period whose ends fall on places
  // 35 and 52 give 35 to 39: the period itself stops at 51.
  const int64_t LPremiere =
      std::max<int64_t>(FPlaces->PremierePlaceAbsolueDeDate(ADispense.DateDebut),
                        FPlaces->PlaceAbsolueDeDateHeure(ADebut));
  const int64_t LDerniere =
      std::min<int64_t>(FPlaces->PremierePlaceAbsolueDeDate(ADispense.DateFin) + ppj - 1,
                        int64_t{FPlaces->PlaceAbsolueDeDateHeure(AFin)} - 1);
  if (LPremiere > LDerniere) return;
  std::vector<uint32_t> LCours;
  FCoursDEleve->CoursDEleveEntreDates(
      AEleve, FPlaces->DateDePlaceAbsolue(static_cast<int32_t>(LPremiere)),
      FPlaces->DateHeureDePlaceAbsolue(static_cast<int32_t>(LDerniere), true),
      ToutesCausesDispense(), LCours);
  const int32_t w1 = FPlaces->SemaineDePlaceAbsolue(static_cast<int32_t>(LPremiere));
  const int32_t w2 = FPlaces->SemaineDePlaceAbsolue(static_cast<int32_t>(LDerniere));
  // The subject is asked once per course over this whole set of weeks, not for a single week as in
  // DispenseDuCours.
  TypeDomaine LAnnee;
  for (int32_t w = 1; w <= 52; ++w) LAnnee.AjouterSemaine(w);
  for (uint32_t c : LCours) {
    if (!EstCoursPlace(c)) continue;
    if (FCoursDEleve->MatiereDeLEleveDansLeCours(c, AEleve, LAnnee, TypeModeGAEV::mgTous) !=
        ADispense.NumeroMatiere)
      continue;
    TypePlaceEtDuree LPlace;
    FCours->GetPlaceEtDuree(c, LPlace);
    for (int32_t w = std::max(w1, 1); w <= std::min(w2, 55); ++w) {
      if (!LPlace.Domaine.Contient(w)) continue;
      const int32_t LAbsolue = FPlaces->PlaceAbsolueDeSemaine(LPlace.Place, w);
      if (!FPlaces->EstJourTravaille(false, FPlaces->DateDePlaceAbsolue(LAbsolue))) continue;
      // A course cancelled that week adds no exempted place.
      if (FCoursDEleve->CoursAnnuleSurDomaine(c, SemaineDispense(w), ToutesCausesDispense()))
        continue;
      for (uint32_t k = 0; k < LPlace.Duree; ++k) {
        const int64_t a = int64_t{LAbsolue} + k;
        // Tested place by place because a course may straddle the range's edge: from 38 with 3
        // places, in a range ending at 39, only 38 and 39 count.
        if (a < LPremiere || a > LDerniere) continue;
        ++ATotal;
        // The second remainder keeps the result between 0 and ppj - 1 for a negative place: -3
        // with ppj 10 gives 7.
        if (((a % ppj) + ppj) % ppj < pdja) ++AMatin;
      }
    }
  }
}

}  // namespace tessaron
