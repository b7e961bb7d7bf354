// The meals' query objects.
#include "school/queries/life/RequetesRepasEleve.h"

#include <algorithm>
#include <cmath>

#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

// Answers meal questions through chained tests that stop at the first refusal. A pupil's meals of
// the weekday are weighed against his regime and the worked days, his absences against the locks
// and, within the year, the clock. The methods neither call one another nor change a field, so
// calls need no order.
bool TRequetesRegimeEleve::PrendRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                      TDateTime ADate) {
  const TypeEleve* e = FEleves ? FEleves->TrouverArticle(AEleve) : nullptr;
  if (!e || !FRegimes || !FGrille || !FPlaces) return false;
  if (!FRegimes->ComprendRepas(e->ScolariteActive.NumeroRegimeEleve, ARepas)) return false;
  const int32_t i = FGrille->IndiceJourDeDate(ADate);
  // Tested before the cast: -1 turned into a size_t would index far past the end. A week of 5
  // entries accepts 0 to 4.
  if (i < 0 || i >= static_cast<int32_t>(e->RegimeHebdomadaire.size())) return false;
  return e->RegimeHebdomadaire[static_cast<size_t>(i)].Contient(ARepas) &&
         FPlaces->EstJourTravaille(true, ADate);
}

bool TRequetesAbsenceRepas::EstRepasModifiable(TypeGenreRepasEleve ARepas, TDateTime ADate) {
  if (!FAnnee || !FPlaces || !FGrille || !FControles) return false;
  // Whole days are compared, so 14:00 on the year's last day still counts as in the year.
  const double LJour = std::floor(ADate.Valeur);
  if (LJour > std::floor(FAnnee->GetDerniereDate().Valeur)) return false;
  const bool LVerrouille = FControles->EstVerrouille(ARepas, TDateTime(LJour));
  if (LJour < std::floor(FAnnee->GetPremiereDate().Valeur)) return !LVerrouille;
  const int64_t p = FPlaces->PlaceAbsolueDeDateHeure(HeureCouranteModele());
  if (p <= 0 || LVerrouille) return false;
  const int64_t f = FPlaces->PremierePlaceAbsolueDeDate(TDateTime(LJour));
  // With the day's first place at 100, the afternoon at 4 and 10 places a day, lunch can change up
  // to place 104 included and dinner up to 110.
  const int64_t LLimite = ARepas == RepasMidi ? f + FGrille->GetPlaceDemiJourneeAbsence()
                                              : f + FGrille->Derivees().PlacesParJour;
  return LLimite >= p;
}

std::vector<uint32_t> TRequetesAbsenceRepas::AbsencesRepasDEleveEntreDates(uint32_t AEleve,
                                                                           TypeRepasEleve ARepas,
                                                                           TDateTime ADebut,
                                                                           TDateTime AFin) {
  if (!FAbsences) return {};
  std::vector<uint32_t> r = FAbsences->ListerParEleve(AEleve);
  std::erase_if(r, [&](uint32_t n) {
    const TypeAbsenceRepas& a = FAbsences->Article(n);
    if (a.DateRepas.Valeur < ADebut.Valeur || a.DateRepas.Valeur > AFin.Valeur) return true;
    // Without meals asked, the row stays whatever its validation state.
    if (ARepas.EstVide()) return false;
    const bool LMidi =
        ARepas.Contient(RepasMidi) && a.GenreAbsenceRepas[RepasMidi].Contient(EAR_Validee);
    const bool LSoir =
        ARepas.Contient(RepasSoir) && a.GenreAbsenceRepas[RepasSoir].Contient(EAR_Validee);
    return !(LMidi || LSoir);
  });
  return r;
}

std::vector<uint32_t> TRequetesAbsenceRepas::AbsencesPrevuesNonVerrouillees(
    uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime ADate) {
  // Without a lock table no meal counts as locked here, whereas EstRepasModifiable then answers
  // false.
  if (!FAbsences || (FControles && FControles->EstVerrouille(ARepas, ADate))) return {};
  return FAbsences->ListerPrevuesDEleveDepuisParRepas(AEleve, ARepas, ADate);
}

}  // namespace tessaron
