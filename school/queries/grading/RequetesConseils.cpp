/*
 * Joins councils, their courses, sessions, convocations and resource relations to tell when a
 * council sits and whom or what it blocks. A council has no position of its own:
 * CoursPlaceDuConseil goes from the council to its course and yields that course when it is
 * placed, and both the overlap tests and the date methods start there. Timetable places and
 * session places are different scales, so a course is first turned into session placements by
 * PlacementsDansSession and then compared with councils by ConseilOccupePlaces. The object holds
 * nothing but table pointers and keeps no result between calls, so its methods can be called in
 * any order. Missing records end in an empty list, false or 0, except in EstConseilPasse, where a
 * missing session counts as past.
 */
#include "school/queries/grading/RequetesConseils.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace requetes_conseils {
namespace {

// Floor gives the day number also for negative values, where a plain cast would round towards
// zero: -0.5 gives -1, not 0. EstConseilPasse compares days with it so that the time of day plays
// no part.
int64_t JourDe(TDateTime ADate) {
  return int64_t(std::floor(ADate.Valeur));
}

// Just these two states count as a position. For a course in another state the Place field is not
// used, and the council is treated as having no time at all.
bool ConseilPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// The second test is a range over the enumerators, so it depends on their declared order: a status
// inserted between EnseignementRemplacement and EnseignementHistorique becomes able to be hindered
// without a change here.
bool StatutPeutEtreGene(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementNormal ||
         (AStatut >= TypeStatutCours::EnseignementRemplacement &&
          AStatut <= TypeStatutCours::EnseignementHistorique);
}

}  // namespace
}  // namespace requetes_conseils

// The pointers are copied as given. ProfsPrincipaux, CoursGenants, CoursMaintenus, Periodes and
// PeriodesClasses may be null, as the methods test them before use; the others are dereferenced
// without a test and must be set.
TRequetesConseils::TRequetesConseils(const TTables& ATables) : F(ATables) {}

// APlace and ADuree are passed on by reference, so they serve as both input and output; a caller
// that still needs the timetable values must keep a copy.
bool TRequetesConseils::ConvertirPlaceDansJour(uint32_t ASession, uint32_t& APlace,
                                               uint32_t& ADuree) const {
  return F.SessionsConseil->ConvertirPlaceDansJour(ASession, APlace, ADuree);
}

std::vector<TPlacementSession> TRequetesConseils::PlacementsDansSession(
    uint32_t ASession, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines) const {
  return F.SessionsConseil->PlacementsDansSession(ASession, APlace, ADuree, ASemaines);
}

// Returns null for an unknown council, for a council whose course is not found and for a course
// that is not placed, so callers need one test for the three cases. The pointer belongs to the
// course table.
const TypeCours* TRequetesConseils::CoursPlaceDuConseil(uint32_t AConseil) const {
  const TypeConseilDeClasse* x = F.Conseils->TrouverArticle(AConseil);
  const TypeCours* c = x ? F.Cours->TrouverArticle(x->NumeroCours) : nullptr;
  return c && requetes_conseils::ConseilPlace(*c) ? c : nullptr;
}

// Compares two closed intervals of session places. With APlace 10 and ADuree 2 the request is 10
// to 11; a council at place 11 lasting 3 covers 11 to 13, and 10 <= 13 and 11 <= 11 give true.
// From APlace 9 the request ends at 10, and 11 <= 10 fails.
bool TRequetesConseils::ConseilOccupePlaces(uint32_t APlace, uint32_t ADuree,
                                            uint32_t AConseil) const {
  const TypeCours* c = CoursPlaceDuConseil(AConseil);
  // A zero duration has no last place: the "- 1" below would put the end before the start, or wrap
  // round at place 0.
  if (!c || ADuree == 0 || c->Duree == 0) return false;
  // The sum is made in 64 bits, because a large place plus a duration could wrap in 32 bits and
  // turn the end into a small number.
  const uint64_t LFin = uint64_t(APlace) + ADuree - 1;
  const uint64_t LFinConseil = uint64_t(c->Place) + c->Duree - 1;
  return APlace <= LFinConseil && c->Place <= LFin;
}

// Fills two parallel lists: AConseils[i] is the council reached through ARelations[i]. Nothing is
// deduplicated, so a resource tied twice to the same council course gives that council twice. Both
// lists are emptied first, whatever they held.
void TRequetesConseils::ConseilsEtRelationsDeRessourceDansSession(
    TypeGenreRessource AGenre, uint32_t ARessource, bool AObligatoiresSeuls, uint32_t ASession,
    std::vector<uint32_t>& AConseils, std::vector<uint32_t>& ARelations) const {
  AConseils.clear();
  ARelations.clear();
  for (uint32_t n : F.RelationsCours->ListerRelationsParRessource(ARessource, AGenre)) {
    const TypeRelationCoursRessource& x = F.RelationsCours->Article(n);
    if (AObligatoiresSeuls && !x.RessourceObligatoire) continue;
    if (F.Cours->GetStatutCours(x.NumeroCours) != TypeStatutCours::ConseilDeClasse) continue;
    const uint32_t LConseil = F.Conseils->ChercherParCours(x.NumeroCours);
    // The number 0 means that no council is carried by the course; it must be tested before
    // Article is asked for the record.
    if (!LConseil || F.Conseils->Article(LConseil).NumeroSession != ASession) continue;
    AConseils.push_back(LConseil);
    ARelations.push_back(n);
  }
}

// Keeps the council half of the parallel lists, with its possible repeats; a caller that counts
// councils must remove duplicates itself.
std::vector<uint32_t> TRequetesConseils::ConseilsDeRessourceDansSession(uint32_t ASession,
                                                                        TypeGenreRessource AGenre,
                                                                        bool AObligatoiresSeuls,
                                                                        uint32_t ARessource) const {
  std::vector<uint32_t> k, r;
  ConseilsEtRelationsDeRessourceDansSession(AGenre, ARessource, AObligatoiresSeuls, ASession, k, r);
  return k;
}

// Passes false for the mandatory filter, so optional attendance is listed too.
std::vector<uint32_t> TRequetesConseils::RelationsDeRessourceDansSession(
    uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource) const {
  std::vector<uint32_t> k, r;
  ConseilsEtRelationsDeRessourceDansSession(AGenre, ARessource, false, ASession, k, r);
  return r;
}

// Walks the kinds from 0 to GCC_AutrePersonnel and tests the matching bit of AGenres; higher bits
// have no effect. The list is grouped by kind, and a person convoked to one council under two
// requested kinds gets it twice.
std::vector<uint32_t> TRequetesConseils::ConseilsDuConvoqueDansSession(uint32_t ASession,
                                                                       uint32_t AGenres,
                                                                       bool AObligatoiresSeuls,
                                                                       uint32_t APersonne) const {
  std::vector<uint32_t> r;
  for (uint32_t g = 0; g <= uint32_t(GCC_AutrePersonnel); ++g) {
    if (!(AGenres & (1u << g))) continue;
    for (uint32_t n : F.Convocations->ListerConvocationsDuConvoque(
             APersonne, static_cast<TypeGenreConvocationConseil>(g))) {
      const TypeConvocationConseil& c = F.Convocations->Article(n);
      if (AObligatoiresSeuls && !c.EstObligatoire) continue;
      if (F.Conseils->GetNumeroSession(c.NumeroConseil) == ASession) r.push_back(c.NumeroConseil);
    }
  }
  return r;
}

// The set gives the increasing order. The limit is inclusive, so a session whose DateFin equals
// ADate is kept, while a convocation whose council leads to no session is dropped.
std::vector<uint32_t> TRequetesConseils::ConvocationsDuConvoqueDepuis(
    TypeGenreConvocationConseil AGenre, uint32_t APersonne, TDateTime ADate) const {
  std::set<uint32_t> r;
  for (uint32_t n : F.Convocations->ListerConvocationsDuConvoque(APersonne, AGenre)) {
    const TypeSessionConseil* s = F.Sessions->TrouverArticle(
        F.Conseils->GetNumeroSession(F.Convocations->Article(n).NumeroConseil));
    if (s && s->DateFin.Valeur >= ADate.Valeur) r.insert(n);
  }
  return {r.begin(), r.end()};
}

// The set removes repeats when a class has several relations with the course, for instance over
// different weeks, and gives the increasing order. A council without a course yields an empty
// list.
std::vector<uint32_t> TRequetesConseils::ClassesDuConseil(uint32_t AConseil) const {
  std::set<uint32_t> r;
  const uint32_t LCours = F.Conseils->GetNumeroCours(AConseil);
  if (LCours == 0) return {};
  for (uint32_t n :
       F.RelationsCours->ListerRelationsDuCoursDeGenre(LCours, TypeGenreRessource::Classe))
    r.insert(F.RelationsCours->Article(n).NumeroRessource);
  return {r.begin(), r.end()};
}

// Two councils of the session may share a class; the set keeps it once.
std::vector<uint32_t> TRequetesConseils::ClassesDesConseilsDeSession(uint32_t ASession) const {
  std::set<uint32_t> r;
  for (uint32_t k : F.Conseils->ListerConseilsDeLaSession(ASession))
    for (uint32_t c : ClassesDuConseil(k)) r.insert(c);
  return {r.begin(), r.end()};
}

// One matching class is enough on a course that has several. Without the head teacher table the
// answer is false for everybody.
bool TRequetesConseils::EstProfesseurPrincipalDuCours(uint32_t AProfesseur, uint32_t ACours) const {
  if (!F.ProfsPrincipaux || !F.Cours->ArticleExiste(ACours)) return false;
  for (uint32_t n :
       F.RelationsCours->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Classe))
    if (F.ProfsPrincipaux->EstProfesseurPrincipal(AProfesseur,
                                                  F.RelationsCours->Article(n).NumeroRessource))
      return true;
  return false;
}

// Number 0 stands for a council without a course and is turned away before the course query.
bool TRequetesConseils::EstProfesseurPrincipalDuConseil(uint32_t AProfesseur,
                                                        uint32_t AConseil) const {
  const uint32_t LCours = F.Conseils->GetNumeroCours(AConseil);
  return LCours != 0 && EstProfesseurPrincipalDuCours(AProfesseur, LCours);
}

// Crosses sessions, the course's teacher and room relations, and the councils where those
// resources are mandatory. Each week found goes both into AResultat and into the council's entry,
// so AResultat is the union of the entries of AParConseil. AResultat is emptied before ADomaine is
// read, so the two must not be the same object. Both outputs are left empty when the course is
// missing, cannot be hindered or has no week in ADomaine.
void TRequetesConseils::DomaineGeneParConseils(uint32_t ACours, const TypeDomaine& ADomaine,
                                               TypeDomaine& AResultat,
                                               std::map<uint32_t, TypeDomaine>& AParConseil,
                                               std::span<const uint32_t> ASessions) const {
  AResultat.Vider();
  AParConseil.clear();
  const TypeCours* c = F.Cours->TrouverArticle(ACours);
  if (!c || !requetes_conseils::StatutPeutEtreGene(c->StatutCours)) return;
  const uint32_t gJ = F.Grille->GetPlacesParJour();
  const uint32_t LPlace = F.Cours->PlaceReelle(*c);
  const uint32_t LDuree = c->Duree;
  // The product is an intersection: the weeks of the course that the caller asked about. All later
  // steps stay inside it.
  const TypeDomaine W = c->DomaineCours * ADomaine;
  if (W.EstVide() || gJ == 0) return;
  std::vector<uint32_t> LSessions = F.Sessions->GetNumerosArticles();
  std::sort(LSessions.begin(), LSessions.end());
  for (uint32_t s : LSessions) {
    // An empty ASessions means no restriction, not an empty choice.
    if (!ASessions.empty() && std::find(ASessions.begin(), ASessions.end(), s) == ASessions.end())
      continue;
    const TypeSessionConseil& x = F.Sessions->Article(s);
    // Skips a session that starts at or after the course's end within the day. With 20 places a
    // day, a course at place 47 lasting 2 ends before place 47 % 20 + 2 = 9: a session starting at
    // 9 is skipped, one starting at 8 is examined.
    if (x.PlaceRelativeAEdT >= LPlace % gJ + LDuree) continue;
    for (uint32_t n : F.RelationsCours->ListerRelationsDuCoursSurDomaine(ACours, W)) {
      const TypeRelationCoursRessource& y = F.RelationsCours->Article(n);
      // Classes and other kinds of resource do not hinder the course here; a teacher or a room
      // does.
      if (y.GenreRessource != TypeGenreRessource::Professeur &&
          y.GenreRessource != TypeGenreRessource::Salle)
        continue;
      // A resource may serve the course for part of its weeks. Narrowing to the relation's own
      // weeks keeps a teacher present in some weeks from hindering the course in the others.
      const TypeDomaine LSemaines = W * y.DomaineRelation;
      const std::vector<TPlacementSession> LPlacements =
          PlacementsDansSession(s, LPlace, LDuree, LSemaines);
      if (LPlacements.empty()) continue;
      // True restricts the search to mandatory attendance, so an optional guest does not block the
      // course.
      for (uint32_t LConseil :
           ConseilsDeRessourceDansSession(s, y.GenreRessource, true, y.NumeroRessource))
        for (const TPlacementSession& p : LPlacements)
          if (ConseilOccupePlaces(p.Place, p.Duree, LConseil)) {
            AResultat.AjouterSemaine(p.Semaine);
            AParConseil[LConseil].AjouterSemaine(p.Semaine);
          }
    }
  }
}

// A coarse test on the weeks and on the session's start within the day, which spares working out
// the placements; RessourceEnConseilPendantCours then looks at the actual places. The comparison
// is strict, so a course that ends just where the session starts does not overlap it.
bool TRequetesConseils::CoursChevaucheSession(const TypePlaceEtDuree& APlacement,
                                              uint32_t ASession) const {
  const TypeSessionConseil* s = F.Sessions->TrouverArticle(ASession);
  const uint32_t gJ = F.Grille->GetPlacesParJour();
  if (!s || gJ == 0) return false;
  if ((APlacement.Domaine * F.SessionsConseil->DomaineDeSession(ASession)).EstVide()) return false;
  return int64_t(s->PlaceRelativeAEdT) < int64_t(APlacement.Place % gJ) + APlacement.Duree;
}

// The sort provides the increasing order whatever order the table lists its numbers in.
std::vector<uint32_t> TRequetesConseils::SessionsChevauchantCours(
    const TypePlaceEtDuree& APlacement) const {
  std::vector<uint32_t> r;
  for (uint32_t s : F.Sessions->GetNumerosArticles())
    if (CoursChevaucheSession(APlacement, s)) r.push_back(s);
  std::sort(r.begin(), r.end());
  return r;
}

// A placement can fall on several weeks of the session, hence a list of session placements; one
// meeting between any of them and any council of the resource is enough.
bool TRequetesConseils::RessourceEnConseilPendantCours(uint32_t ASession, TypeGenreRessource AGenre,
                                                       bool AObligatoiresSeuls,
                                                       const TypePlaceEtDuree& APlacement,
                                                       uint32_t ARessource) const {
  const std::vector<TPlacementSession> LPlacements =
      PlacementsDansSession(ASession, APlacement.Place, APlacement.Duree, APlacement.Domaine);
  if (LPlacements.empty()) return false;
  for (uint32_t k :
       ConseilsDeRessourceDansSession(ASession, AGenre, AObligatoiresSeuls, ARessource))
    for (const TPlacementSession& p : LPlacements)
      if (ConseilOccupePlaces(p.Place, p.Duree, k)) return true;
  return false;
}

// SessionsChevauchantCours drops the sessions that cannot meet the placement before the costlier
// search, and the walk stops at the first hit.
bool TRequetesConseils::RessourceEnConseilPendantCoursToutesSessions(
    TypeGenreRessource AGenre, uint32_t ARessource, bool AObligatoiresSeuls,
    const TypePlaceEtDuree& APlacement) const {
  for (uint32_t s : SessionsChevauchantCours(APlacement))
    if (RessourceEnConseilPendantCours(s, AGenre, AObligatoiresSeuls, APlacement, ARessource))
      return true;
  return false;
}

// Runs DomaineGeneParConseils over all the weeks of the course and keeps just whether a week was
// found. The one-element array is never an empty span, so the search stays limited to ASession
// instead of opening to all sessions.
bool TRequetesConseils::CoursGeneParConseil(uint32_t ACours, uint32_t ASession) const {
  const TypeCours* c = F.Cours->TrouverArticle(ACours);
  if (!c || !requetes_conseils::StatutPeutEtreGene(c->StatutCours)) return false;
  TypeDomaine LSemaines;
  std::map<uint32_t, TypeDomaine> LParConseil;
  const uint32_t LSession[] = {ASession};
  DomaineGeneParConseils(ACours, c->DomaineCours, LSemaines, LParConseil, LSession);
  return !LSemaines.EstVide();
}

namespace requetes_conseils {
namespace {

// The teachers and rooms of the course whose relations meet ASemaines.
struct TEnseignantsEtSalles {
  std::set<uint32_t> Professeurs, Salles;
  // One common teacher or one common room suffices. Empty sets share nothing, so a course without
  // teacher and room matches no other.
  bool Partage(const TEnseignantsEtSalles& AAutre) const {
    auto LCommun = [](const std::set<uint32_t>& a, const std::set<uint32_t>& b) {
      return std::any_of(a.begin(), a.end(), [&](uint32_t n) { return b.contains(n); });
    };
    return LCommun(Professeurs, AAutre.Professeurs) || LCommun(Salles, AAutre.Salles);
  }
};

// Takes a resource as soon as its relation meets one of the weeks; the sets merge several
// relations of the same resource.
TEnseignantsEtSalles RessourcesSurSemaines(TXiRelationCoursRessource* ARelations, uint32_t ACours,
                                           const TypeDomaine& ASemaines) {
  TEnseignantsEtSalles r;
  for (uint32_t n : ARelations->ListerRelationsDuCoursSurDomaine(ACours, ASemaines)) {
    const TypeRelationCoursRessource& x = ARelations->Article(n);
    if (x.GenreRessource == TypeGenreRessource::Professeur) r.Professeurs.insert(x.NumeroRessource);
    if (x.GenreRessource == TypeGenreRessource::Salle) r.Salles.insert(x.NumeroRessource);
  }
  return r;
}

}  // namespace
}  // namespace requetes_conseils

// The council's resources are gathered once, then compared with those of each listed course. A
// course is kept when it exists, has a placement in the session and shares a resource; the order
// of the session's list is preserved.
std::vector<uint32_t> TRequetesConseils::CoursGenantsEtiquetesDuConseil(uint32_t AConseil) const {
  std::vector<uint32_t> r;
  const uint32_t S = F.Conseils->GetNumeroSession(AConseil);
  if (S == 0 || !F.CoursGenants) return r;
  // The same weeks serve both sides. A teacher on the course in one week of the session and on the
  // council in another is therefore still counted as shared.
  const TypeDomaine W = F.SessionsConseil->DomaineDeSession(S);
  using requetes_conseils::RessourcesSurSemaines;
  const auto R = RessourcesSurSemaines(F.RelationsCours, F.Conseils->GetNumeroCours(AConseil), W);
  for (uint32_t c : F.CoursGenants->ListerNumerosCoursGenantsDeLaSession(S)) {
    const TypeCours* x = F.Cours->TrouverArticle(c);
    if (!x || F.SessionsConseil->PlacementsDuCours(S, *x).empty()) continue;
    if (RessourcesSurSemaines(F.RelationsCours, c, W).Partage(R)) r.push_back(c);
  }
  return r;
}

// Session places run on from day to day, so the quotient by DureeParJour is the day's index: with
// 10 places a day, place 23 is on day 2. A DureeParJour of 0 is turned away, as it would divide by
// zero.
TDateTime TRequetesConseils::DateDuConseil(uint32_t AConseil) const {
  const TypeCours* c = CoursPlaceDuConseil(AConseil);
  const TypeSessionConseil* s = F.Sessions->TrouverArticle(F.Conseils->GetNumeroSession(AConseil));
  if (!c || !s || s->DureeParJour == 0) return 0;
  return F.SessionsConseil->DateDuJour(F.Conseils->GetNumeroSession(AConseil),
                                       int64_t(c->Place) / s->DureeParJour);
}

// The remainder is the place within the day: with 10 places a day, place 23 gives place 3, whose
// start time is read from the session's own hours.
TDateTime TRequetesConseils::HeureDebutConseil(uint32_t AConseil) const {
  const TypeCours* c = CoursPlaceDuConseil(AConseil);
  const TypeSessionConseil* s = F.Sessions->TrouverArticle(F.Conseils->GetNumeroSession(AConseil));
  if (!c || !s || s->DureeParJour == 0) return 0;
  return F.Horaires->GetHoraire(F.Conseils->GetNumeroSession(AConseil), c->Place % s->DureeParJour,
                                H_Debut);
}

// Reads the end of the last place occupied, not the start of the next one. With 10 places a day,
// place 23 and duration 2 give 3 + 2 - 1 = 4, so the end time of place 4. The limit test comes
// before the cast, which would otherwise cut off a larger number.
TDateTime TRequetesConseils::HeureFinConseil(uint32_t AConseil) const {
  const TypeCours* c = CoursPlaceDuConseil(AConseil);
  const TypeSessionConseil* s = F.Sessions->TrouverArticle(F.Conseils->GetNumeroSession(AConseil));
  if (!c || !s || s->DureeParJour == 0 || c->Duree == 0) return 0;
  const int64_t LDerniere = int64_t(c->Place % s->DureeParJour) + c->Duree - 1;
  if (LDerniere > int64_t(UINT32_MAX)) return 0;
  return F.Horaires->GetHoraire(F.Conseils->GetNumeroSession(AConseil), uint32_t(LDerniere), H_Fin);
}

TDateTime TRequetesConseils::DebutDuConseil(uint32_t AConseil) const {
  const TDateTime LDate = DateDuConseil(AConseil);
  // Date 0 means that there is no date. Adding a time to it would give a nonzero value that
  // callers would take for a real start.
  if (LDate.Valeur == 0) return 0;
  return LDate.Valeur + HeureDebutConseil(AConseil).Valeur;
}

// An unplaced council of a session that is not over has start 0 and so counts as still to come. A
// council starting at this very moment is not past either, as the comparison is strict.
bool TRequetesConseils::EstConseilPasse(uint32_t AConseil) const {
  const TypeSessionConseil* s = F.Sessions->TrouverArticle(F.Conseils->GetNumeroSession(AConseil));
  if (!s) return true;
  // The session's last day still holds councils.
  if (requetes_conseils::JourDe(AujourdhuiModele()) > requetes_conseils::JourDe(s->DateFin))
    return true;
  const TDateTime LDebut = DebutDuConseil(AConseil);
  return LDebut.Valeur != 0 && LDebut.Valeur < HeureCouranteModele().Valeur;
}

// Goes from the class's relations to courses and on to councils. The status test leaves out
// ordinary lessons, and the set merges several relations with one course.
std::vector<uint32_t> TRequetesConseils::ConseilsDeLaClasse(uint32_t AClasse) const {
  std::set<uint32_t> r;
  for (uint32_t n :
       F.RelationsCours->ListerRelationsParRessource(AClasse, TypeGenreRessource::Classe)) {
    const uint32_t LCours = F.RelationsCours->Article(n).NumeroCours;
    if (F.Cours->GetStatutCours(LCours) != TypeStatutCours::ConseilDeClasse) continue;
    if (const uint32_t k = F.Conseils->ChercherParCours(LCours)) r.insert(k);
  }
  return {r.begin(), r.end()};
}

// Each council is judged against the current time, so the same call can return fewer councils
// later in the day; the increasing order is kept.
std::vector<uint32_t> TRequetesConseils::ConseilsAVenirDeLaClasse(uint32_t AClasse) const {
  std::vector<uint32_t> r = ConseilsDeLaClasse(AClasse);
  std::erase_if(r, [&](uint32_t k) { return EstConseilPasse(k); });
  return r;
}

// Returns 0 rather than choose when the answer is ambiguous, that is with several sessions for the
// period or a second council of the class in the session. A single council that is not placed
// gives 0 too, through DateDuConseil.
TDateTime TRequetesConseils::DateConseilSessionPeriode(uint32_t APeriode, uint32_t AClasse) const {
  const std::vector<uint32_t> LSessions = F.Sessions->ListerSessionsDeLaPeriode(APeriode);
  if (LSessions.size() != 1) return 0;
  uint32_t LConseil = 0;
  for (uint32_t k : ConseilsDeLaClasse(AClasse)) {
    if (F.Conseils->GetNumeroSession(k) != LSessions[0]) continue;
    if (LConseil != 0) return 0;
    LConseil = k;
  }
  return LConseil ? DateDuConseil(LConseil) : TDateTime(0);
}

// The date worked out from the timetable comes first; the entered date serves only when there is
// none. A caller gets 0 when neither exists.
TDateTime TRequetesConseils::DateConseilPourPeriode(uint32_t APeriode, uint32_t AClasse) const {
  const TDateTime LDate = DateConseilSessionPeriode(APeriode, AClasse);
  if (LDate.Valeur != 0) return LDate;
  if (!F.Periodes || !F.PeriodesClasses || !F.Periodes->EstPeriodeStd(APeriode)) return 0;
  const TypeRelationPeriodeNotationClasse* r =
      F.PeriodesClasses->TrouverArticle(F.PeriodesClasses->ChercherRelation(AClasse, APeriode));
  return r && r->DateConseilSaisie.Valeur > 0 ? r->DateConseilSaisie : TDateTime(0);
}

// AConvocation is written before the checks, so it can hold a convocation number even when the
// result is false. Use it only after true.
bool TRequetesConseils::EstPresident(uint32_t APersonnel, uint32_t AConseil,
                                     uint32_t& AConvocation) const {
  AConvocation = F.Convocations->ChercherConvocation(GCC_President, APersonnel, AConseil);
  const TypeConvocationConseil* c = F.Convocations->TrouverArticle(AConvocation);
  const TypePersonnel* p = F.Personnels->TrouverArticle(APersonnel);
  return c && c->EstObligatoire && p && p->PresidentConseil;
}

uint32_t TRequetesConseils::PresidentDuConseil(uint32_t AConseil, uint32_t& AConvocation) const {
  for (uint32_t n : F.Convocations->ListerConvocationsDuConseilEtDuGenre(AConseil, GCC_President)) {
    const uint32_t LPersonnel = F.Convocations->Article(n).NumeroConvoque;
    if (EstPresident(LPersonnel, AConseil, AConvocation)) return LPersonnel;
  }
  // A candidate refused by EstPresident may have left its number here; without this reset the
  // caller would get a convocation together with president 0.
  AConvocation = 0;
  return 0;
}

// A president convocation that fails the checks of EstPresident does not count by itself; the
// person then needs one as other staff.
bool TRequetesConseils::EstConvoquePersonnel(uint32_t APersonnel, uint32_t AConseil) const {
  uint32_t LConvocation = 0;
  return EstPresident(APersonnel, AConseil, LConvocation) ||
         F.Convocations->ChercherConvocation(GCC_AutrePersonnel, APersonnel, AConseil) != 0;
}

void TRequetesConseils::SemainesSessionsConseil(uint32_t ACours, TypeDomaine& ASemaines) {
  ASemaines = F.SessionsConseil->DomaineAnnuleParSessions(ACours);
}

// ASemaines is first filled with the weeks of all hindering councils, and that result stands when
// no table of kept courses is given or no council hinders. ADomaine must be another object than
// ASemaines, which is emptied early.
void TRequetesConseils::SemainesConseilsDeClasse(uint32_t ACours, const TypeDomaine& ADomaine,
                                                 TypeDomaine& ASemaines) {
  std::map<uint32_t, TypeDomaine> LParConseil;
  DomaineGeneParConseils(ACours, ADomaine, ASemaines, LParConseil);
  if (!F.CoursMaintenus || LParConseil.empty()) return;
  // A council that keeps the course takes none of its weeks.
  for (uint32_t n : F.CoursMaintenus->ListerRelationsDuCoursMaintenu(ACours))
    LParConseil.erase(F.CoursMaintenus->Article(n).NumeroConseil);
  // The union is rebuilt rather than reduced, because two councils may take the same week. If
  // council 5 takes weeks 10 and 11, council 8 takes week 11 and council 5 keeps the course, week
  // 11 must remain; subtracting the weeks of council 5 would lose it.
  ASemaines.Vider();
  for (const auto& [k, w] : LParConseil) ASemaines.AjouterDomaine(w);
}

}  // namespace tessaron
