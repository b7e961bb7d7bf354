/*
 * Converts places of the timetable's weekly grid into a council session's own grid, and uses the
 * result to find councils that fall outside given dates and the weeks in which sessions cancel a
 * course. ConvertirPlaceDansJour maps and clips an interval within one day; PlacementsDansSession
 * repeats that result over the weeks, adding the rank of each worked day. CoursGeneParSession
 * builds on those placements, and DomaineAnnuleParSessions on it in turn, while DateDuJour goes
 * the other way, from day index to date. The methods share only the table and query pointers given
 * at construction.
 */
#include "school/queries/grading/RequetesSessionsConseil.h"

#include <algorithm>
#include <cmath>

#include "foundation/noyau/FormatDate.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"

namespace tessaron {

namespace {

// Dates are compared as whole days, so a time of day in a bound neither excludes its first day nor
// extends past its last.
int64_t JourDe(TDateTime ADate) {
  return int64_t(std::floor(ADate.Valeur));
}

bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// Lets a single week go through the functions that take a set of weeks.
TypeDomaine UneSemaine(int32_t ASemaine) {
  TypeDomaine d;
  d.AjouterSemaine(ASemaine);
  return d;
}

}  // namespace

TRequetesSessionsConseil::TRequetesSessionsConseil(
    TXiSessionConseil* ASessions, TXiConseilDeClasse* AConseils, TXiCours* ACours,
    TXiCoursGenantSession* ACoursGenants, TXiRelationCoursRessource* ARelationsCours,
    TParametresGrille* AGrille, TParametresAnnee* AAnnee, TRequetesPlaces* APlaces,
    TRequetesCoursDeRessource* ACoursDeRessource)
    : FSessions(ASessions),
      FConseils(AConseils),
      FCours(ACours),
      FCoursGenants(ACoursGenants),
      FRelationsCours(ARelationsCours),
      FGrille(AGrille),
      FAnnee(AAnnee),
      FPlaces(APlaces),
      FCoursDeRessource(ACoursDeRessource) {}

TypeDomaine TRequetesSessionsConseil::DomaineDeSession(uint32_t ASession) const {
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  if (!s) return {};
  return FAnnee->DomaineDepuisDates(s->DateDebut, s->DateFin);
}

// The last test excludes 0 and negative numbers, which the remainder alone would accept; gS > 0
// comes first because it guards the division.
bool TRequetesSessionsConseil::EstMultipleSequence(int64_t P) const {
  const int64_t gS = FGrille->GetPlacesParSequence();
  return gS > 0 && P % gS == 0 && P >= gS;
}

// Dividing P by gS first is exact for a multiple and keeps places inside a sequence: with gS = 4,
// P = 8, A = 10, K = 1 the result is 2 * 6 = 12. Otherwise A is cut to whole sequences: with P = 3
// it is 3 * (2 - 1) = 3.
int64_t TRequetesSessionsConseil::ConvertirPlacesEnPlacesSession(int64_t A, int64_t P,
                                                                 int64_t K) const {
  const int64_t gS = FGrille->GetPlacesParSequence();
  if (gS == 0) return 0;
  if (EstMultipleSequence(P)) return (P / gS) * (A - K * gS);
  return P * (A / gS - K);
}

// Both ends are converted relative to the session's start, then clipped to its day. With gS = 4, r
// = 8, k = 2 and a day of 10 places, place 6 for 6 gives -1 to 2, hence place 0 for 2.
bool TRequetesSessionsConseil::ConvertirPlaceDansJour(uint32_t ASession, uint32_t& APlace,
                                                      uint32_t& ADuree) const {
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  const int64_t gS = FGrille->GetPlacesParSequence();
  if (!s || gS == 0) return false;
  const int64_t r = s->PlaceRelativeAEdT;
  const int64_t k = s->PlacesParSequence;
  const int64_t LDebut = (int64_t(APlace) - r) * k / gS;
  const int64_t LFin = (int64_t(APlace) + ADuree - r) * k / gS;
  if (LDebut >= int64_t(s->DureeParJour) || LFin <= 0) return false;
  const int64_t p = std::max<int64_t>(LDebut, 0);
  APlace = uint32_t(p);
  ADuree = uint32_t(std::min<int64_t>(s->DureeParJour, LFin) - p);
  return true;
}

std::vector<TPlacementSession> TRequetesSessionsConseil::PlacementsDansSession(
    uint32_t ASession, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) const {
  std::vector<TPlacementSession> r;
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  const uint32_t gJ = FGrille->GetPlacesParJour();
  if (!s || gJ == 0) return r;
  // Only the place within the day is converted; APlace stays whole because the date lookup below
  // needs its weekday.
  uint32_t LPlace = APlace % gJ;
  uint32_t LDuree = ADuree;
  // The clipped interval is the same in every week, so it is computed once, and a course that
  // misses the session's hours ends here.
  if (!ConvertirPlaceDansJour(ASession, LPlace, LDuree)) return r;
  const int64_t LPremier = JourDe(s->DateDebut);
  const int64_t LDernier = JourDe(s->DateFin);
  for (int32_t w = KPremiereSemaineDomaine; w <= KDerniereSemaineDomaine; ++w) {
    if (!ASemaines.Contient(w)) continue;
    const int64_t LJour = JourDe(FPlaces->DateDePlaceEtSemaine(APlace, w));
    if (LJour < LPremier || LJour > LDernier) continue;
    if (!FPlaces->EstJourTravaille(false, double(LJour))) continue;
    // Unworked days take no room in the session's grid. If it starts on a Friday and the weekend
    // is not worked, Monday has rank 1; with 10 places a day and LPlace 3, the session place is
    // 13.
    int64_t LRang = 0;
    for (int64_t j = LPremier; j < LJour; ++j)
      if (FPlaces->EstJourTravaille(false, double(j))) ++LRang;
    const int64_t LPlaceSession = LRang * int64_t(s->DureeParJour) + LPlace;
    // Place is 32-bit in the result, so a larger value is skipped rather than wrapped to a wrong
    // place.
    if (LPlaceSession > int64_t(UINT32_MAX)) continue;
    r.push_back({uint32_t(LPlaceSession), LDuree, w});
  }
  return r;
}

std::vector<TPlacementSession> TRequetesSessionsConseil::PlacementsDuCours(
    uint32_t ASession, const TypeCours& ACours) const {
  return PlacementsDansSession(ASession, FCours->PlaceReelle(ACours), ACours.Duree,
                               ACours.DomaineCours);
}

bool TRequetesSessionsConseil::ConvertirPlacementSemaine(uint32_t ASession, int32_t ASemaine,
                                                         uint32_t& APlace, uint32_t& ADuree) const {
  // One week yields at most one placement, so a size other than 1 means none; the arguments are
  // written only after this test.
  const std::vector<TPlacementSession> p =
      PlacementsDansSession(ASession, APlace, ADuree, UneSemaine(ASemaine));
  if (p.size() != 1) return false;
  APlace = p[0].Place;
  ADuree = p[0].Duree;
  return true;
}

TDateTime TRequetesSessionsConseil::DateDuJour(uint32_t ASession, int64_t AJour) const {
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  if (!s || AJour < 0) return 0;
  // A week without a worked day has no session day beyond the first.
  const int64_t LPremier = JourDe(s->DateDebut);
  int64_t LRestants = AJour;
  // Seven days per index are enough when every seven-day stretch has a worked day: index 2 scans
  // 21 days. If the scan runs out, the result is 0.
  for (int64_t j = LPremier; j < LPremier + 7 * (AJour + 1); ++j) {
    if (!FPlaces->EstJourTravaille(false, double(j))) continue;
    // The test uses the count before it is decremented, so index 0 returns the first worked day
    // found.
    if (LRestants-- == 0) return double(j);
  }
  return 0;
}

void TRequetesSessionsConseil::ConseilsHorsPlageDates(TDateTime APremiere, TDateTime ADerniere,
                                                      uint32_t ASession, bool ATous,
                                                      std::vector<uint32_t>& AListe,
                                                      std::vector<uint32_t>& AImposes) const {
  AListe.clear();
  AImposes.clear();
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  // Also protects the division by DureeParJour below.
  if (!s || s->DureeParJour == 0) return;
  for (uint32_t n : FConseils->ListerConseilsDeLaSession(ASession)) {
    const TypeCours* c = FCours->TrouverArticle(FConseils->Article(n).NumeroCours);
    if (!c || !EstPlace(*c)) continue;
    // A council's course stores its place in the session's grid, not the timetable's: place 25
    // with 10 places a day is day 2.
    const int64_t LJour = JourDe(DateDuJour(ASession, int64_t(c->Place) / s->DureeParJour));
    if (LJour >= JourDe(APremiere) && LJour <= JourDe(ADerniere)) continue;
    (ATous || c->Etat != TypeEtatCours::Impose ? AListe : AImposes).push_back(n);
  }
}

TypeDomaine TRequetesSessionsConseil::DomaineAnnuleParSessions(uint32_t ACours) const {
  TypeDomaine r;
  std::vector<TPlacementSession> p;
  for (uint32_t n : FCoursGenants->ListerSessionsDuCours(ACours)) {
    const TypeCoursGenantSession& g = FCoursGenants->Article(n);
    // The priority is tested first, so the costlier search runs only for sessions that cancel. One
    // participant found in any placement is enough to add the weeks of all the placements in p.
    if (g.Priorite != pcgAnnule || !CoursGeneParSession(ACours, g.NumeroSession, p)) continue;
    for (const TPlacementSession& x : p) r.AjouterSemaine(x.Semaine);
  }
  return r;
}

// APlacements is filled before the participants are searched, so it can be non-empty when the
// result is false; callers must test the result first.
bool TRequetesSessionsConseil::CoursGeneParSession(
    uint32_t ACours, uint32_t ASession, std::vector<TPlacementSession>& APlacements) const {
  APlacements.clear();
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c || !FSessions->ArticleExiste(ASession)) return false;
  APlacements = PlacementsDuCours(ASession, *c);
  if (APlacements.empty()) return false;
  TypeDateEffet LDateEffet;
  FSessions->GetDateEffet(ASession, LDateEffet);
  for (const TPlacementSession& p : APlacements) {
    const TypeDomaine LSemaine = UneSemaine(p.Semaine);
    for (uint32_t k : FConseils->ListerConseilsDeLaSession(ASession))
      for (uint32_t n :
           FRelationsCours->ListerRelationsDuCours(FConseils->Article(k).NumeroCours)) {
        const TypeRelationCoursRessource& x = FRelationsCours->Article(n);
        // The search is limited to this course and to the placement's week, and the first resource
        // found ends it.
        if (FCoursDeRessource->ChercherCoursDeRessourceALaDate(LDateEffet, x.GenreRessource,
                                                               x.NumeroRessource, ACours, LSemaine,
                                                               false, false, true, {}))
          return true;
      }
  }
  return false;
}

void TRequetesSessionsConseil::DureePlaceSession(uint32_t ASession, TypeDuree& ADuree) const {
  const TypeSessionConseil* s = FSessions->TrouverArticle(ASession);
  if (!s || s->PlacesParSequence == 0) return;
  // The conversion to double keeps the fraction: a one-hour sequence with 4 session places gives a
  // quarter of an hour.
  ADuree = TypeDuree(double(FGrille->GetDureeSequence()) / s->PlacesParSequence);
}

// --- TRequetesIndisponibiliteParticipantConseil

TRequetesIndisponibiliteParticipantConseil::TRequetesIndisponibiliteParticipantConseil(
    TXiIndisponibiliteParticipantConseil* AIndisponibilites)
    : FIndisponibilites(AIndisponibilites) {}

// Bits are only added, so calls for several participants accumulate in the same set.
void TRequetesIndisponibiliteParticipantConseil::AjouterPlacesIndisponibles(
    uint32_t ASession, TypeParticipantConseil AGenre, std::vector<uint32_t>& AEnsemble,
    uint32_t AParticipant) const {
  const uint64_t LBits = uint64_t(AEnsemble.size()) * 32;
  // An empty set must leave here, since LBits - 1 would wrap around.
  if (ASession == 0 || LBits == 0) return;
  for (uint32_t n : FIndisponibilites->ListerIndisponibilitesDuParticipantDansSession(
           AParticipant, AGenre, ASession)) {
    const TypeIndisponibiliteParticipantConseil& x = FIndisponibilites->Article(n);
    const uint64_t LFin = std::min<uint64_t>(x.PlaceFin, LBits - 1);
    // With two words, LBits is 64 and a PlaceFin of 70 is cut to 63; place 37 sets bit 5 of word
    // 1.
    for (uint64_t i = x.PlaceDebut; i <= LFin; ++i) AEnsemble[i / 32] |= uint32_t(1) << (i % 32);
  }
}

// --- TRequetesVisuHoraireSession

TRequetesVisuHoraireSession::TRequetesVisuHoraireSession(TXiHoraireSession* AHoraires)
    : FHoraires(AHoraires) {}

UString TRequetesVisuHoraireSession::TexteHoraire(uint32_t AHoraire) const {
  const TypeHoraireSession* h = FHoraires->TrouverArticle(AHoraire);
  if (!h || h->Horaire.Valeur == 0) return {};
  return FormaterDate(u"hh:nn", h->Horaire.Valeur);
}

}  // namespace tessaron
