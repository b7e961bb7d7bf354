// The query object over the absences of resources.
#include "school/queries/timetable/RequetesAbsenceRessource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "valeurs/MethodesDomaine.h"

namespace tessaron {

namespace {

// A stored place as a signed absolute place (a damaged value is clamped).
int32_t AbsPlaceSignee(uint32_t APlace) {
  // Without the cap, a stored place above 2147483647 would turn negative in the cast and read as a
  // place before the first week; UINT32_MAX becomes 2147483647.
  return static_cast<int32_t>(
      std::min<uint32_t>(APlace, uint32_t(std::numeric_limits<int32_t>::max())));
}

// Division rounding down, where C++ rounds toward zero: -3 over 10 gives -1 here, not 0, so a
// place before the first week falls in the day that holds it. The divisor must be positive, as the
// sign test looks at a alone.
int64_t AbsDivPlancher(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The fortnight of a course period.
TypeFrequencePlace AbsFrequenceDePeriode(TypeGenrePeriode APeriode) {
  // Any period other than SemaineA and SemaineB gives H, which AbsencesSurPlaces takes as no
  // fortnight restriction.
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB:
      return TypeFrequencePlace::QZ2;
    default:
      return TypeFrequencePlace::H;
  }
}

}  // namespace

// Only keeps the pointers. The methods dereference them without a test, so the tables and query
// objects a call uses must be there and outlive this object.
TRequetesAbsenceRessource::TRequetesAbsenceRessource(
    TXiAbsenceRessource* AAbsences, TXiMotifAbsenceRessource* AMotifs, TParametresGrille* AGrille,
    TParametresAnnee* AAnnee, TXiJourFerie* AJoursFeries,
    TXiRelationAbsenceRessourceProf* AAccompagnateurs, TRequetesPlaces* APlaces,
    TRequetesRessource* ARessources, TXiCours* ACours, TXiRelationCoursRessource* ARelationsCours,
    TXiPartieDeClasse* APartiesDeClasse)
    : FAbsences(AAbsences),
      FMotifs(AMotifs),
      FGrille(AGrille),
      FAnnee(AAnnee),
      FJoursFeries(AJoursFeries),
      FAccompagnateurs(AAccompagnateurs),
      FPlaces(APlaces),
      FRessources(ARessources),
      FCours(ACours),
      FRelationsCours(ARelationsCours),
      FPartiesDeClasse(APartiesDeClasse) {}

// --- Absences of a resource

void TRequetesAbsenceRessource::AbsencesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                    int32_t AOrdre, uint32_t AOptions,
                                                    std::vector<uint32_t>& AAbsences) {
  AAbsences.clear();
  // Components and parts (never for a class part), and a part's class.
  const bool LContenus = (AOptions & KAbsAvecComposantesEtParties) != 0 &&
                         AGenre != TypeGenreRessource::PartieDivision;
  // Not limited by kind, unlike LContenus: a class part may bring in its class, but never
  // components or parts of its own.
  const bool LContenants = (AOptions & KAbsAvecClasseDePartie) != 0;
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(TypeDateEffet{}, AGenre, ARessource, LContenus, LContenants, false,
                               false, LLiees);
  // The result holds only the absences of the resources in LLiees, gathered resource by resource
  // and put in order afterwards.
  for (const TypeGenreRessourceEtNumero& r : LLiees) {
    const std::vector<uint32_t> l = FAbsences->ListerAbsencesDeRessource(r.Numero, r.Genre);
    AAbsences.insert(AAbsences.end(), l.begin(), l.end());
  }
  // Grouped by resource kind, then number. Within a resource, AOrdre 1 sorts by start then motive,
  // and any other value by motive then start. The sort is stable, so absences equal on all four
  // keys keep the order they were listed in.
  std::stable_sort(AAbsences.begin(), AAbsences.end(), [this, AOrdre](uint32_t x, uint32_t y) {
    const TypeAbsenceRessource& a = FAbsences->Article(x);
    const TypeAbsenceRessource& b = FAbsences->Article(y);
    if (a.GenreRessource != b.GenreRessource) return a.GenreRessource < b.GenreRessource;
    if (a.NumeroRessource != b.NumeroRessource) return a.NumeroRessource < b.NumeroRessource;
    if (AOrdre == 1)
      return a.PlaceDebut != b.PlaceDebut ? a.PlaceDebut < b.PlaceDebut
                                          : a.NumeroMotif < b.NumeroMotif;
    return a.NumeroMotif != b.NumeroMotif ? a.NumeroMotif < b.NumeroMotif
                                          : a.PlaceDebut < b.PlaceDebut;
  });
}

// One absence alone must span the whole range, both ends included. Absences 10-14 and 15-19 do not
// cover places 12-16 between them.
bool TRequetesAbsenceRessource::AbsenceCouvrePlaces(TypeGenreRessource AGenre, uint32_t ARessource,
                                                    uint32_t APremiere, uint32_t ADerniere,
                                                    bool AAvecClasseDePartie) {
  for (uint32_t n : FAbsences->ListerAbsencesDeRessource(ARessource, AGenre)) {
    const TypeAbsenceRessource& a = FAbsences->Article(n);
    if (a.PlaceDebut <= APremiere && ADerniere <= a.PlaceFin) return true;
  }
  // A part with no covering absence of its own may be covered by its class. The flag is passed as
  // false, so the search goes up one level only, and class number 0 means there is nothing to try.
  if (AAvecClasseDePartie && AGenre == TypeGenreRessource::PartieDivision)
    if (const uint32_t c = FPartiesDeClasse->GetNumeroClasse(ARessource))
      return AbsenceCouvrePlaces(TypeGenreRessource::Classe, c, APremiere, ADerniere, false);
  return false;
}

bool TRequetesAbsenceRessource::EstAbsentLeJour(TypeGenreRessource AGenre, uint32_t ARessource,
                                                TDateTime ADate) {
  const int64_t ppj = FGrille->Derivees().PlacesParJour;
  if (ppj == 0) return false;
  // A negative place means the date has no place in the year's grid, so nobody is absent on it.
  const int64_t d = FPlaces->PremierePlaceAbsolueDeDate(ADate);
  if (d < 0) return false;
  const int64_t c = ppj + 1;
  // The slots of the day already absent: overlapping absences count once.
  std::vector<bool> LAbsent(size_t(ppj), false);
  int64_t LCompte = 0;
  for (uint32_t n : FAbsences->ListerAbsencesDeRessource(ARessource, AGenre)) {
    const TypeAbsenceRessource& a = FAbsences->Article(n);
    const int64_t debut = a.PlaceDebut, fin = a.PlaceFin;
    if (fin < d || debut > d + ppj - 1) continue;
    if (debut <= d + c && d + c <= fin) return true;
    for (int64_t p = std::max(d, debut); p <= std::min(d + ppj - 1, fin); ++p)
      if (!LAbsent[size_t(p - d)]) {
        LAbsent[size_t(p - d)] = true;
        ++LCompte;
      }
    if (LCompte == ppj) return true;
  }
  return false;
}

// Whether the absences fill every slot of a worked day, alone or together. Unlike EstAbsentLeJour,
// a day that is not worked answers false before any absence is read.
bool TRequetesAbsenceRessource::RessourceAbsenteLeJour(TypeGenreRessource AGenre,
                                                       uint32_t ARessource, TDateTime ADate) {
  const int64_t ppj = FGrille->Derivees().PlacesParJour;
  if (ppj == 0 || !FGrille->EstJourOuvreDate(ADate)) return false;
  const int64_t d = FPlaces->PremierePlaceAbsolueDeDate(ADate);
  if (d < 0) return false;
  std::vector<bool> LAbsent(size_t(ppj), false);
  int64_t LCompte = 0;
  for (uint32_t n : FAbsences->ListerAbsencesDeRessource(ARessource, AGenre)) {
    const TypeAbsenceRessource& a = FAbsences->Article(n);
    const int64_t debut = a.PlaceDebut, fin = a.PlaceFin;
    // The span is cut to the day, so an absence outside it gives an empty loop. With 6 slots a day
    // and day start 0, absences 0-3 and 2-5 mark 4 then 2 new slots; the count reaches 6 and the
    // day is absent. Counting slots 2 and 3 twice would reach the total too early in other cases.
    for (int64_t p = std::max(d, debut); p <= std::min(d + ppj - 1, fin); ++p)
      if (!LAbsent[size_t(p - d)]) {
        LAbsent[size_t(p - d)] = true;
        ++LCompte;
      }
    if (LCompte == ppj) return true;
  }
  return false;
}

// --- Absences meeting courses

bool TRequetesAbsenceRessource::AbsencesSurPlaces(TypeGenreRessource AGenre, uint32_t ARessource,
                                                  TAssociationCardinalDomaine* AAssociation,
                                                  const TypePlaceEtDuree& APlace) {
  // AB and Q periods are met every week of the record; SemaineA and SemaineB only in the weeks of
  // their fortnight.
  const TypeFrequencePlace f = (APlace.Periode == TypeGenrePeriode::SemaineAB ||
                                APlace.Periode == TypeGenrePeriode::SemaineQ)
                                   ? TypeFrequencePlace::H
                                   : AbsFrequenceDePeriode(APlace.Periode);
  const TypeDomaine LQuinzaine =
      f == TypeFrequencePlace::H ? TypeDomaine() : FAnnee->GetDomaineFrequence(f);
  // Read once for all weeks, as the list does not depend on the week. A resource without absences
  // leaves before any place is computed.
  const std::vector<uint32_t> LAbsences = FAbsences->ListerAbsencesDeRessource(ARessource, AGenre);
  if (LAbsences.empty()) return false;
  bool LTouche = false;
  for (int32_t w : APlace.Domaine.ToDynArray()) {
    if (f != TypeFrequencePlace::H && !LQuinzaine.Contient(w)) continue;
    const int64_t debut = FPlaces->PlaceAbsolueDeSemaine(APlace.Place, w);
    // The end is exclusive while PlaceFin is inclusive, hence the two different comparisons below.
    // For a course on places 4 and 5 the end is 6: an absence ending at 3 or starting at 6 misses
    // it, one ending at 4 or starting at 5 meets it.
    const int64_t fin = FPlaces->PlaceAbsolueDeSemaine(APlace.Place + APlace.Duree, w);
    // By PlaceFin: those ending before the course are passed; those
    // starting at or after its end are skipped, not a stop (a later one may
    // start earlier and span the course).
    for (uint32_t n : LAbsences) {
      const TypeAbsenceRessource& a = FAbsences->Article(n);
      if (int64_t(a.PlaceFin) < debut || int64_t(a.PlaceDebut) >= fin) continue;
      LTouche = true;
      // Without an association the caller only wants a yes or no, so the first meeting is enough.
      // With one, the loops run to the end so that every pair of absence and week is recorded.
      if (!AAssociation) return true;
      TypeDomaine r;
      // The call needs r as an argument, but its value is not used here.
      AAssociation->AjouterSemaine(n, w, r);
    }
  }
  return LTouche;
}

// A father course is judged through its sons alone, each by a recursive call with its own places
// and weeks; its own relations are not read. Any other course is judged through its resource
// relations. An absent course concerns nobody.
bool TRequetesAbsenceRessource::CoursConcernesParAbsence(
    uint32_t ACours, const TypePlaceEtDuree& APlace, TAssociationCardinalDomaine* AAssociation) {
  const TypeCours* LCours = FCours->TrouverArticle(ACours);
  if (!LCours) return false;
  bool r = false;
  if (LCours->Parente == TypeParenteCours::CoursPere) {
    for (uint32_t s : FCours->ListerCoursFils(ACours)) {
      const TypeCours& LFils = FCours->Article(s);
      TypePlaceEtDuree pe = APlace;
      // A son's place is an offset from its father's, and its span runs to the father's end. A
      // father at place 10 lasting 4 with a son at offset 1 gives place 11 and duration 3.
      pe.Place = APlace.Place + LFils.Place;
      // Signed: a son placed at or past its father's end has no span.
      const int64_t LDuree = int64_t(APlace.Place) + int64_t(APlace.Duree) - int64_t(pe.Place);
      if (LDuree <= 0) continue;
      pe.Duree = static_cast<uint32_t>(LDuree);
      // Three outcomes. The son takes the placed period and weeks as they are if it runs every
      // week, if its father has period Q, or if the periods agree. A placing over both fortnights
      // is narrowed to the son's own. What remains, such as a placing in SemaineA for a son in
      // SemaineB, shares no week and is passed over.
      if (LFils.Periode == TypeGenrePeriode::SemaineAB ||
          LCours->Periode == TypeGenrePeriode::SemaineQ || APlace.Periode == LFils.Periode) {
        pe.Periode = APlace.Periode;
        pe.Domaine = APlace.Domaine;
      } else if (APlace.Periode == TypeGenrePeriode::SemaineAB) {
        pe.Periode = LFils.Periode;
        pe.Domaine =
            APlace.Domaine * FAnnee->GetDomaineFrequence(AbsFrequenceDePeriode(LFils.Periode));
      } else {
        continue;
      }
      if (CoursConcernesParAbsence(s, pe, AAssociation)) {
        r = true;
        if (!AAssociation) return true;
      }
    }
    return r;
  }
  for (uint32_t n : FRelationsCours->ListerRelationsDuCoursSurDomaine(ACours, APlace.Domaine)) {
    const TypeRelationCoursRessource& LRel = FRelationsCours->Article(n);
    TypePlaceEtDuree pe = APlace;
    // The resource is in the course only during the weeks of its relation, so an absence in other
    // weeks must not count.
    pe.Domaine = APlace.Domaine * LRel.DomaineRelation;
    bool t = AbsencesSurPlaces(LRel.GenreRessource, LRel.NumeroRessource, AAssociation, pe);
    // The class is looked at only when the part itself has no absence there. With an association,
    // the class's absences are therefore not recorded beside those of the part.
    if (!t && LRel.GenreRessource == TypeGenreRessource::PartieDivision)
      if (const uint32_t c = FPartiesDeClasse->GetNumeroClasse(LRel.NumeroRessource))
        t = AbsencesSurPlaces(TypeGenreRessource::Classe, c, AAssociation, pe);
    if (t) {
      r = true;
      if (!AAssociation) return true;
    }
  }
  return r;
}

void TRequetesAbsenceRessource::RessourcesConcerneesParAbsence(
    uint32_t AAbsence, TypeEnsemblesRessources& AEnsembles) {
  // Emptied before the lookup, so an unknown absence leaves empty sets and not those of an earlier
  // call.
  ViderEnsemblesParGenreRessource(AEnsembles);
  const TypeAbsenceRessource* a = FAbsences->TrouverArticle(AAbsence);
  if (!a) return;
  FRessources->EnsemblesRessourcesLiees(a->GenreRessource, a->NumeroRessource, AEnsembles);
}

// --- Weeks, bounds and days

bool TRequetesAbsenceRessource::BornesAbsenceEnSemaines(uint32_t AAbsence, uint32_t& APremierePlace,
                                                        int32_t& APremiereSemaine,
                                                        uint32_t& ADernierePlace,
                                                        int32_t& ADerniereSemaine) {
  // An unknown absence returns false and leaves the four outputs untouched. The inner call takes
  // both places first and then both weeks, not the order of this method's parameters.
  const TypeAbsenceRessource* a = FAbsences->TrouverArticle(AAbsence);
  if (!a) return false;
  return FPlaces->BornesPlacesTravaillees(AbsPlaceSignee(a->PlaceDebut),
                                          AbsPlaceSignee(a->PlaceFin), APremierePlace,
                                          ADernierePlace, APremiereSemaine, ADerniereSemaine);
}

void TRequetesAbsenceRessource::DomaineDAbsence(uint32_t AAbsence, TypeDomaine& ADomaine) {
  // The weeks from the absence's first day to its last, numbered from the start of the year's
  // first week. An unknown absence gives an empty domain.
  ADomaine.Vider();
  const TypeAbsenceRessource* a = FAbsences->TrouverArticle(AAbsence);
  if (!a) return;
  ADomaine =
      TMethodesDomaine::CreerDepuisDates(FPlaces->DateDePlaceAbsolue(AbsPlaceSignee(a->PlaceDebut)),
                                         FPlaces->DateDePlaceAbsolue(AbsPlaceSignee(a->PlaceFin)),
                                         FAnnee->GetDateDebutPremiereSemaine());
}

void TRequetesAbsenceRessource::DemiJourneesDAbsenceDeProfesseur(
    uint32_t AProfesseur, TypeEnsembleCardinal& AMatins, TypeEnsembleCardinal& AApresMidis) {
  AMatins.Clear();
  AApresMidis.Clear();
  const uint64_t ppj = FGrille->Derivees().PlacesParJour;
  if (ppj == 0) return;
  const uint32_t LDebutDP = FGrille->GetDebutDemiPension();
  const uint32_t LFinDP = FGrille->GetFinDemiPension();
  // Only whole days are kept, so that the difference below counts days and day j can be turned
  // back into a date by adding it.
  const double LPremierJour = std::trunc(FAnnee->GetDateDebutPremiereSemaine().Valeur);
  // The days of the year's weeks; a stored span beyond them is cut, so that
  // a damaged absence costs no more than the year.
  const double LJoursAnnee =
      std::trunc(FAnnee->GetDateFinDerniereSemaine().Valeur) - LPremierJour + 1;
  if (LJoursAnnee <= 0) return;
  const uint64_t LDernierJour = static_cast<uint64_t>(LJoursAnnee) - 1;
  // The listing by start matters: the lunch rule asks whether the day already has an absent
  // morning, so a morning absence must be entered before a later one of the same day.
  for (uint32_t n :
       FAbsences->ListerAbsencesDeRessourceParDebut(AProfesseur, TypeGenreRessource::Professeur)) {
    const TypeAbsenceRessource& a = FAbsences->Article(n);
    if (a.PlaceFin < a.PlaceDebut) continue;
    // Days are numbered from 0 at the first week's start, so day j begins at place j times ppj. An
    // absence starting after the year's last day gives an empty loop.
    const uint64_t j0 = a.PlaceDebut / ppj, j1 = std::min<uint64_t>(a.PlaceFin / ppj, LDernierJour);
    for (uint64_t j = j0; j <= j1; ++j) {
      if (!FGrille->GetJoursOuvres(int32_t(j % 7))) continue;
      if (FJoursFeries->EstFerie(LPremierJour + double(j))) continue;
      const uint64_t s0 = j == j0 ? a.PlaceDebut % ppj : 0;
      // Compared with the uncut end day: if the absence runs past the year, the last day kept is
      // absent up to its last slot.
      const uint64_t s1 = j == a.PlaceFin / ppj ? a.PlaceFin % ppj : ppj - 1;
      // The slots are met in order: the mornings first, then the lunch
      // slots (afternoon only with no absent morning yet), then the rest.
      if (s0 < LDebutDP) AMatins.Add(uint32_t(j));
      // With lunch starting at slot 4 and ending at 6, slots 2-7 give morning and afternoon, slots
      // 2-5 the morning only, and slots 4-5 the afternoon only, provided no morning was entered
      // for that day.
      if (s1 >= std::max<uint64_t>(s0, LDebutDP) &&
          (s1 >= LFinDP || !AMatins.Contains(uint32_t(j))))
        AApresMidis.Add(uint32_t(j));
    }
  }
}

// The place itself if it is worked, otherwise the first slot of a day, found by going forward.
int32_t TRequetesAbsenceRessource::PlaceAbsolueDebutOuvree(uint32_t APlace, int32_t ASemaine) {
  const int64_t ppj = FGrille->Derivees().PlacesParJour;
  int32_t p = FPlaces->PlaceAbsolueDeSemaine(APlace, ASemaine);
  if (ppj == 0) return p;
  const bool LFeries = OptionsNebrix().PasDAbsencesSurSemainesFeriees;
  if (FPlaces->EstPlaceTravaillee(p, LFeries)) return p;
  // Back to the first slot of the day, then a day at a time: with 10 slots a day, an unworked 57
  // tries 50, 60, 70 and so on. Rounding down keeps a negative place in its own day.
  p = static_cast<int32_t>(AbsDivPlancher(p, ppj) * ppj);
  // The number of days up to the year's last date, in slots. It ends the search when no worked day
  // remains, in which case the place returned is not a worked one.
  const int64_t L =
      static_cast<int64_t>(std::trunc(FAnnee->GetDerniereDate().Valeur -
                                      FAnnee->GetDateDebutPremiereSemaine().Valeur + 1)) *
      ppj;
  while (p <= L && !FPlaces->EstPlaceTravaillee(p, LFeries)) p = static_cast<int32_t>(p + ppj);
  return p;
}

// The mirror of PlaceAbsolueDebutOuvree, going backward to the last slot of a day.
int32_t TRequetesAbsenceRessource::PlaceAbsolueFinOuvree(uint32_t APlace, int32_t ASemaine) {
  const int64_t ppj = FGrille->Derivees().PlacesParJour;
  int32_t p = FPlaces->PlaceAbsolueDeSemaine(APlace, ASemaine);
  if (ppj == 0) return p;
  const bool LFeries = OptionsNebrix().PasDAbsencesSurSemainesFeriees;
  if (FPlaces->EstPlaceTravaillee(p, LFeries)) return p;
  // With 10 slots a day, an unworked 57 tries 59, 49, 39 and so on. The search stops within the
  // first day and returns the place reached there, worked or not.
  p = static_cast<int32_t>(AbsDivPlancher(p, ppj) * ppj + ppj - 1);
  while (p >= ppj && !FPlaces->EstPlaceTravaillee(p, LFeries)) p = static_cast<int32_t>(p - ppj);
  return p;
}

// --- Combining two absences

bool TRequetesAbsenceRessource::FusionnerAbsences(uint32_t AAbsenceA, uint32_t AAbsenceB,
                                                  TypeAbsenceRessource& ASecond,
                                                  TypeAbsenceRessource& APremier, int32_t& AMode,
                                                  bool AMemeMotifRequis) {
  // Reset first, so that each refusal below leaves two blank records and KFusionAucune.
  ASecond = TypeAbsenceRessource();
  APremier = TypeAbsenceRessource();
  AMode = KFusionAucune;
  const TypeAbsenceRessource* pa = FAbsences->TrouverArticle(AAbsenceA);
  const TypeAbsenceRessource* pb = FAbsences->TrouverArticle(AAbsenceB);
  if (!pa || !pb) return false;
  // Held by value, because ProfesseursAccompagnateurs reads the same table again further down.
  const TypeAbsenceRessource A = *pa, B = *pb;
  if (A.GenreRessource != B.GenreRessource || A.NumeroRessource != B.NumeroRessource) return false;
  const bool LMemeMotif = A.NumeroMotif == B.NumeroMotif;
  if (AMemeMotifRequis && !LMemeMotif) return false;
  // E is the one that starts first and L the other; on equal starts E is A.
  const bool LAEnPremier = A.PlaceDebut <= B.PlaceDebut;
  const TypeAbsenceRessource& E = LAEnPremier ? A : B;
  const TypeAbsenceRessource& L = LAEnPremier ? B : A;
  // The first worked place after E, so that unworked days between two absences do not part them.
  // If E ends at 49 and places 50-69 are not worked, c is 70 and an L starting at 70 touches E.
  // The largest value is not incremented, as it would wrap to 0.
  const int64_t c = FPlaces->PlaceTravailleeOuSuivante(
      AbsPlaceSignee(E.PlaceFin == UINT32_MAX ? E.PlaceFin : E.PlaceFin + 1), false);
  const int64_t d = L.PlaceDebut;
  // At least one worked place lies between the two, so they cannot be combined.
  if (c < d) return false;
  bool e = true;
  // Absences with one motive but different accompanying teachers must stay apart, as a merged
  // record could not match both sets.
  if (EstGenreAbsenceAccompagnable(A.GenreRessource) && LMemeMotif) {
    TypeEnsembleCardinal pA, pB;
    ProfesseursAccompagnateurs(AAbsenceA, pA);
    ProfesseursAccompagnateurs(AAbsenceB, pB);
    e = pA == pB;
  }
  bool r;
  // Absences that only touch need the same motive and the same teachers. Overlapping ones may also
  // differ in motive, unless the caller asked for one motive.
  if (c == d)
    r = LMemeMotif && e;
  else
    r = LMemeMotif ? e : !AMemeMotifRequis;
  if (!r) return false;
  const bool LContient = (A.PlaceDebut <= B.PlaceDebut && A.PlaceFin >= B.PlaceFin) ||
                         (B.PlaceDebut <= A.PlaceDebut && B.PlaceFin >= A.PlaceFin);
  // A different motive still merges when one absence contains the other; a partial overlap of
  // different motives is split instead.
  if ((LMemeMotif && e) || LContient) {
    AMode = KFusionFusion;
    APremier.PlaceDebut = std::min(A.PlaceDebut, B.PlaceDebut);
    APremier.PlaceFin = std::max(A.PlaceFin, B.PlaceFin);
    // The longer absence gives its motive, A on equal lengths. A at 10-19 and B at 12-14 keep A's
    // motive, and B's is lost.
    APremier.NumeroMotif = int64_t(A.PlaceFin) - A.PlaceDebut >= int64_t(B.PlaceFin) - B.PlaceDebut
                               ? A.NumeroMotif
                               : B.NumeroMotif;
    APremier.GenreRessource = A.GenreRessource;
    APremier.NumeroRessource = A.NumeroRessource;
    // The notes are joined in order of start, with a line break only when both have text.
    APremier.MemoAbsence = E.MemoAbsence;
    if (!E.MemoAbsence.empty() && !L.MemoAbsence.empty()) APremier.MemoAbsence += u"\r\n";
    APremier.MemoAbsence += L.MemoAbsence;
  } else {
    AMode = KFusionCoupure;
    APremier = E;
    // E at 10-20 and L at 15-30 become 10-14 and 15-30, each with its own motive and note. The
    // subtraction cannot wrap: with equal starts one would contain the other and be merged above,
    // so L starts at 1 or later.
    APremier.PlaceFin = L.PlaceDebut - 1;
    ASecond = L;
  }
  return true;
}

bool TRequetesAbsenceRessource::SontAbsencesFusionnables(uint32_t AAbsenceA, uint32_t AAbsenceB) {
  // The records built are thrown away; only the answer and the mode count.
  TypeAbsenceRessource s, p;
  int32_t m = 0;
  return FusionnerAbsences(AAbsenceA, AAbsenceB, s, p, m, true) && m == KFusionFusion;
}

// The status depends on the resource's kind as well as on the motive. An unknown absence gives
// SMAucun.
TypeStatutMotif TRequetesAbsenceRessource::StatutMotifDAbsence(uint32_t AAbsence) {
  const TypeAbsenceRessource* a = FAbsences->TrouverArticle(AAbsence);
  return a ? FMotifs->GetStatutMotif(a->NumeroMotif, a->GenreRessource) : SMAucun;
}

// --- Accompaniment

bool TRequetesAbsenceRessource::EstAbsenceDAccompagnement(uint32_t AAbsenceProf,
                                                          uint32_t AAbsence) {
  const TypeAbsenceRessource* t = FAbsences->TrouverArticle(AAbsenceProf);
  const TypeAbsenceRessource* x = FAbsences->TrouverArticle(AAbsence);
  if (!t || !x) return false;
  if (!EstGenreAbsenceAccompagnable(x->GenreRessource) ||
      t->GenreRessource != TypeGenreRessource::Professeur)
    return false;
  if (!(t->PlaceDebut <= x->PlaceDebut && x->PlaceFin <= t->PlaceFin) ||
      t->NumeroMotif != x->NumeroMotif)
    return false;
  if (FAccompagnateurs->ChercherRelationAbsenceProf(AAbsence, t->NumeroRessource) == 0)
    return false;
  return FMotifs->GetStatutMotif(t->NumeroMotif, TypeGenreRessource::Professeur) == Accompagnateur;
}

// A teacher's absence at 0-19 that accompanies one at 0-9 and another at 10-19 is alone for
// neither.
bool TRequetesAbsenceRessource::AccompagneSeule(uint32_t AAbsenceProf, uint32_t AAbsence) {
  if (!EstAbsenceDAccompagnement(AAbsenceProf, AAbsence)) return false;
  // Another absence the teacher accompanies is related to the teacher.
  const uint32_t LProf = FAbsences->Article(AAbsenceProf).NumeroRessource;
  for (uint32_t r : FAccompagnateurs->ListerRelationsDeProf(LProf)) {
    const uint32_t y = FAccompagnateurs->Article(r).NumeroAbsenceRessource;
    if (y != AAbsence && EstAbsenceDAccompagnement(AAbsenceProf, y)) return false;
  }
  return true;
}

bool TRequetesAbsenceRessource::AAbsenceAccompagnante(uint32_t AProfesseur, uint32_t AAbsence,
                                                      const TypeAbsenceRessource& AEnreg) {
  if (!EstGenreAbsenceAccompagnable(AEnreg.GenreRessource)) return false;
  uint32_t t = 0;
  // An accompanying absence must contain this one, so it is looked up at this one's first place.
  // The number t is read only if the lookup succeeds.
  return FAbsences->AbsenceDeRessourceAPlace(TypeGenreRessource::Professeur, AProfesseur, t,
                                             AEnreg.PlaceDebut) &&
         EstAbsenceDAccompagnement(t, AAbsence);
}

void TRequetesAbsenceRessource::ProfesseursAccompagnateurs(uint32_t AAbsence,
                                                           TypeEnsembleCardinal& AProfesseurs) {
  AProfesseurs.Clear();
  const TypeAbsenceRessource* x = FAbsences->TrouverArticle(AAbsence);
  if (!x || !EstGenreAbsenceAccompagnable(x->GenreRessource)) return;
  const TypeAbsenceRessource LX = *x;
  std::vector<uint32_t> LProfs;
  FAccompagnateurs->ProfsAccompagnateurs(AAbsence, LProfs);
  // A relation only makes a teacher a candidate; one without a matching absence is left out.
  for (uint32_t t : LProfs)
    if (AAbsenceAccompagnante(t, AAbsence, LX)) AProfesseurs.Add(t);
}

void TRequetesAbsenceRessource::AbsencesDAccompagnementSeules(uint32_t AAbsence,
                                                              const std::vector<uint32_t>& AExclus,
                                                              std::vector<uint32_t>& AAbsences) {
  AAbsences.clear();
  const TypeAbsenceRessource* x = FAbsences->TrouverArticle(AAbsence);
  if (!x || !EstGenreAbsenceAccompagnable(x->GenreRessource)) return;
  // Only the teachers related to X can accompany it.
  for (uint32_t r : FAccompagnateurs->ListerRelationsDAbsence(AAbsence)) {
    const uint32_t t = FAccompagnateurs->Article(r).NumeroProf;
    if (std::find(AExclus.begin(), AExclus.end(), t) != AExclus.end()) continue;
    for (uint32_t n : FAbsences->ListerAbsencesDeRessource(t, TypeGenreRessource::Professeur))
      if (AccompagneSeule(n, AAbsence)) AAbsences.push_back(n);
  }
  // Equal starts are settled by number, which puts duplicates side by side as the removal below
  // requires. They arise when a teacher is reached through more than one relation.
  std::sort(AAbsences.begin(), AAbsences.end(), [this](uint32_t a, uint32_t b) {
    const uint32_t da = FAbsences->Article(a).PlaceDebut, db = FAbsences->Article(b).PlaceDebut;
    return da != db ? da < db : a < b;
  });
  AAbsences.erase(std::unique(AAbsences.begin(), AAbsences.end()), AAbsences.end());
}

void TRequetesAbsenceRessource::RelationsAccompagnementSansAbsence(
    uint32_t APremiere, uint32_t ADerniere, std::vector<uint32_t>& ARelations,
    uint32_t AProfesseur) {
  ARelations.clear();
  for (uint32_t r : FAccompagnateurs->ListerRelationsDeProf(AProfesseur)) {
    const uint32_t n = FAccompagnateurs->Article(r).NumeroAbsenceRessource;
    const TypeAbsenceRessource* x = FAbsences->TrouverArticle(n);
    // A relation whose absence no longer exists, or whose resource kind cannot be accompanied, is
    // not reported.
    if (!x || !EstGenreAbsenceAccompagnable(x->GenreRessource)) continue;
    // Both ends of the window are included, and a partial overlap is enough to keep the absence.
    if (x->PlaceFin < APremiere || ADerniere < x->PlaceDebut) continue;
    const TypeAbsenceRessource LX = *x;
    if (!AAbsenceAccompagnante(AProfesseur, n, LX)) ARelations.push_back(r);
  }
}

}  // namespace tessaron
