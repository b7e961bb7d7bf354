// The query object of one course against the grid, the year and the
// calendars.
#include "school/queries/timetable/RequetesCours.h"

#include <algorithm>

#include "database/IndexXi.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/DateEffetAnnee.h"
#include "school/queries/core/DomainePar.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

namespace {

// Only these two states count as placed. The answer decides whether NombreSemainesCours reads
// DomaineCours or DomainePotentiel, and whether DomaineDeDateEffetCours uses the real place or
// place 0.
bool CoursEstPlaceRC(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

TypeDomaine SemainesRC(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

TypeDomaine ToutesSemainesRC() {
  return SemainesRC(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
}

// The numbers of the set, each once, increasing.
void TrierNumerosRC(std::vector<uint32_t>& ANumeros) {
  // Sorting must come first, because std::unique drops a duplicate only next to its equal: 7, 3, 7
  // becomes 3, 7, 7 and then 3, 7.
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

}  // namespace

// The pointers are stored without a check and the methods dereference them directly, so the
// objects they use must be non-null and outlive this one.
TRequetesCours::TRequetesCours(
    TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
    TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternance,
    TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
    TXiRelationCoursRessource* ARelationsCours, TXiCours* ACours, TXiMatiere* AMatieres,
    TParametresGrille* AGrille, TParametresAnnee* AAnnee, TRequetesAlternance* ARequetesAlternance,
    TRequetesDomaines* ARequetesDomaines, TRequetesPlaces* ARequetesPlaces)
    : FAlternances(AAlternances),
      FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FPartiesDeClasse(APartiesDeClasse),
      FSalles(ASalles),
      FRelationsAlternance(ARelationsAlternance),
      FCalendriers(ACalendriers),
      FPeriodes(APeriodes),
      FRelationsCours(ARelationsCours),
      FCours(ACours),
      FMatieres(AMatieres),
      FGrille(AGrille),
      FAnnee(AAnnee),
      FRequetesAlternance(ARequetesAlternance),
      FRequetesDomaines(ARequetesDomaines),
      FRequetesPlaces(ARequetesPlaces) {}

// --- Dates, durations and week counts

TDateTime TRequetesCours::DateDeCoursDansSemaine(uint32_t ACours, int32_t ASemaine, bool AFin,
                                                 bool AAvecHeure) {
  // The week is tested before anything is read, so a zero or negative number does not reach
  // Contient. The default TDateTime is the "no lesson" answer that callers compare by Valeur.
  if (ASemaine <= 0 || !FCours->ArticleExiste(ACours)) return TDateTime();
  TypePlaceEtDuree p;
  FCours->GetPlaceEtDuree(ACours, p);
  if (!p.Domaine.Contient(ASemaine)) return TDateTime();
  // A course without length ends in its first slot.
  const uint32_t LPlace = AFin && p.Duree > 0 ? p.Place + p.Duree - 1 : p.Place;
  // With AFin, place 10 and length 4 give slot 13, the last one occupied. The test on Duree also
  // keeps place 0 with length 0 from wrapping below zero in unsigned arithmetic.
  const int32_t LAbsolue = FRequetesPlaces->PlaceAbsolueDeSemaine(LPlace, ASemaine);
  return AAvecHeure ? FRequetesPlaces->DateHeureDePlaceAbsolue(LAbsolue, AFin)
                    : FRequetesPlaces->DateDePlaceAbsolue(LAbsolue);
}

TypeDuree TRequetesCours::DureeDuCours(const TypeCours& ACours) const {
  return FGrille->DureeDePlaces(ACours.Duree);
}

TypeDuree TRequetesCours::DureeDuCoursNumero(uint32_t ACours) const {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  return c ? DureeDuCours(*c) : TypeDuree();
}

int32_t TRequetesCours::NombreSemainesCours(const TypeCours& ACours, const TypeDomaine& ADomaine) {
  if (CoursEstPlaceRC(ACours.Etat))
    return FRequetesDomaines->NombreSemainesNonChomees(ACours.DomaineCours * ADomaine);
  return NombreSemainesPotentiellesCours(ACours, ADomaine);
}

int32_t TRequetesCours::NombreSemainesPotentiellesCours(const TypeCours& ACours,
                                                        const TypeDomaine& ADomaine) {
  const int32_t n = FRequetesDomaines->NombreSemainesNonChomees(ACours.DomainePotentiel * ADomaine);
  // A course that does not run every week is counted for half of them, rounded up: 35 worked weeks
  // give 18, while a SemaineAB course keeps 35.
  return ACours.Periode == TypeGenrePeriode::SemaineAB ? n : (n + 1) / 2;
}

// --- Weeks of a course

void TRequetesCours::DomaineOuvertCours(const TypeCours& ACours, const TypeDomaine& ADomaine,
                                        bool AEntierSiNonFractionnable, bool ASansClotures,
                                        TypeDomaine& AResultat) {
  // Returning here means that both flags are ignored for these four statuses: closures are not
  // removed and the weeks are not widened to calendar periods.
  switch (ACours.StatutCours) {
    case TypeStatutCours::EnseignementRemplacement:
    case TypeStatutCours::EnseignementAnnule:
    case TypeStatutCours::EnseignementPermanence:
    case TypeStatutCours::EnseignementHistorique:
      AResultat = ACours.DomainePotentiel * ADomaine;
      return;
    default:
      break;
  }
  // With potential weeks 1 to 10 and ADomaine 3 to 4, a course that cannot be split starts from 1
  // to 10 when the flag is set; in the other cases the start is 3 to 4.
  TypeDomaine W = !ACours.Fractionnable && AEntierSiNonFractionnable
                      ? ACours.DomainePotentiel
                      : ACours.DomainePotentiel * ADomaine;
  // The closures are removed before the widening, so a period that W met only in closed weeks no
  // longer brings its weeks into the result.
  if (ASansClotures)
    W.EnleverDomaine(FRequetesDomaines->DomaineCloturesDeCalendrier(ACours.NumeroCalendrier));
  FRequetesDomaines->DomainePeriodesRecouvrantes(W, ACours.NumeroCalendrier, AResultat);
}

void TRequetesCours::DomaineOuvertCoursNumero(uint32_t ACours, const TypeDomaine& ADomaine,
                                              bool AEntierSiNonFractionnable, bool ASansClotures,
                                              TypeDomaine& AResultat) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  // The result is the caller's object and may hold earlier weeks, so it is emptied rather than
  // left as it was.
  if (!c) {
    AResultat.Vider();
    return;
  }
  DomaineOuvertCours(*c, ADomaine, AEntierSiNonFractionnable, ASansClotures, AResultat);
}

void TRequetesCours::DomaineDeDateEffet(const TypeDateEffet& ADateEffet, int32_t ARangJour,
                                        TypeDomaine& AResultat) {
  AResultat.Vider();
  // A date of effect covering the year gives the same weeks for whatever day is asked, so
  // ARangJour plays no part here.
  if (EstDateEffetDansAnnee(FAnnee, ADateEffet)) {
    AResultat = ToutesSemainesRC();
    return;
  }
  // These starting values stand for an open start: when the start date is 0, the span begins at
  // week 1 on the day of rank 0.
  int32_t s = 1, e = 0;
  uint32_t rs = 0, re = 0;
  if (ADateEffet.DebutDateEffet.Valeur != 0 &&
      !FRequetesPlaces->SemaineEtJourDeDate(SSJ_Suivant, ADateEffet.DebutDateEffet, s, rs))
    return;
  // An end date of 0 means an open end, taken as the last day of the grid's week in the last week
  // of the school year. Ranks count from 0, hence the minus one.
  if (ADateEffet.FinDateEffet.Valeur == 0) {
    e = int32_t(FAnnee->GetDomaineAnneeScolaire().DerniereSemaine());
    re = FGrille->GetJoursParSemaine() - 1;
  } else if (!FRequetesPlaces->SemaineEtJourDeDate(SSJ_Precedent, ADateEffet.FinDateEffet, e, re)) {
    return;
  }
  // The bounds are weeks with a day rank, so a bounding week is dropped when the asked day falls
  // outside it. From rank 2 of week 5 to rank 1 of week 8, day 0 gives weeks 6 to 8 and day 3
  // gives weeks 5 to 7.
  if (ARangJour < int32_t(rs)) ++s;
  if (int32_t(re) < ARangJour) --e;
  AResultat.AjouterIntervalle(s, e);
}

void TRequetesCours::DomaineDeDateEffetCoursAPlace(uint32_t ACours, uint32_t APlace,
                                                   const TypeDateEffet& ADateEffet,
                                                   TypeDomaine& AResultat) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) {
    AResultat.Vider();
    return;
  }
  // Dividing the place by the places per day gives the day rank: with 6 places a day, place 13 is
  // on day 2. The test avoids a division by zero when the grid has no places, and day 0 is then
  // used.
  const uint32_t LPlacesParJour = FGrille->GetPlacesParJour();
  DomaineDeDateEffet(ADateEffet, LPlacesParJour ? int32_t(APlace / LPlacesParJour) : 0, AResultat);
  AResultat.Intersecter(c->DomainePotentiel);
}

void TRequetesCours::DomaineDeDateEffetCours(uint32_t ACours, const TypeDateEffet& ADateEffet,
                                             TypeDomaine& AResultat) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  // Place 0 makes an unplaced course be judged on the first day of the week. An absent course also
  // gets 0 here, and the call below then empties the result.
  const uint32_t LPlace =
      c && CoursEstPlaceRC(FCours->GetEtat(ACours)) ? FCours->PlaceReelle(*c) : 0;
  DomaineDeDateEffetCoursAPlace(ACours, LPlace, ADateEffet, AResultat);
}

void TRequetesCours::DomaineCoursEntreDates(uint32_t ACours, TypeDomaine& AResultat,
                                            TDateTime ADebut, TDateTime AFin) {
  AResultat.Vider();
  // A span wholly outside the year, or one whose end precedes its start, leaves the result empty.
  if (ADebut.Valeur > FAnnee->GetDerniereDate().Valeur ||
      AFin.Valeur < FAnnee->GetPremiereDate().Valeur || ADebut.Valeur > AFin.Valeur)
    return;
  TypeDomaine R;
  FCours->GetDomaineCours(ACours, R);
  if (R.EstVide()) return;
  bool LOk = false;
  // A start before the first week cuts nothing. Otherwise the weeks before its own are removed,
  // and its own week stays only if the lesson's date is not earlier than ADebut.
  if (ADebut.Valeur >= FAnnee->GetDateDebutPremiereSemaine().Valeur) {
    const int32_t w = FAnnee->NumeroSemaineDeDate(ADebut, LOk);
    // The guard keeps the reversed interval 1 to 0 from being built when the start falls in week
    // 1.
    if (w > 1) R.EnleverDomaine(SemainesRC(1, w - 1));
    if (!(R.Contient(w) && ADebut.Valeur <= DateDeCoursDansSemaine(ACours, w, false, false).Valeur))
      R.EnleverSemaine(w);
  }
  // The end is handled in mirror image. For a lesson on day 0 and a span from day 2 of week 5 to
  // day 1 of week 8, week 5 goes because its lesson is too early, and weeks 6 to 8 stay if the
  // course has them.
  if (AFin.Valeur <= FAnnee->GetDateFinDerniereSemaine().Valeur) {
    const int32_t w = FAnnee->NumeroSemaineDeDate(AFin, LOk);
    if (w < KDerniereSemaineDomaine) R.EnleverDomaine(SemainesRC(w + 1, KDerniereSemaineDomaine));
    if (!(R.Contient(w) && DateDeCoursDansSemaine(ACours, w, false, false).Valeur <= AFin.Valeur))
      R.EnleverSemaine(w);
  }
  AResultat = R;
}

void TRequetesCours::DomaineCoursDansIntervalles(
    uint32_t ACours, const std::vector<TypeIntervalDateTime>& AIntervalles,
    TypeDomaine& AResultat) {
  AResultat.Vider();
  for (const TypeIntervalDateTime& i : AIntervalles) {
    // Each interval needs its own domain because DomaineCoursEntreDates empties its result first;
    // passing AResultat directly would lose the weeks of the earlier intervals.
    TypeDomaine d;
    DomaineCoursEntreDates(ACours, d, i.DateDebut, i.DateFin);
    AResultat.AjouterDomaine(d);
  }
}

void TRequetesCours::DomaineQuinzaineIncomplete(uint32_t ACours, const TypeDomaine& ADomaine,
                                                TypeDomaine& AResultat) {
  AResultat.Vider();
  TypeCours F;
  // A course whose father number was never set is its own root.
  uint32_t LPere = FCours->GetNumeroCoursPere(ACours);
  if (LPere == 0) LPere = ACours;
  FCours->LireExistant(LPere, F);
  // The test is on the root of the family, so a son passed in is judged by its father, and a
  // course that is neither a father nor the son of one leaves the result empty.
  if (F.Parente != TypeParenteCours::CoursPere || F.Periode != TypeGenrePeriode::SemaineAB) return;
  TypeDomaine LQuinzaines;
  FRequetesDomaines->DomainePeriodesDeQuinzaine(F.NumeroCalendrier, LQuinzaines);
  // X holds the father's usable fortnight weeks, and A and B are its two halves by frequency. If X
  // is week 5 alone and week 5 belongs to QZ1, B is empty.
  const TypeDomaine X = F.DomainePotentiel * ADomaine * LQuinzaines;
  const TypeDomaine A = X * FAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine B = X * FAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  TTamponNumeros LFils;
  CoursFilsEnPlace(*FCours, LPere, *LFils);
  for (uint32_t n : *LFils) {
    const TypeGenrePeriode p = FCours->Article(n).Periode;
    // One son without a week of its kind is enough, and the result is then the whole of X, not
    // that son's half. In the example above, a week-B son returns week 5.
    if ((p == TypeGenrePeriode::SemaineA && A.EstVide()) ||
        (p == TypeGenrePeriode::SemaineB && B.EstVide())) {
      AResultat = X;
      return;
    }
  }
}

void TRequetesCours::DomainesParEnsembleDeRessources(uint32_t ACours, const TypeDomaine& ADomaine,
                                                     std::vector<TypeDomaine>& ADomaines) {
  ADomaines.clear();
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return;
  if (c->StatutCours != TypeStatutCours::EnseignementNormal || !FCalendriers->ExisteCalendrier()) {
    ADomaines.push_back(ADomaine * c->DomainePotentiel);
    return;
  }
  // The resource set is the key, so periods with equal sets share one domain. If weeks 1 to 6 and
  // 7 to 12 have the same resources and 13 to 18 one more room, the result is two domains, 1 to 12
  // and 13 to 18.
  TDomainePar<TypeEnsembleGenreRessourceEtNumero> LDomaines(30);
  const uint32_t LCalendrier = c->NumeroCalendrier;
  for (uint32_t p : FRelationsAlternance->PeriodesDuCalendrier(LCalendrier, 0)) {
    const TypeDomaine V = FPeriodes->Article(p).DomainePeriode * ADomaine;
    // A period outside ADomaine is skipped, so it adds neither an empty domain nor a resource set
    // of its own.
    if (V.EstVide()) continue;
    TypeEnsembleGenreRessourceEtNumero S;
    FRelationsCours->EnsembleGenresRessourcesDuCours(ACours, V, S);
    LDomaines.AddDomaine(S, V);
  }
  ADomaines = LDomaines.ListeDomaines();
}

bool TRequetesCours::DepasseDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
  const bool LNormal = ACours.StatutCours == TypeStatutCours::EnseignementNormal;
  if (!LNormal && ACours.StatutCours != TypeStatutCours::EnseignementHistorique) return false;
  // A course lying wholly outside ADomaine does not count as exceeding it; there must be weeks on
  // both sides.
  if (ACours.DomainePotentiel.EstDisjoint(ADomaine)) return false;
  TypeDomaine W = ACours.DomainePotentiel - ADomaine;
  // With potential weeks 1 to 10 and ADomaine 1 to 8, weeks 9 and 10 exceed. If both are
  // non-working weeks, a normal course no longer exceeds, but a historical one still does.
  if (LNormal) W.EnleverDomaine(FRequetesDomaines->DomaineSemainesChomees());
  return !W.EstVide();
}

// --- Resources and checks

void TRequetesCours::ClassesDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                    std::vector<uint32_t>& AClasses) {
  AClasses.clear();
  // The course's relations read in place in the course index: the engine
  // asks this for every evaluated course.
  TypeRelationCoursRessource LCle;
  LCle.NumeroCours = ACours;
  TIndexComparaison_* LIndex = FRelationsCours->IndexCours();
  bool LTrouve = false;
  // The index keeps the relations of a course next to one another, so the search finds the first
  // and the loop walks on by rank. LTrouve is not changed inside the loop: it only decides whether
  // to enter, and the two breaks end the walk.
  for (int32_t p = LIndex->ChercherPosition(&LCle, 1, LTrouve); LTrouve; ++p) {
    const uint32_t n = LIndex->NumeroDeRang(p);
    if (n == 0) break;
    const TypeRelationCoursRessource& LRelation = FRelationsCours->Article(n);
    // The first relation of another course marks the end of this course's run; without this test
    // the walk would collect foreign classes.
    if (LRelation.NumeroCours != ACours) break;
    if (LRelation.DomaineRelation.EstDisjoint(ADomaine)) continue;
    if (LRelation.GenreRessource == TypeGenreRessource::Classe) {
      AClasses.push_back(LRelation.NumeroRessource);
    } else if (LRelation.GenreRessource == TypeGenreRessource::PartieDivision) {
      // A class part counts as its class, so a course linked to class 12 and to a part of class 12
      // lists 12 twice until the final sort removes the repeat. A part without a class is left
      // out.
      const uint32_t LClasse = FPartiesDeClasse->GetNumeroClasse(LRelation.NumeroRessource);
      if (LClasse != 0) AClasses.push_back(LClasse);
    }
  }
  TrierNumerosRC(AClasses);
}

bool TRequetesCours::CoursAvecClasseDeEtablissement(uint32_t ACours, uint32_t AEtablissement) {
  std::vector<uint32_t> LClasses;
  // The whole range of weeks is asked for, so a class attached for a single week is enough.
  ClassesDeCours(ACours, ToutesSemainesRC(), LClasses);
  for (uint32_t c : LClasses)
    if (FClasses->ArticleExiste(c) && FClasses->GetNumeroEtablissementBase(c) == AEtablissement)
      return true;
  return false;
}

bool TRequetesCours::EstProfesseurDeLEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) {
  std::vector<uint32_t> LCours;
  for (uint32_t r :
       FRelationsCours->ListerRelationsParRessource(AProfesseur, TypeGenreRessource::Professeur))
    LCours.push_back(FRelationsCours->Article(r).NumeroCours);
  // A teacher may have several relations with one course; removing the repeats means that course's
  // classes are looked up once.
  TrierNumerosRC(LCours);
  for (uint32_t c : LCours)
    if (FCours->ArticleExiste(c) && EstCoursDeLEtablissement(c, AEtablissement)) return true;
  return false;
}

bool TRequetesCours::ProfesseurAvecClasseDeEtablissement(uint32_t AProfesseur,
                                                         uint32_t AEtablissement) {
  // This differs from EstProfesseurDeLEtablissement, which takes the teacher's relations as they
  // come: here the teacher must be a real one and the courses are filtered by status.
  if (!FProfesseurs->EstProfesseurReel(AProfesseur)) return false;
  TypeStatutsCours LStatuts;
  for (TypeStatutCours s :
       {TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
        TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
        TypeStatutCours::EnseignementHistorique})
    LStatuts.Inclure(s);
  TypeEnsembleCardinal LCours;
  FRelationsCours->EnsembleCoursDeRessource(TypeGenreRessource::Professeur, AProfesseur, true,
                                            TypeParentesCours(), ToutesSemainesRC(), LStatuts,
                                            LCours);
  for (uint32_t c : LCours)
    if (CoursAvecClasseDeEtablissement(c, AEtablissement)) return true;
  return false;
}

void TRequetesCours::SitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AAvecSiteCours,
                                  std::vector<uint32_t>& ASites) {
  ASites.clear();
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return;
  if (AAvecSiteCours && c->NumeroSite != 0) ASites.push_back(c->NumeroSite);
  // The room relations read in place (the engine asks this for every
  // evaluated course); a room met twice gives its site twice, sorted out.
  TTamponNumeros LRelations;
  // A room counts only if its relation meets the weeks shared by the course and ADomaine; a room
  // used in other weeks does not bring its site.
  RelationsDuCoursDeGenreSurDomaineEnPlace(*FRelationsCours, ACours, TypeGenreRessource::Salle,
                                           c->DomainePotentiel * ADomaine, *LRelations);
  for (uint32_t n : *LRelations) {
    const uint32_t LSite = FSalles->GetNumeroSite(FRelationsCours->Article(n).NumeroRessource);
    if (LSite != 0) ASites.push_back(LSite);
  }
  TrierNumerosRC(ASites);
}

uint32_t TRequetesCours::SiteDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                     bool& APlusieurs) {
  APlusieurs = false;
  const TypeCours* c = FCours->TrouverArticle(ACours);
  if (!c) return 0;
  TTamponNumeros LSites;
  // The course's own site is included so that it counts towards APlusieurs. With own site 4 and a
  // room on site 2, the list is 2, 4, APlusieurs is true and the answer is 4.
  SitesDuCours(ACours, ADomaine, true, *LSites);
  APlusieurs = LSites->size() > 1;
  // The sorted list no longer tells which site is the course's own, so it is read from the record;
  // the front of the list is the lowest room site.
  if (c->NumeroSite != 0) return c->NumeroSite;
  return LSites->empty() ? 0 : LSites->front();
}

bool TRequetesCours::EstPeriodeDuCalendrierDuCours(uint32_t ACours, uint32_t APeriode) {
  const TypeCours* c = FCours->TrouverArticle(ACours);
  return c && FRelationsAlternance->ExisteRelationPeriodeCalendrier(APeriode, c->NumeroCalendrier);
}

bool TRequetesCours::FilsAvecPartieHorsDedoublement(uint32_t ACours, const TypeDomaine& ADomaine) {
  for (uint32_t f : FCours->ListerCoursFils(ACours)) {
    for (uint32_t r : FRelationsCours->ListerRelationsDuCoursDeGenreSurDomaine(
             f, TypeGenreRessource::PartieDivision, ADomaine)) {
      const TypePartieDeClasse* p =
          FPartiesDeClasse->TrouverArticle(FRelationsCours->Article(r).NumeroRessource);
      if (!p) continue;
      // These four kinds of generated split are accepted, and a part of another kind settles the
      // answer at once. A course without sons gives false.
      switch (p->GenerationAutomatique) {
        case GAPDedoublement:
        case GAPUnTiersDeuxTiers:
        case GAPFillesGarcons:
        case GAPDedoublementManuel:
          break;
        default:
          return true;
      }
    }
  }
  return false;
}

bool TRequetesCours::FilsConformesAuPere(uint32_t ACours) {
  const TypeCours* LPere = FCours->TrouverArticle(ACours);
  if (!LPere || LPere->Parente != TypeParenteCours::CoursPere) return false;
  for (uint32_t f : FCours->ListerCoursFils(ACours)) {
    const TypeCours* LFils = FCours->TrouverArticle(f);
    // The son's real period is compared with the father's stored one. A father without sons
    // passes, since nothing contradicts it.
    if (!LFils || LFils->Duree != LPere->Duree || FCours->PeriodeReelle(*LFils) != LPere->Periode)
      return false;
  }
  return true;
}

int32_t TRequetesCours::NombreProfesseurs(uint32_t ACours, const TypeDomaine& ADomaine) {
  return FRelationsCours->NombreRessourcesDuCours(ACours, TypeGenreRessource::Professeur, true,
                                                  ADomaine);
}

uint32_t TRequetesCours::DiagnosticCoEnseignement(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours c;
  FCours->LireExistant(ACours, c);
  // The flags add up instead of stopping at the first reason, so the caller sees them all: a son
  // with a single teacher gives at least 1 + 4 = 5.
  uint32_t r = 0;
  if (NombreProfesseurs(ACours, ADomaine) < 2) r |= KCoEnsMoinsDeDeuxProfesseurs;
  if (c.Parente == TypeParenteCours::CoursPere) r |= KCoEnsCoursPere;
  if (c.Parente == TypeParenteCours::CoursFils) r |= KCoEnsCoursFils;
  if (c.ModeRepartition != TypeModeRepartition::Aucun) r |= KCoEnsRepartition;
  // The domain is first cut to the course's own weeks, so weeks of ADomaine that this course lacks
  // do not raise the flag by themselves.
  if (ADesSemainesPartielles(ACours, ADomaine * c.DomainePotentiel, true))
    r |= KCoEnsSemainesPartielles;
  const uint32_t LMatiereVide = FMatieres->NumeroMatiereVide();
  for (uint32_t n :
       FRelationsCours->ListerRelationsDuCoursDeGenre(ACours, TypeGenreRessource::Professeur)) {
    const uint32_t m = FRelationsCours->Article(n).NumeroMatiere;
    // A teacher relation with the empty subject counts as agreeing with the course; a different
    // real subject raises the flag, and one is enough.
    if (m != LMatiereVide && m != c.NumeroMatiere) {
      r |= KCoEnsMatiereDeProfesseur;
      break;
    }
  }
  if (c.StatutCours != TypeStatutCours::EnseignementNormal &&
      c.StatutCours != TypeStatutCours::EnseignementHistorique)
    r |= KCoEnsStatut;
  return r;
}

bool TRequetesCours::SemainesPartiellesDuCours(uint32_t ACours, const TypeCours& AEnregistrement,
                                               const TypeDomaine& ADomaine, bool AAvecSalles) {
  const TypeDomaine W = AEnregistrement.DomainePotentiel * ADomaine;
  if (W.EstVide()) return false;
  // W is a part of ADomaine, so any difference means the course lacks some of the asked weeks:
  // potential weeks 1 to 8 against 1 to 10 give true.
  if (!(W == ADomaine)) return true;
  for (uint32_t n : FRelationsCours->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& r = FRelationsCours->Article(n);
    if (r.GenreRessource == TypeGenreRessource::Salle && !AAvecSalles) continue;
    const TypeDomaine d = r.DomaineRelation * W;
    // A relation is partial when it meets W without filling it. On weeks 1 to 10, a relation over
    // 1 to 5 is partial, while one over 11 to 20 has nothing there and is passed over.
    if (!d.EstVide() && !(d == W)) return true;
  }
  return false;
}

bool TRequetesCours::ADesSemainesPartielles(uint32_t ACours, const TypeDomaine& ADomaine,
                                            bool AAvecSalles) {
  TypeCours c;
  FCours->LireExistant(ACours, c);
  if (ADomaine.EstVide() || c.StatutCours != TypeStatutCours::EnseignementNormal) return false;
  uint32_t LNumero = ACours;
  // A son is replaced by its father, number and record together, so the father test below sees the
  // right record and the whole family is examined whichever member was given. The status was
  // tested on the given course, before this step.
  if (c.Parente == TypeParenteCours::CoursFils) {
    LNumero = c.NumeroCoursPere;
    FCours->LireExistant(LNumero, c);
  }
  if (c.Parente == TypeParenteCours::CoursPere)
    for (uint32_t f : FCours->ListerCoursFils(LNumero))
      if (SemainesPartiellesDuCours(f, FCours->Article(f), ADomaine, AAvecSalles)) return true;
  // For a father this comes after its sons and checks its own weeks and relations; for a simple
  // course it is the whole check.
  return SemainesPartiellesDuCours(LNumero, c, ADomaine, AAvecSalles);
}

int32_t TRequetesCours::DiagnosticPermutationCours(uint32_t ACours, const TypeDomaine& ADomaine) {
  TypeCours c;
  FCours->LireExistant(ACours, c);
  // The checks run in a fixed order and the first failure gives the code, so a course with several
  // obstacles reports the lowest one.
  if (c.Parente != TypeParenteCours::CoursPere) return 1;
  const std::vector<uint32_t> LFils = FCours->ListerCoursFils(ACours);
  if (NombreProfesseurs(ACours, ADomaine) < 2) return 2;
  // Code 2 also covers a son with no teacher over ADomaine, even when the father has two or more.
  for (uint32_t f : LFils)
    if (NombreProfesseurs(f, ADomaine) == 0) return 2;
  for (uint32_t f : LFils) {
    const TypeCours& LFils1 = FCours->Article(f);
    if (LFils1.Duree != c.Duree) return 3;
    // A SemaineQ father expects its sons to be SemaineA; for another period the sons must carry
    // the father's own.
    if (c.Periode == TypeGenrePeriode::SemaineQ ? LFils1.Periode != TypeGenrePeriode::SemaineA
                                                : LFils1.Periode != c.Periode)
      return 3;
  }
  if (!(c.DomainePotentiel == ADomaine)) return 4;
  if (!c.DomainePotentiel.EstDisjoint(
          FRequetesDomaines->DomaineCloturesDeCalendrier(c.NumeroCalendrier)))
    return 5;
  return 0;
}

bool TRequetesCours::DomaineConformeAuCalendrier(const TypeDomaine& ADomaine,
                                                 uint32_t ACalendrier) {
  // Without a calendar there are no periods to compare with, so only the full range of weeks
  // conforms.
  if (ACalendrier == 0) return ADomaine == ToutesSemainesRC();
  TypeDomaine LPeriodes;
  // Widening leaves a domain made of whole periods unchanged. With periods 1 to 6 and 7 to 12,
  // weeks 1 to 6 conform, but 1 to 8 becomes 1 to 12 and does not.
  FRequetesDomaines->DomainePeriodesRecouvrantes(ADomaine, ACalendrier, LPeriodes);
  return ADomaine == LPeriodes;
}

bool TRequetesCours::CoursConformeAuCalendrier(uint32_t ACours, const TypeCours& AEnregistrement,
                                               uint32_t ACalendrier) {
  if (!DomaineConformeAuCalendrier(AEnregistrement.DomainePotentiel, ACalendrier)) return false;
  // The course's own weeks are not enough: a relation covering part of a period makes the course
  // fail too.
  for (uint32_t n : FRelationsCours->ListerRelationsDuCours(ACours))
    if (!DomaineConformeAuCalendrier(FRelationsCours->Article(n).DomaineRelation, ACalendrier))
      return false;
  return true;
}

bool TRequetesCours::DomainesConformesAuCalendrier(uint32_t ACours, uint32_t ACalendrier) {
  TypeCours c;
  FCours->LireExistant(ACours, c);
  if (c.StatutCours != TypeStatutCours::EnseignementNormal) return true;
  uint32_t LNumero = ACours;
  // As in ADesSemainesPartielles, a son leads to its father, so the answer covers the sons and the
  // father whichever of them is asked about.
  if (c.Parente == TypeParenteCours::CoursFils) {
    LNumero = c.NumeroCoursPere;
    FCours->LireExistant(LNumero, c);
  }
  if (c.Parente == TypeParenteCours::CoursPere)
    for (uint32_t f : FCours->ListerCoursFils(LNumero))
      if (!CoursConformeAuCalendrier(f, FCours->Article(f), ACalendrier)) return false;
  return CoursConformeAuCalendrier(LNumero, c, ACalendrier);
}

}  // namespace tessaron
