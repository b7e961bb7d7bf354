// The query object of a pupil's courses.
#include "school/queries/timetable/RequetesCoursDEleve.h"

#include <algorithm>
#include <array>

#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace {

// The two states that give a course a usable place. EstPlace tests against this set, and the
// session queries pass it to CoursDEleve so that unplaced courses never reach their place
// arithmetic.
constexpr TypeEtatsCours KEtatsPlacesCde{TypeEtatCours::Impose, TypeEtatCours::Pose};
// Groups are listed here because EstEleveDansCoursALaDate asks for each kind directly. The order
// only decides which match is found first, not the answer.
constexpr TypeGenreRessource KGenresPresenceCde[] = {
    TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision};
// No groups here: TAppartenancesEleve reaches them through their component classes and parts, and
// the other loops work on classes and parts alone. The order also fixes the order of results,
// classes before parts.
constexpr TypeGenreRessource KGenresEleveCde[] = {TypeGenreRessource::Classe,
                                                  TypeGenreRessource::PartieDivision};

// Wraps one week number as a domain, since the cancellation and resource queries take a set of
// weeks rather than a number.
TypeDomaine SemaineSeuleCde(int32_t ASemaine) {
  TypeDomaine r;
  r.AjouterSemaine(ASemaine);
  return r;
}

// Builds the set by walking the enum values, so it relies on the causes being contiguous from
// cacAbsence to cacMalveroSuperposition. A cause declared outside these two bounds would not be in
// the set.
TypeCausesAnnulationCours ToutesCausesCde() {
  TypeCausesAnnulationCours r;
  for (int32_t c = cacAbsence; c <= cacMalveroSuperposition; ++c)
    r.Inclure(TypeCauseAnnulationCours(c));
  return r;
}

// Both ends of an interval count as inside, and an empty list gives false.
bool DansIntervallesCde(const TIntervalDatetimeDynArray& AIntervalles, TDateTime ADate) {
  return std::any_of(AIntervalles.begin(), AIntervalles.end(), [&](const TypeIntervalDateTime& i) {
    return i.DateDebut.Valeur <= ADate.Valeur && ADate.Valeur <= i.DateFin.Valeur;
  });
}

}  // namespace

// The pupil's classes, class parts and groups (through a class or part
// component) with the intervals he holds them, read once.
class TRequetesCoursDEleve::TAppartenancesEleve {
 public:
  TAppartenancesEleve(TRequetesEleve& AEleve, uint32_t ANumeroEleve, TDateTime ADebut,
                      TDateTime AFin) {
    TXiRelationGroupeComposante* LComposantes = AEleve.Composantes();
    TypeTableauNumeros LRessources;
    for (TypeGenreRessource g : KGenresEleveCde) {
      // Read with mgTous whatever mode the caller of CoursDEleve gave: AMode acts there on the
      // choice of candidate courses, not on this table.
      AEleve.RessourcesDEleve(g, ANumeroEleve, ADebut, AFin, TypeModeGAEV::mgTous, LRessources);
      for (uint32_t r : LRessources) {
        TIntervalDatetimeDynArray LIntervalles;
        AEleve.GetIntervallesAppartenance(ANumeroEleve, g, r, ADebut, AFin, false, LIntervalles);
        // A group is held for as long as the component that leads to it, so it takes a copy of
        // that component's intervals. A group reached through both a class and a part gets two
        // entries, which are not merged.
        for (uint32_t k : LComposantes->ListerGroupesDeComposante(g, r))
          FEntrees.push_back({TypeGenreRessource::Groupe, k, LIntervalles});
        // This move empties LIntervalles, so it must stay after the loop that copies it into the
        // group entries.
        FEntrees.push_back({g, r, std::move(LIntervalles)});
      }
    }
    // Sorting by kind then number puts the entries of one resource side by side, which Detient
    // needs for its binary search and for the scan that follows.
    std::sort(FEntrees.begin(), FEntrees.end(), [](const TEntree& A, const TEntree& B) {
      return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
    });
  }

  // Whether he holds the resource on ADate.
  bool Detient(TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate) const {
    // The comparison must keep the same order as the sort in the constructor, or the search would
    // land on the wrong entry.
    auto it =
        std::lower_bound(FEntrees.begin(), FEntrees.end(), std::pair(AGenre, ANumero),
                         [](const TEntree& A, const std::pair<TypeGenreRessource, uint32_t>& B) {
                           return A.Genre != B.first ? A.Genre < B.first : A.Numero < B.second;
                         });
    // Several entries may carry the same key, so the scan goes on until the key changes. For a
    // group held through a class in autumn and through a part in spring, a spring date fails on
    // one entry and succeeds on the other.
    for (; it != FEntrees.end() && it->Genre == AGenre && it->Numero == ANumero; ++it)
      if (DansIntervallesCde(it->Intervalles, ADate)) return true;
    return false;
  }
  bool EstVide() const { return FEntrees.empty(); }

 private:
  // One way of holding a resource: the same kind and number may appear again with other intervals.
  struct TEntree {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TIntervalDatetimeDynArray Intervalles;
  };
  std::vector<TEntree> FEntrees;
};

TRequetesCoursDEleve::TRequetesCoursDEleve(TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                                           TXiCours* ACours, TXiPartieDeClasse* AParties,
                                           TXiRelationCoursRessource* ARelationsCours,
                                           TXiRelationRessourceEleve* ARelationsEleves,
                                           TXiSalle* ASalles, TRequetesCours* ARequetesCours,
                                           TRequetesCoursDeRessource* ACoursDeRessource,
                                           TRequetesEleve* AEleve, TRequetesPlaces* APlaces,
                                           TRequetesSubstituts* ASubstituts)
    : FAnnee(AAnnee),
      FGrille(AGrille),
      FCours(ACours),
      FParties(AParties),
      FRelationsCours(ARelationsCours),
      FRelationsEleves(ARelationsEleves),
      FSalles(ASalles),
      FRequetesCours(ARequetesCours),
      FCoursDeRessource(ACoursDeRessource),
      FEleve(AEleve),
      FPlaces(APlaces),
      FSubstituts(ASubstituts) {}

// False for an unknown course number as well as for an unplaced course. Callers use it as a gate
// before they read a place or a duration.
bool TRequetesCoursDEleve::EstPlace(uint32_t ACours) const {
  const TypeCours* r = FCours->TrouverArticle(ACours);
  return r && KEtatsPlacesCde.Contient(r->Etat);
}

// --- Courses of a pupil

void TRequetesCoursDEleve::CoursDEleve(uint32_t AEleve, TypeStatutsCours AStatuts, TDateTime ADebut,
                                       TDateTime AFin, TypeParentesCours AParentesExclues,
                                       TypeEtatsCours AEtats, TypeModeGAEV AMode,
                                       std::vector<uint32_t>& ACours) {
  // Works in two passes: first the candidate courses of his classes and parts, by week, then for
  // placed courses a check of each session's date against his memberships.
  ACours.clear();
  TypeEnsembleCardinal LCandidats, LDeRessource;
  TypeTableauNumeros LRessources;
  for (TypeGenreRessource g : KGenresEleveCde) {
    FEleve->RessourcesDEleve(g, AEleve, ADebut, AFin, AMode, LRessources);
    for (uint32_t r : LRessources) {
      TypeDomaine W;
      // W receives the weeks in which he belongs to this resource, and the next call looks for
      // courses in those weeks only. A course that the class has solely after he left it is
      // therefore not a candidate.
      FEleve->DomaineAppartenance(AEleve, g, r, ADebut, AFin, true, AMode, W);
      FRelationsCours->EnsembleCoursDeRessource(g, r, false, AParentesExclues, W, AStatuts,
                                                LDeRessource);
      // Merging into a set means that a course shared by his class and one of his parts is tested
      // and returned once.
      LCandidats.Add(LDeRessource);
    }
  }
  if (LCandidats.Count() == 0) return;

  const TypeDomaine LSemaines = FAnnee->DomaineDepuisDates(ADebut, AFin);
  std::unique_ptr<TAppartenancesEleve> LAppartenances;
  for (uint32_t c : LCandidats) {
    const TypeCours* r = FCours->TrouverArticle(c);
    if (!r || !AEtats.Contient(r->Etat)) continue;
    // An unplaced course has no session date to compare, so being a candidate is enough to keep
    // it.
    if (!KEtatsPlacesCde.Contient(r->Etat)) {
      ACours.push_back(c);
      continue;
    }
    // Weeks the course runs and that the period covers. For a course in weeks 5 to 12 and a period
    // of weeks 10 to 20, weeks 10 to 12 are left to test.
    const TypeDomaine X = r->DomaineCours * LSemaines;
    if (X.EstVide()) continue;
    // Built at the first placed candidate that has weeks in the period and then reused for the
    // following ones, so a call that meets unplaced courses alone never reads the memberships.
    if (!LAppartenances) {
      // Every session date lies within the weeks of X; a week's margin
      // keeps the memberships of the edge days.
      TDateTime LDebut, LFin;
      FAnnee->GetBornesDatesDomaine(LSemaines, LDebut, LFin);
      LAppartenances = std::make_unique<TAppartenancesEleve>(
          *FEleve, AEleve, TDateTime(LDebut.Valeur - 7), TDateTime(LFin.Valeur + 7));
      if (LAppartenances->EstVide()) return;
    }
    // The course's groups, classes and parts with their weeks.
    std::vector<const TypeRelationCoursRessource*> LRelations;
    for (uint32_t n : FRelationsCours->ListerRelationsDuCours(c)) {
      const TypeRelationCoursRessource& x = FRelationsCours->Article(n);
      if (x.GenreRessource == TypeGenreRessource::Groupe ||
          x.GenreRessource == TypeGenreRessource::Classe ||
          x.GenreRessource == TypeGenreRessource::PartieDivision)
        LRelations.push_back(&x);
    }
    const uint32_t LPlace = FCours->PlaceReelleDuCours(c);
    bool LPresent = false;
    // The place stays the same but the date changes with the week, so each week has to be tested
    // on its own: he may have changed class or part in between.
    for (int32_t w : X.ToDynArray()) {
      const TDateTime LDate =
          FPlaces->DateDePlaceAbsolue(FPlaces->PlaceAbsolueDeSemaine(LPlace, w));
      // Two conditions must hold for the same resource: the course has it in week w, and the pupil
      // holds it on that session's date. Testing them on different resources would accept a course
      // he does not attend.
      LPresent = std::any_of(
          LRelations.begin(), LRelations.end(), [&](const TypeRelationCoursRessource* x) {
            return x->DomaineRelation.Contient(w) &&
                   LAppartenances->Detient(x->GenreRessource, x->NumeroRessource, LDate);
          });
      // One attended session is enough to keep the course, so the remaining weeks are not tested.
      if (LPresent) break;
    }
    if (LPresent) ACours.push_back(c);
  }
}

bool TRequetesCoursDEleve::EstEleveDansCoursALaDate(uint32_t AEleve, uint32_t ACours,
                                                    TDateTime ADate, TypeModeGAEV AMode) {
  bool LOk = false;
  const int32_t LSemaine = FAnnee->NumeroSemaineDeDate(ADate, LOk);
  // A date that maps to no week of the year gives false rather than a search on a meaningless
  // week.
  if (!LOk) return false;
  const TypeDomaine D = SemaineSeuleCde(LSemaine);
  TypeTableauNumeros LDeLEleve;
  TypeEnsembleCardinal LDuCours;
  for (TypeGenreRessource g : KGenresPresenceCde) {
    // His side is read at the exact date, the course's side over the whole week of that date. One
    // resource number common to both, within the same kind, settles the answer.
    FEleve->RessourcesDEleveALaDate(g, AEleve, ADate, AMode, LDeLEleve);
    if (LDeLEleve.empty()) continue;
    FRelationsCours->EnsembleRessourcesDuCours(ACours, g, D, LDuCours);
    for (uint32_t r : LDeLEleve)
      if (LDuCours.Contains(r)) return true;
  }
  return false;
}

bool TRequetesCoursDEleve::EstEleveDansCoursSemaine(uint32_t AEleve, uint32_t ACours,
                                                    int32_t ASemaine, TypeModeGAEV AMode) {
  const TDateTime LDate = FRequetesCours->DateDeCoursDansSemaine(ACours, ASemaine, false, false);
  // A zero date stands for no session in that week. Testing it first keeps it from being passed on
  // as a real date.
  return LDate.Valeur != 0 && EstEleveDansCoursALaDate(AEleve, ACours, LDate, AMode);
}

// --- Sessions between places

bool TRequetesCoursDEleve::FenetreSemaine(int32_t ASemaine, int32_t ASemaine1, int32_t ASemaine2,
                                          int32_t APremiere, int32_t ADerniere, uint32_t& ADebut,
                                          uint32_t& AFin) const {
  // Default window for a week lying strictly between the two bounds: the whole week. The tests
  // below narrow it for the first and last weeks, and both apply when the two places are in the
  // same week.
  ADebut = 0;
  AFin = FGrille->GetPlacesParSemaineComplete();
  int32_t s = 0;
  bool v = false;
  if (ASemaine == ASemaine1) {
    const uint32_t p =
        FPlaces->DecomposerPlaceAbsolue(FPlaces->PlaceTravailleeOuSuivante(APremiere, false), s, v);
    // The search for a worked place may run on into a later week. This week then has nothing
    // worked after the first place, and the window is empty.
    if (!v || s != ASemaine1) return false;
    ADebut = p;
  }
  if (ASemaine == ASemaine2) {
    const uint32_t p = FPlaces->DecomposerPlaceAbsolue(
        FPlaces->PlaceTravailleeOuPrecedente(ADerniere, false), s, v);
    // Mirror case: the backward search left the week, so no worked place precedes the last place
    // in it.
    if (!v || s != ASemaine2) return false;
    AFin = p;
  }
  // The two ends can cross when both places fall in the same unworked gap. With worked places 11
  // and 15 around it and both bounds at 13, the start becomes 15 and the end 11, so there is no
  // window.
  return ADebut <= AFin;
}

bool TRequetesCoursDEleve::SemainesDuCoursEntrePlaces(uint32_t AEleve, uint32_t ACours,
                                                      int32_t APremiere, int32_t ADerniere,
                                                      TypeCausesAnnulationCours ACauses,
                                                      bool AVerifierEleve, TypeModeGAEV AMode,
                                                      TypeDomaine& ASemaines) {
  ASemaines.Vider();
  // The output is emptied before this test, so a false return always leaves an empty domain.
  if (!EstPlace(ACours)) return false;
  bool LOk = false;
  const int32_t w1 = FAnnee->NumeroSemaineDeDate(FPlaces->DateDePlaceAbsolue(APremiere), LOk);
  const int32_t w2 = FAnnee->NumeroSemaineDeDate(FPlaces->DateDePlaceAbsolue(ADerniere), LOk);
  TypeDomaine LDomaine;
  FCours->GetDomaineCours(ACours, LDomaine);
  const int64_t LPlace = FCours->PlaceReelleDuCours(ACours);
  // Last place occupied, included: a course at place 10 lasting 3 ends at 12. The signed 64-bit
  // type keeps the subtraction and the comparisons below free of unsigned wrap-around.
  const int64_t LDerniere = LPlace + int64_t(FCours->GetDuree(ACours)) - 1;
  // Weeks are held within 1 to 52 even if a bound maps outside that range.
  for (int32_t w = std::max(w1, 1); w <= std::min(w2, 52); ++w) {
    if (!LDomaine.Contient(w)) continue;
    uint32_t LDebut = 0, LFin = 0;
    if (!FenetreSemaine(w, w1, w2, APremiere, ADerniere, LDebut, LFin)) continue;
    // Partial overlap counts. With a window of 12 to 20, a course on 10 to 12 is kept because its
    // last place touches the window, while one starting at 21 is skipped.
    if (LPlace > int64_t(LFin) || LDerniere < int64_t(LDebut)) continue;
    if (!ACauses.EstVide() &&
        FSubstituts->AAnnulationSurDomaine(ACours, SemaineSeuleCde(w), ACauses))
      continue;
    // The membership is checked week by week, so the result can hold some weeks of a course and
    // leave out others in which he was not in it.
    if (AVerifierEleve && !EstEleveDansCoursSemaine(AEleve, ACours, w, AMode)) continue;
    ASemaines.AjouterSemaine(w);
  }
  return !ASemaines.EstVide();
}

void TRequetesCoursDEleve::CoursDEleveEntrePlaces(uint32_t AEleve, int32_t APremiere,
                                                  int32_t ADerniere, TypeStatutsCours AStatuts,
                                                  TypeCausesAnnulationCours ACauses,
                                                  TypeModeGAEV AMode, TypeCoursEtDomaines& ACours) {
  ACours.clear();
  std::vector<uint32_t> LCours;
  // CoursDEleve reasons on whole weeks, so its list is wider than the requested places. The loop
  // below cuts it down to the places themselves.
  CoursDEleve(AEleve, AStatuts, FPlaces->DateDePlaceAbsolue(APremiere),
              FPlaces->DateDePlaceAbsolue(ADerniere),
              TypeParentesCours{TypeParenteCours::CoursPere}, KEtatsPlacesCde, AMode, LCours);
  for (uint32_t c : LCours) {
    TypeDomaine LSemaines;
    // The pupil check is on because CoursDEleve proves attendance of at least one session in the
    // period, not of the one that falls between these places.
    if (SemainesDuCoursEntrePlaces(AEleve, c, APremiere, ADerniere, ACauses, true, AMode,
                                   LSemaines))
      ACours.emplace(c, LSemaines);
  }
}

void TRequetesCoursDEleve::CoursDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                 TypeCausesAnnulationCours ACauses,
                                                 std::vector<uint32_t>& ACours) {
  ACours.clear();
  TypeCoursEtDomaines LCours;
  CoursDEleveEntrePlaces(
      AEleve, FPlaces->PlaceAbsolueDeDateHeure(ADebut), FPlaces->PlaceAbsolueDeDateHeure(AFin),
      TypeStatutsCours{
          TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
          TypeStatutCours::EnseignementPermanence, TypeStatutCours::EnseignementHistorique},
      ACauses, TypeModeGAEV::mgTous, LCours);
  // The weeks found for each course are dropped and its number kept, in the order of the
  // container.
  for (const auto& [c, w] : LCours) ACours.push_back(c);
}

bool TRequetesCoursDEleve::CoursAnnuleSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                 TypeCausesAnnulationCours ACauses) {
  return FSubstituts && FSubstituts->AAnnulationSurDomaine(ACours, ADomaine, ACauses);
}

uint32_t TRequetesCoursDEleve::CoursDEleveAPlace(uint32_t AEleve, int32_t APlace) {
  if (!FPlaces->EstPlaceTravaillee(APlace, false)) return 0;
  TypeCoursEtDomaines LCours;
  // Giving the same place twice makes a window of one place. Courses cancelled for cacJourFerie or
  // cacHistorique are removed here already, so they cannot come back through the fallback at the
  // end.
  CoursDEleveEntrePlaces(
      AEleve, APlace, APlace,
      TypeStatutsCours{
          TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
          TypeStatutCours::EnseignementPermanence, TypeStatutCours::EnseignementHistorique},
      TypeCausesAnnulationCours{cacJourFerie, cacHistorique}, TypeModeGAEV::mgTous, LCours);
  if (LCours.empty()) return 0;
  // The wider test on all causes serves only to choose between several courses. A lone course is
  // returned without it, so one cancelled for cacAbsence still comes back.
  if (LCours.size() > 1) {
    const TypeDomaine LSemaine = SemaineSeuleCde(FPlaces->SemaineDePlaceAbsolue(APlace));
    const TypeCausesAnnulationCours LToutes = ToutesCausesCde();
    // With courses 40 and 57 at the place and 40 cancelled that week, 57 is returned. If both are
    // cancelled, the loop ends without a choice and 40 is returned below.
    for (const auto& [c, w] : LCours)
      if (!FSubstituts->AAnnulationSurDomaine(c, LSemaine, LToutes)) return c;
  }
  return LCours.begin()->first;
}

// Unlike CoursDEleveEntrePlaces, this passes false for the pupil check: attendance rests on
// CoursDEleve alone, which looks at the weeks of the period. The week that meets the places need
// not be the one he attends.
void TRequetesCoursDEleve::CoursDEleveAvecSeanceEntrePlaces(
    uint32_t AEleve, int32_t APremiere, int32_t ADerniere, TypeCausesAnnulationCours ACauses,
    TypeStatutsCours AStatuts, TypeParentesCours AParentesExclues, TypeModeGAEV AMode,
    std::vector<uint32_t>& ACours) {
  std::vector<uint32_t> LCours;
  CoursDEleve(AEleve, AStatuts, FPlaces->DateDePlaceAbsolue(APremiere),
              FPlaces->DateDePlaceAbsolue(ADerniere), AParentesExclues, KEtatsPlacesCde, AMode,
              LCours);
  ACours.clear();
  // Shared by all turns of the loop, which is possible because SemainesDuCoursEntrePlaces empties
  // it on entry. Its content is not used, just the returned value.
  TypeDomaine LSemaines;
  for (uint32_t c : LCours)
    if (SemainesDuCoursEntrePlaces(AEleve, c, APremiere, ADerniere, ACauses, false, AMode,
                                   LSemaines))
      ACours.push_back(c);
}

// --- Sessions between dates

void TRequetesCoursDEleve::CoursAvecSeanceEntreDates(const std::vector<uint32_t>& ACours,
                                                     TDateTime ADebut, TDateTime AFin,
                                                     TypeCausesAnnulationCours ACauses,
                                                     std::vector<uint32_t>& AResultat) {
  // The result is emptied before ACours is read, so the two must not be the same vector.
  AResultat.clear();
  int32_t wD = 0, wF = 0;
  bool v = false;
  // Splits each date-time into a week, wD or wF, and a place within that week, pD or pF. The
  // course's own place is a place within the week too, so the two compare directly.
  const int64_t pD =
      FPlaces->DecomposerPlaceAbsolue(FPlaces->PlaceAbsolueDeDateHeure(ADebut), wD, v);
  const int64_t pF = FPlaces->DecomposerPlaceAbsolue(FPlaces->PlaceAbsolueDeDateHeure(AFin), wF, v);
  for (uint32_t c : ACours) {
    // Unplaced courses are left out before their place is read, since the caller's list may
    // contain some.
    if (!EstPlace(c)) continue;
    TypePlaceEtDuree LPlace;
    FCours->GetPlaceEtDuree(c, LPlace);
    const int64_t p = LPlace.Place;
    const int64_t d = LPlace.Duree;
    for (int32_t w = std::max(wD, 1); w <= std::min(wF, 52); ++w) {
      if (!LPlace.Domaine.Contient(w)) continue;
      bool LQualifie;
      // Places matter in the first and last weeks alone. A week strictly between them lies wholly
      // inside the period, so any session in it qualifies.
      if (wD == wF)
        LQualifie = p + d - 1 >= pD && p < pF;
      else if (w == wD)
        LQualifie = p >= pD;
      else if (w == wF)
        LQualifie = p <= pF;
      else
        LQualifie = true;
      if (!LQualifie) continue;
      if (!ACauses.EstVide() && FSubstituts->AAnnulationSurDomaine(c, SemaineSeuleCde(w), ACauses))
        continue;
      AResultat.push_back(c);
      // One session that qualifies is enough. Leaving the week loop here keeps the course from
      // being added once per week.
      break;
    }
  }
}

void TRequetesCoursDEleve::CoursDEleveAvecSeanceEntreDates(
    uint32_t AEleve, TypeCausesAnnulationCours ACauses, TDateTime ADebut, TDateTime AFin,
    TypeStatutsCours AStatuts, TypeParentesCours AParentesExclues, TypeModeGAEV AMode,
    std::vector<uint32_t>& ACours) {
  // A separate list is needed because CoursAvecSeanceEntreDates empties its result before reading
  // its input.
  std::vector<uint32_t> LCours;
  CoursDEleve(AEleve, AStatuts, ADebut, AFin, AParentesExclues, KEtatsPlacesCde, AMode, LCours);
  CoursAvecSeanceEntreDates(LCours, ADebut, AFin, ACauses, ACours);
}

// --- Pupils of a course and the pupil's place in a course

void TRequetesCoursDEleve::ElevesDuCours(uint32_t ACours, TypeModeGAEV AMode, TDateTime ADebut,
                                         TDateTime AFin, TypeTableauNumeros& AEleves) {
  AEleves.clear();
  const TypeDomaine D = FAnnee->DomaineDepuisDates(ADebut, AFin);
  if (D.EstVide()) return;
  TypeTableauNumeros LEleves;
  for (TypeGenreRessource g : KGenresEleveCde) {
    TypeEnsembleCardinal LRessources;
    FRelationsCours->EnsembleRessourcesDuCours(ACours, g, D, LRessources);
    for (uint32_t r : LRessources) {
      TypeDomaine LSemaines;
      FRelationsCours->DomaineRessourceDansCours(g, r, LSemaines, D, ACours);
      // Leaves the weeks in which the course really has this resource within the period. A part
      // that joins the course for a few weeks contributes pupils for those weeks alone.
      LSemaines.Intersecter(D);
      // Weeks are coarser than the dates asked for, so their intervals are cut to ADebut and AFin.
      // If the period starts on a Wednesday, a pupil who left the class on the Tuesday before is
      // not counted through that first week.
      const TIntervalDatetimeDynArray LIntervalles =
          IntersectionIntervalles(FAnnee->ListeIntervallesDeDomaine(LSemaines), {{ADebut, AFin}});
      if (LIntervalles.empty()) continue;
      FEleve->ElevesDeRessourceSurIntervalles(g, r, LIntervalles, AMode, LEleves);
      // LEleves is refilled for each resource and appended, so a pupil in both a class and a part
      // of the course is in the list twice at this stage.
      AEleves.insert(AEleves.end(), LEleves.begin(), LEleves.end());
    }
  }
  // The sort is required by the next line: std::unique removes adjacent duplicates only.
  std::sort(AEleves.begin(), AEleves.end());
  AEleves.erase(std::unique(AEleves.begin(), AEleves.end()), AEleves.end());
}

void TRequetesCoursDEleve::IntervallesPourChevauchement(uint32_t AEleve, TypeGenreRessource AGenre,
                                                        uint32_t ARessource, TDateTime ADebut,
                                                        TDateTime AFin, TypeModeGAEV AMode,
                                                        TIntervalDatetimeDynArray& AIntervalles) {
  AIntervalles.clear();
  // The kind is tested first, so EstPartieGAEV is never asked about a class number.
  const bool LGaev =
      AGenre == TypeGenreRessource::PartieDivision && FEleve->EstPartieGAEV(ARessource);
  // A GAEV part is counted according to the mode: nothing for mgSansGAEV, the pupil's membership
  // of the part's class for mgGAEVClasseEntiere and mgSeulementGAEV, and his membership of the
  // part itself for mgTous, which leaves the switch to reach the last call.
  if (LGaev) {
    switch (AMode) {
      case TypeModeGAEV::mgSansGAEV:
        return;
      case TypeModeGAEV::mgGAEVClasseEntiere:
      case TypeModeGAEV::mgSeulementGAEV:
        FEleve->IntervallesAppartenanceClasse(AEleve, FParties->GetNumeroClasse(ARessource), ADebut,
                                              AFin, true, AIntervalles);
        return;
      case TypeModeGAEV::mgTous:
        break;
    }
  } else if (AMode == TypeModeGAEV::mgSeulementGAEV) {
    return;
  }
  FEleve->GetIntervallesAppartenance(AEleve, AGenre, ARessource, ADebut, AFin, true, AIntervalles);
}

bool TRequetesCoursDEleve::RessourcesDeLEleveDansLeCours(const TypeDateEffet& ADateEffet,
                                                         uint32_t ACours, uint32_t AEleve,
                                                         const TypeDomaine& ADomaine,
                                                         TypeRessourcesEleveDansCours& ARessources,
                                                         TypeModeGAEV AMode, bool AUneSeule,
                                                         bool AStrict, bool& AChevauchement) {
  ARessources.clear();
  AChevauchement = false;
  // An empty domain is a success with no resource. False is kept for the refusals asked for by
  // AUneSeule and AStrict.
  if (ADomaine.EstVide()) return true;
  TDateTime LDebut, LFin;
  FAnnee->GetBornesDatesDomaine(ADomaine, LDebut, LFin);
  TypeTableauNumeros LRessources;
  TIntervalDatetimeDynArray A, B;
  for (TypeGenreRessource g : KGenresEleveCde) {
    FEleve->RessourcesDEleveSurDomaineSelonDateEffet(g, AEleve, ADateEffet, ADomaine, AMode,
                                                     LRessources);
    for (uint32_t r : LRessources) {
      TypeDomaine W;
      FEleve->DomaineAppartenance(AEleve, g, r, LDebut, LFin, true, AMode, W);
      // W is narrowed in steps: his weeks in the resource, then ADomaine, then the weeks the
      // course has it. With weeks 1 to 20, 10 to 30 and 15 to 52, it ends as 15 to 20.
      W.Intersecter(ADomaine);
      TypeDomaine LDansCours;
      FRelationsCours->DomaineRessourceDansCours(g, r, LDansCours, W, ACours);
      W.Intersecter(LDansCours);
      if (W.EstVide()) continue;
      // Reached on the second resource that has weeks left in the course. The first one is
      // discarded too, so the caller never sees a partial list.
      if (AUneSeule && !ARessources.empty()) {
        ARessources.clear();
        return false;
      }
      // The new resource is compared with those already kept and is added after this loop, so each
      // pair is examined once.
      for (const TypeRessourceEleveDansCours& e : ARessources) {
        const TypeDomaine LCommunes = e.Semaines * W;
        if (LCommunes.EstVide()) continue;
        // Sharing a week is not yet an overlap. If he leaves one part on Tuesday evening and joins
        // another on Wednesday, both have that week but their intervals do not meet, and the flag
        // stays unset.
        for (const TypeIntervalDateTime& i : FAnnee->ListeIntervallesDeDomaine(LCommunes)) {
          IntervallesPourChevauchement(AEleve, g, r, i.DateDebut, i.DateFin, AMode, A);
          IntervallesPourChevauchement(AEleve, e.Genre, e.Numero, i.DateDebut, i.DateFin, AMode, B);
          if (IntersectionIntervalles(A, B).empty()) continue;
          // Without AStrict the search goes on, so the caller gets the full list along with the
          // flag.
          AChevauchement = true;
          if (AStrict) {
            ARessources.clear();
            return false;
          }
        }
      }
      ARessources.push_back({g, r, W});
    }
  }
  return true;
}

void TRequetesCoursDEleve::RessourcesDeLEleveDansLeCoursParGenre(
    const TypeDateEffet& ADateEffet, uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine,
    TypeEnsemblesRessources& AEnsembles, TypeModeGAEV AMode) {
  ViderEnsemblesParGenreRessource(AEnsembles);
  TypeRessourcesEleveDansCours LRessources;
  bool LChevauchement = false;
  // The returned value can be ignored: with both AUneSeule and AStrict false, no path returns
  // false. The overlap flag is dropped as well.
  RessourcesDeLEleveDansLeCours(ADateEffet, ACours, AEleve, ADomaine, LRessources, AMode, false,
                                false, LChevauchement);
  for (const TypeRessourceEleveDansCours& e : LRessources) AEnsembles[e.Genre].Add(e.Numero);
}

bool TRequetesCoursDEleve::RessourcesDeLEleveDansLeCoursStrict(
    uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine, TypeModeGAEV AMode,
    TypeRessourcesEleveDansCours& ARessources, bool& AChevauchement) {
  // Several resources are accepted as long as their intervals never meet. The first overlap
  // empties the list and returns false, with AChevauchement set to tell why.
  return RessourcesDeLEleveDansLeCours(TypeDateEffet{}, ACours, AEleve, ADomaine, ARessources,
                                       AMode, false, true, AChevauchement);
}

uint32_t TRequetesCoursDEleve::MatiereDeLEleveDansLeCours(uint32_t ACours, uint32_t AEleve,
                                                          const TypeDomaine& ADomaine,
                                                          TypeModeGAEV AMode) {
  TypeRessourcesEleveDansCours LRessources;
  bool LChevauchement = false;
  if (!RessourcesDeLEleveDansLeCours(TypeDateEffet{}, ACours, AEleve, ADomaine, LRessources, AMode,
                                     false, false, LChevauchement))
    return 0;
  // Stays 0 when the loop has no resource to go through.
  uint32_t r = 0;
  for (size_t i = 0; i < LRessources.size(); ++i) {
    const TypeRessourceEleveDansCours& e = LRessources[i];
    const uint32_t m = FCoursDeRessource->MatiereDeCoursPourRessource(
        TypeDateEffet{}, ACours, e.Genre, e.Numero, e.Semaines);
    // The first resource sets the subject and the others must agree with it. Subjects 5 and 5 give
    // 5, while 5 and 8 give the course's own subject without looking further.
    if (i == 0)
      r = m;
    else if (m != r)
      return FCours->GetNumeroMatiere(ACours);
  }
  return r;
}

void TRequetesCoursDEleve::RessourcesDuCoursViaLEleve(TypeGenreRessource AGenreCible,
                                                      bool AAvecComposantes, uint32_t ACours,
                                                      uint32_t AEleve, const TypeDomaine& ADomaine,
                                                      bool AGarder, TypeModeGAEV AMode,
                                                      TypeEnsemblesRessources& AEnsembles) {
  // Done before the empty-domain return, so without AGarder the caller gets emptied sets rather
  // than those of an earlier call.
  if (!AGarder) ViderEnsemblesParGenreRessource(AEnsembles);
  if (ADomaine.EstVide()) return;
  TDateTime LDebut, LFin;
  FAnnee->GetBornesDatesDomaine(ADomaine, LDebut, LFin);
  TypeEnsemblesRessources LParGenre;
  RessourcesDeLEleveDansLeCoursParGenre(TypeDateEffet{}, ACours, AEleve, ADomaine, LParGenre,
                                        AMode);
  for (TypeGenreRessource g : KGenresEleveCde) {
    for (uint32_t r : LParGenre[g]) {
      // The sets by kind carry no weeks, so his weeks in each resource are computed again and
      // limited to ADomaine before the course is queried for them.
      TypeDomaine W;
      FEleve->DomaineAppartenance(AEleve, g, r, LDebut, LFin, true, AMode, W);
      W.Intersecter(ADomaine);
      FCoursDeRessource->RessourcesDuCoursPourRessource(TypeDateEffet{}, AGenreCible,
                                                        AAvecComposantes, ACours, g, r, false,
                                                        false, false, false, W, true, AEnsembles);
    }
  }
}

}  // namespace tessaron
