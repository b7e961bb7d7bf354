// The query object of punishments.
#include "school/queries/life/RequetesPunition.h"

#include <cmath>

#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

// Answers questions about punishments by joining their records with the timetable grid: when and
// where an execution takes place, which executions fall in a period or overlap a time range, and
// which exclusion applies to a pupil at a place. Execution queries narrow step by step, from
// period to pupil to overlapping hours, with a postponement replacing the original date and place.
// Exclusion queries go through the pupil's course at the place first and look at the exclusions
// themselves only when there is no course. The object keeps the pointers it is given, and its
// queries change none of them.
TRequetesPunition::TRequetesPunition(
    TXiPunition* APunitions, TXiProgrammationPunition* AProgrammations, TXiReportPunition* AReports,
    TXiCours* ACours, TXiNaturePunition* ANatures, TXiMatiere* AMatieres,
    TXiProfesseur* AProfesseurs, TXiLibelleHoraire* ALibellesHoraires, TParametresGrille* AGrille,
    ISourceCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces, TRequetesSubstituts* ASubstituts)
    : FPunitions(APunitions),
      FProgrammations(AProgrammations),
      FReports(AReports),
      FCours(ACours),
      FNatures(ANatures),
      FMatieres(AMatieres),
      FProfesseurs(AProfesseurs),
      FLibellesHoraires(ALibellesHoraires),
      FGrille(AGrille),
      FCoursDEleve(ACoursDEleve),
      FPlaces(APlaces),
      FSubstituts(ASubstituts) {}

// --- Date and place of an execution

TDateTime TRequetesPunition::DateDuReport(uint32_t AProgrammation) const {
  uint32_t LReport = 0;
  // An execution without a postponement yields the zero date, which callers must treat as no date.
  if (!FProgrammations->GetNumeroReportPunition(AProgrammation, LReport)) return 0;
  const TypeReportPunition* r = FReports->TrouverArticle(LReport);
  return r ? r->DateReport : TDateTime();
}

// With AAvecReport, the postponement replaces the execution date outright. If its record cannot be
// found the result is an empty date, not the original one.
TDateTime TRequetesPunition::DateDeProgrammation(uint32_t AProgrammation, bool AAvecReport) const {
  if (AAvecReport && FProgrammations->EstReportee(AProgrammation))
    return DateDuReport(AProgrammation);
  return FProgrammations->GetDateExecution(AProgrammation);
}

// Follows the same precedence as DateDeProgrammation, so date and place come from the same source.
// A negative result means no place.
int32_t TRequetesPunition::PlaceDeProgrammation(uint32_t AProgrammation, bool AAvecReport) const {
  uint32_t LReport = 0;
  if (AAvecReport && FProgrammations->GetNumeroReportPunition(AProgrammation, LReport))
    return FReports->GetPlaceReport(LReport);
  return FProgrammations->GetPlaceExecution(AProgrammation);
}

void TRequetesPunition::GetInfosProgrammationRetenue(uint32_t AProgrammation, bool AForcer,
                                                     TypeInfosProgrammationRetenue& AInfos) const {
  // Clearing first means that each early return below leaves an empty result rather than the
  // caller's previous values.
  AInfos = {};
  if (!FPunitions->EstProgrammable(FProgrammations->GetNumeroPunition(AProgrammation))) return;
  // AForcer lets an undated execution through, so its duration and place can still be read.
  if (!FProgrammations->EstDatee(AProgrammation) && !AForcer) return;
  AInfos.Date = JourDeDate(DateDeProgrammation(AProgrammation, true));
  const int32_t LPlace = PlaceDeProgrammation(AProgrammation, true);
  AInfos.PlaceDebut = LPlace < 0 ? KPlaceAucune : uint32_t(LPlace);
  AInfos.Duree = FProgrammations->GetDureeExecution(AProgrammation);
  // Without a place, the date and duration already filled in stay usable, but the hours and the
  // end place remain unset. Callers have to test PlaceDebut before reading them.
  if (LPlace < 0) return;
  AInfos.HoraireDebut = FLibellesHoraires->GetHeure(H_Debut, 0) +
                        FGrille->DureeDePlaces(AInfos.PlaceDebut).VersHeuresEtCentiemes();
  // The cap matters to ListerProgrammationsChevauchant, which compares times of day only:
  // uncapped, a start at 23:00 lasting two hours would end at 01:00 there.
  AInfos.HoraireFin =
      std::min(AInfos.HoraireDebut.Valeur + AInfos.Duree.FValeur, KHoraireFinMaximal);
  const uint32_t LPlacesParJour = FGrille->GetPlacesParJour();
  AInfos.PlaceFin = AInfos.PlaceDebut;
  AInfos.HorsGrille = AInfos.PlaceDebut == LPlacesParJour;
  // Places under a minute (or unset) give no count of places: the end stays
  // at the start rather than dividing by 0.
  const uint32_t LMinutesParPlace = FGrille->GetDureePlaceEnMinutes();
  if (AInfos.Duree > DureeNulle && LMinutesParPlace > 0) {
    // With places of 30 minutes, 90 minutes take 3 places and 100 minutes take 4, since a place
    // begun counts as a whole one. Starting at place 4, they end at places 6 and 7, the end place
    // being included.
    const double LMinutes = TypeDuree::EnUnites(AInfos.Duree, KMinutesParJour);
    // A length of whole places counts them exactly despite the day's fraction.
    const double t = std::ceil(LMinutes / LMinutesParPlace - 1e-9);
    // The lower bound keeps the subtraction of 1 from moving the end before the start. The upper
    // bound keeps the conversion to an unsigned integer in range and the end place below
    // KPlaceAucune.
    if (t >= 1 && t < double(KPlaceAucune - AInfos.PlaceDebut)) {
      AInfos.PlaceFin = AInfos.PlaceDebut + uint32_t(t) - 1;
      if (AInfos.PlaceFin >= LPlacesParJour) AInfos.HorsGrille = true;
    }
  }
}

// --- Executions of a period

std::vector<uint32_t> TRequetesPunition::ListerProgrammationsEntreDates(TypeGenresPunition AGenres,
                                                                        TDateTime ADebut,
                                                                        TDateTime AFin) const {
  // Both bounds are cut to whole days and both are included, so passing the same date twice asks
  // for that single day.
  const double LDebut = JourDeDate(ADebut), LFin = JourDeDate(AFin);
  std::vector<uint32_t> LResultat;
  TypeProgrammationPunition LCle;
  LCle.DateExecution = LDebut;
  for (uint32_t n : ListerDepuisCle(*FProgrammations, FProgrammations->IndexDatePlace(), LCle, 1,
                                    [&](const TypeProgrammationPunition& r) {
                                      const double j = JourDeDate(r.DateExecution);
                                      return j >= LDebut && j <= LFin;
                                    })) {
    const TypeProgrammationPunition& r = *FProgrammations->TrouverArticle(n);
    const TypePunition* p = FPunitions->TrouverArticle(r.NumeroPunition);
    // A postponed execution no longer counts on its original day; the second pass finds it by its
    // new date. One moved from the 3rd to the 7th is therefore absent from a query on the 3rd. An
    // execution whose punishment record is gone is dropped too.
    if (!p || r.NumeroReportPunition != 0) continue;
    // An empty set of kinds means no filter here, not an empty result. The bound on GP_Autre is
    // tested before the set is asked about the kind.
    if (!AGenres.EstVide()) {
      const TypeGenrePunition g = FNatures->GenreDeNature(p->NumeroNaturePunition);
      if (g > GP_Autre || !AGenres.Contient(g)) continue;
    }
    LResultat.push_back(n);
  }
  // The postponements into the period, compared by whole days as the
  // executions are: one timed on the last day belongs to it.
  TypeReportPunition LCleReport;
  LCleReport.DateReport = LDebut;
  for (uint32_t n : ListerDepuisCle(*FReports, FReports->IndexDatePlace(), LCleReport, 1,
                                    [&](const TypeReportPunition& r) {
                                      const double j = JourDeDate(r.DateReport);
                                      return j >= LDebut && j <= LFin;
                                    }))
    LResultat.push_back(FProgrammations->TrouverParReport(n));
  return EnEnsemble(std::move(LResultat));
}

std::vector<uint32_t> TRequetesPunition::ListerProgrammationsDEleveEntreDates(
    uint32_t AEleve, TypeGenresPunition AGenres, TDateTime ADebut, TDateTime AFin) const {
  std::vector<uint32_t> LResultat;
  for (uint32_t n : ListerProgrammationsEntreDates(AGenres, ADebut, AFin)) {
    const TypeProgrammationPunition* r = FProgrammations->TrouverArticle(n);
    // The pupil is known only through the punishment, hence the two steps. A number without an
    // execution record is dropped here.
    if (r && FPunitions->GetNumeroEleve(r->NumeroPunition) == AEleve) LResultat.push_back(n);
  }
  return LResultat;
}

std::vector<uint32_t> TRequetesPunition::ListerProgrammationsChevauchant(
    uint32_t AEleve, TDateTime ADate, TDateTime AHeureDebut, TDateTime AHeureFin) const {
  // Keeps the fraction of the day only, so that hours carried by different dates can be compared.
  const auto LHeure = [](TDateTime d) { return d.Valeur - std::floor(d.Valeur); };
  std::vector<uint32_t> LResultat;
  for (uint32_t n : ListerProgrammationsDEleveEntreDates(
           AEleve, TypeGenresPunition{GP_Retenues, GP_TIG, GP_Autre}, ADate, ADate)) {
    if (!FPunitions->EstProgrammable(FProgrammations->GetNumeroPunition(n))) continue;
    TypeInfosProgrammationRetenue i;
    GetInfosProgrammationRetenue(n, false, i);
    // The date and place tests reject executions for which GetInfosProgrammationRetenue left the
    // hours unset. The strict comparisons let ranges touch without overlapping: 10:00 to 11:00
    // does not clash with 11:00 to 12:00.
    if (i.Date.Valeur > 0 && i.PlaceDebut != KPlaceAucune &&
        LHeure(i.HoraireFin) > LHeure(AHeureDebut) && LHeure(i.HoraireDebut) < LHeure(AHeureFin))
      LResultat.push_back(n);
  }
  return LResultat;
}

// Goes from the nature to its punishments, then to their executions, with no test on dates or
// postponements.
std::vector<uint32_t> TRequetesPunition::ListerProgrammationsDeNature(uint32_t ANature) const {
  std::vector<uint32_t> LResultat;
  for (uint32_t p : FPunitions->ListerParNature(ANature))
    for (uint32_t n : FProgrammations->ListerProgrammations(p)) LResultat.push_back(n);
  return EnEnsemble(std::move(LResultat));
}

std::vector<uint32_t> TRequetesPunition::ListerProgrammationsSelonProgrammable(
    bool AProgrammable) const {
  std::vector<uint32_t> LResultat;
  for (uint32_t LNature : FNatures->ListerSelonProgrammable(AProgrammable))
    for (uint32_t n : ListerProgrammationsDeNature(LNature)) LResultat.push_back(n);
  return EnEnsemble(std::move(LResultat));
}

uint32_t TRequetesPunition::DureePunitionEnMinutes(uint32_t APunition) const {
  const TypePunition* r = FPunitions->TrouverArticle(APunition);
  if (!r) return 0;
  // The unit of DureePunition depends on the kind: minutes in general, but grid places for an
  // exclusion from a course. An exclusion of 2 places on a grid of 30 minutes gives 60.
  if (FNatures->GenreDeNature(r->NumeroNaturePunition) != GP_ExclusionCours)
    return r->DureePunition;
  // A place's length is a fraction of a day, so 30 minutes may come out slightly below 30;
  // rounding avoids losing a minute per place.
  return r->DureePunition *
         uint32_t(TypeDuree::EnUnitesArrondies(FGrille->GetDureePlace(), KMinutesParJour));
}

// --- Exclusions

bool TRequetesPunition::CouvrePlace(const TypePunition& AExclusion, int32_t APlace) const {
  // The sign is tested before the conversion, as a negative place would become a huge one. The end
  // is excluded and summed in 64 bits so that it cannot wrap: a start at 100 with a length of 2
  // covers 100 and 101, and a length of 0 covers nothing.
  return APlace >= 0 && uint32_t(APlace) >= AExclusion.PlaceDemandee &&
         uint64_t(APlace) < uint64_t(AExclusion.PlaceDemandee) + AExclusion.DureePunition;
}

uint32_t TRequetesPunition::ExclusionDuCours(uint32_t AEleve, uint32_t ACours,
                                             int32_t ASemaine) const {
  return ExclusionDuCoursDeNature(AEleve, ACours, ASemaine, FPunitions->NatureExclusion());
}

// Places the weekly course in the given week as a range of absolute places, then takes the first
// exclusion of that nature listed for the pupil in this range. The result is 0 if there is none or
// if an argument is 0.
uint32_t TRequetesPunition::ExclusionDuCoursDeNature(uint32_t AEleve, uint32_t ACours,
                                                     int32_t ASemaine, uint32_t ANature) const {
  if (AEleve == 0 || ACours == 0 || ASemaine == 0 || ANature == 0) return 0;
  TypePlaceEtDuree LPlace;
  FCours->GetPlaceEtDuree(ACours, LPlace);
  // Must precede the computation of the last place, which subtracts 1 from the unsigned length: a
  // course at place 10 lasting 3 ends at place 12.
  if (LPlace.Duree == 0) return 0;
  const int32_t LPremiere = FPlaces->PlaceAbsolueDeSemaine(LPlace.Place, ASemaine);
  const int32_t LDerniere =
      FPlaces->PlaceAbsolueDeSemaine(LPlace.Place + LPlace.Duree - 1, ASemaine);
  // A course lying wholly before absolute place 0 has no exclusion; one that straddles it is
  // searched from place 0, because the search takes unsigned places.
  if (LDerniere < 0) return 0;
  const auto LExclusions = FPunitions->ListerExclusionsDEleveEntrePlaces(
      AEleve, uint32_t(std::max(LPremiere, 0)), uint32_t(LDerniere), ANature);
  return LExclusions.empty() ? 0 : LExclusions.front();
}

uint32_t TRequetesPunition::ExclusionDEleveAPlace(uint32_t AEleve, int32_t APlace,
                                                  bool& ACouvre) const {
  return ExclusionDEleveAPlaceDeNature(AEleve, APlace, ACouvre, FPunitions->NatureExclusion());
}

// ACouvre separates two answers: an exclusion can be returned because it belongs to the pupil's
// course at that place while the place itself lies outside the exclusion's own range.
uint32_t TRequetesPunition::ExclusionDEleveAPlaceDeNature(uint32_t AEleve, int32_t APlace,
                                                          bool& ACouvre, uint32_t ANature) const {
  ACouvre = false;
  int32_t LSemaine = 0;
  bool LValide = false;
  FPlaces->DecomposerPlaceAbsolue(APlace, LSemaine, LValide);
  if (AEleve == 0 || ANature == 0 || !LValide || APlace < 0) return 0;
  // When the pupil has a course, its answer is final, even if it is 0; the searches below serve
  // only places without a course.
  if (const uint32_t LCours = FCoursDEleve->CoursDEleveAPlace(AEleve, APlace)) {
    const uint32_t x = ExclusionDuCoursDeNature(AEleve, LCours, LSemaine, ANature);
    if (const TypePunition* r = FPunitions->TrouverArticle(x)) ACouvre = CouvrePlace(*r, APlace);
    return x;
  }
  if (const uint32_t x = FPunitions->ExclusionDEleveDebutantA(AEleve, uint32_t(APlace), ANature)) {
    ACouvre = true;
    return x;
  }
  // Catches an exclusion that began earlier the same day and still runs at this place.
  for (uint32_t x : FPunitions->ListerExclusionsDEleveADate(
           AEleve, FPlaces->DateDePlaceAbsolue(APlace), ANature)) {
    const TypePunition* r = FPunitions->TrouverArticle(x);
    if (r && CouvrePlace(*r, APlace)) {
      ACouvre = true;
      return x;
    }
  }
  return 0;
}

bool TRequetesPunition::ExisteExclusionAPlace(const std::vector<uint32_t>& AEleves, int32_t APlace,
                                              bool ACouvrantSeulement) const {
  // The exclusion nature once for the whole class.
  const uint32_t LNature = FPunitions->NatureExclusion();
  if (LNature == 0) return false;
  for (uint32_t e : AEleves) {
    bool LCouvre = false;
    // Without ACouvrantSeulement, an exclusion elsewhere in the pupil's course is enough; with it,
    // the exclusion has to cover this very place. The search stops at the first pupil who matches.
    if (ExclusionDEleveAPlaceDeNature(e, APlace, LCouvre, LNature) != 0 &&
        (!ACouvrantSeulement || LCouvre))
      return true;
  }
  return false;
}

void TRequetesPunition::InfosCoursDExclusion(uint32_t AEleve, int32_t APlace, uint32_t& ACours,
                                             uint32_t& AProfesseur, uint32_t& AMatiere) const {
  ACours = AProfesseur = AMatiere = 0;
  int32_t LSemaine = 0;
  bool LValide = false;
  FPlaces->DecomposerPlaceAbsolue(APlace, LSemaine, LValide);
  if (!LValide) return;
  ACours = FCoursDEleve->CoursDEleveAPlace(AEleve, APlace);
  // ACours keeps its number even when the course record does not exist, so DureeExclusionParDefaut
  // tests the record again.
  if (ACours == 0 || !FCours->ArticleExiste(ACours)) return;
  TypeDomaine LSemaines;
  // Limiting the domain to the week of the place gives the subject and teachers for that week
  // alone.
  LSemaines.AjouterSemaine(LSemaine);
  AMatiere =
      FCoursDEleve->MatiereDeLEleveDansLeCours(ACours, AEleve, LSemaines, TypeModeGAEV::mgTous);
  TypeEnsemblesRessources LRessources;
  FCoursDEleve->RessourcesDuCoursViaLEleve(TypeGenreRessource::Professeur, false, ACours, AEleve,
                                           LSemaines, false, TypeModeGAEV::mgTous, LRessources);
  // Takes the first teacher that EstProfesseurReel accepts; AProfesseur stays 0 if none is.
  for (uint32_t p : LRessources[TypeGenreRessource::Professeur])
    if (FProfesseurs->EstProfesseurReel(p)) {
      AProfesseur = p;
      break;
    }
}

// Proposes the places left from APlace to the end of the course, and 1 when there is no course to
// measure. The course, teacher and subject found on the way are handed back to the caller.
uint32_t TRequetesPunition::DureeExclusionParDefaut(uint32_t AEleve, int32_t APlace,
                                                    uint32_t& ACours, uint32_t& AProfesseur,
                                                    uint32_t& AMatiere) const {
  InfosCoursDExclusion(AEleve, APlace, ACours, AProfesseur, AMatiere);
  if (FCours->NbArticles() == 0 || ACours == 0 || !FCours->ArticleExiste(ACours)) return 1;
  int32_t LSemaine = 0;
  bool LValide = false;
  // Validity needs no second test: InfosCoursDExclusion leaves ACours at 0 for an invalid place,
  // which has already returned.
  const uint32_t LPlaceSemaine = FPlaces->DecomposerPlaceAbsolue(APlace, LSemaine, LValide);
  TypePlaceEtDuree LPlace;
  FCours->GetPlaceEtDuree(ACours, LPlace);
  const uint32_t LFin = LPlace.Place + LPlace.Duree;
  // Guards the unsigned subtraction below from wrapping. A course at place 20 lasting 4 ends
  // before 24, so place 22 gives 2 and place 24 gives 1.
  if (LFin <= LPlaceSemaine) return 1;
  return LFin - LPlaceSemaine;
}

}  // namespace tessaron
