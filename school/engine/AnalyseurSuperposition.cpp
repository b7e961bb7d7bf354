/*
 * Finds which courses stand in the way when a course is put at a given place, duration and set of
 * weeks, and reports them as a set of obstacle flags plus a set of course numbers. ChercherGenants
 * settles the request, sends a father through AnalyserPere son by son, and hands each course to
 * AnalyserCours. There RegleCandidat judges each conflicting relation: it yields a simple
 * obstacle, is counted in the room groups, or is dropped; AnalyserGroupeDeSalles then reads the
 * counts. These steps talk through members such as FCoursEtudie and FEmplacementEtudie, so their
 * order matters and one analyser serves one search at a time. Counting records come from pools
 * reused between searches.
 */
#include "school/engine/AnalyseurSuperposition.h"

#include <algorithm>
#include <limits>

#include "database/I_TransactionBase.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/core/DateEffetAnnee.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace {

using S = TypeStatutCours;
using O = TypeObstacleSuperposition;

// Historical courses are left out here, unlike in EstRemplacant: the detail lists and the flags
// keep them apart from substitutes.
bool EstSubstitutLike(S AStatut) {
  return AStatut == S::EnseignementRemplacement || AStatut == S::EnseignementAnnule ||
         AStatut == S::EnseignementPermanence;
}
bool EstRemplacant(S AStatut) {
  return EstSubstitutLike(AStatut) || AStatut == S::EnseignementHistorique;
}
// A historical course passes both this test and EstRemplacant, so the two are not opposites. Code
// that needs one side alone must also compare the statuses, as RegleCandidat does before it looks
// at the studied course's cancellations.
bool EstRegulier(S AStatut) {
  return AStatut == S::EnseignementNormal || AStatut == S::EnseignementHistorique;
}
bool EstCoursPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}
// False as soon as either set is empty. An empty stop set therefore lets a search run to its end.
bool SeCoupent(const TypeObstaclesSuperposition& A, const TypeObstaclesSuperposition& B) {
  return !(A * B).EstVide();
}
TypeDomaine ToutesSemaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// The loop relies on the causes being consecutive from cacAbsence to cacMalveroSuperposition; a
// cause declared outside that range would be missed by each caller.
TypeCausesAnnulationCours ToutesCauses() {
  TypeCausesAnnulationCours r;
  for (int c = cacAbsence; c <= cacMalveroSuperposition; ++c)
    r.Inclure(TypeCauseAnnulationCours(c));
  return r;
}
TypeCausesAnnulationCours CausesSaufFairePlace() {
  TypeCausesAnnulationCours r = ToutesCauses();
  r.Exclure(cacPourFairePlace);
  return r;
}

// Gives a reference, not a copy, and tests nothing: the number must be that of an existing course,
// and the reference must not be kept across a change to that article.
const TypeCours& CoursExistant(TBaseXiSco* ABase, uint32_t ACours) {
  return ABase->XiCours()->GetArticleExistant(ACours)->Enregistrement;
}

// The answer is cut to ADomaine, so callers can subtract it or compare it with their own weeks
// directly. An empty domain skips the query and gives an empty result.
TypeDomaine AnnulationsDuCours(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                               TypeCausesAnnulationCours ACauses) {
  TypeDomaine r;
  if (!ADomaine.EstVide())
    ABase->RequetesSubstituts()->DomaineAnnulationsCours(ACours, ADomaine, r, ACauses);
  return r * ADomaine;
}

// The weeks of a weekly father, within AW and its calendar, where a son set
// on week A (or B) would find none of its weeks; empty otherwise.
TypeDomaine DomaineResiduIlliciteCoursPere(TBaseXiSco* ABase, uint32_t APere,
                                           const TypeCours& AEnregistrement,
                                           const TypeDomaine& AW) {
  // A father that is not on both weeks has no residue to judge here.
  if (AEnregistrement.Periode != TypeGenrePeriode::SemaineAB) return {};
  TypeDomaine LCalendrier;
  ABase->RequetesDomaines()->DomainePeriodesRecouvrantes(
      ToutesSemaines(), AEnregistrement.NumeroCalendrier, LCalendrier);
  // X is what the father would really keep: his potential weeks, within AW, that his calendar also
  // covers.
  const TypeDomaine X = AEnregistrement.DomainePotentiel * AW * LCalendrier;
  const TParametresAnnee* a = ABase->ParametresAnnee();
  const TypeDomaine LA = a->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine LB = a->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  TTamponNumeros LFils;
  CoursFilsEnPlace(*ABase->XiCours(), APere, *LFils);
  // One son without weeks is enough to condemn the whole of X. If X is weeks 2, 4 and 6 and none
  // is an A week, a son on week A makes the function return all three. When X is itself empty the
  // value returned is empty too, which the caller reads as no illicit residue.
  for (uint32_t f : *LFils) {
    const TypeGenrePeriode p = CoursExistant(ABase, f).Periode;
    if ((p == TypeGenrePeriode::SemaineA && (X * LA).EstVide()) ||
        (p == TypeGenrePeriode::SemaineB && (X * LB).EstVide()))
      return X;
  }
  return {};
}

}  // namespace

// --- Classification.

TypeObstaclesSuperposition ObstaclesDuGenant(TBaseXiSco* ABaseXi, uint32_t ACours,
                                             const TypeCours& c, uint32_t APere,
                                             const TypeDomaine& AW) {
  // Each course in the way carries rasGenantsSimples whatever its status; the other flags refine
  // it. A caller that stops on this flag thus stops at the first course found.
  TypeObstaclesSuperposition r{O::rasGenantsSimples};
  if (c.Etat == TypeEtatCours::Impose) r.Inclure(O::rasGenantsVerrouillesRouges);
  const TypeDomaine LClotures =
      ABaseXi->RequetesDomaines()->DomaineCloturesDeCalendrier(c.NumeroCalendrier);
  // A course that cannot be split is judged on all its weeks, not just on AW: one closed week
  // anywhere in DomaineCours is enough to raise the flag.
  if (!(AW * LClotures).EstVide() || (!c.Fractionnable && !(c.DomaineCours * LClotures).EstVide()))
    r.Inclure(O::rasGenantsClotures);
  // The two flags do not exclude each other. With weeks 1 to 10 locked and AW covering 8 to 12,
  // weeks 8 to 10 raise the locked flag and 11 to 12 the other one. An empty AW raises neither.
  const auto LVerrous = [&](O AVerrouilles, O ANonVerrouilles) {
    const TypeDomaine L = ABaseXi->ParametresConfiguration()->GetDomaineVerrouSemaines();
    if (!(AW * L).EstVide()) r.Inclure(AVerrouilles);
    if (!(AW - L).EstVide()) r.Inclure(ANonVerrouilles);
  };
  switch (c.StatutCours) {
    case S::EnseignementRemplacement:
    case S::EnseignementAnnule:
    case S::EnseignementPermanence:
      r.Inclure(O::rasGenantsSimplesDontSubstituts);
      LVerrous(O::rasGenantsSimplesDontSubstitutsVerrouilles,
               O::rasGenantsSimplesDontSubstitutsNonVerrouilles);
      break;
    case S::EnseignementHistorique:
      r.Inclure(O::rasGenantsSimplesDontHistoriques);
      LVerrous(O::rasGenantsSimplesDontHistoriquesVerrouilles,
               O::rasGenantsSimplesDontHistoriquesNonVerrouilles);
      break;
    case S::EnseignementNormal:
      if (EstCoursPlace(c)) r.Inclure(O::rasGenantsSimplesDontNormaux);
      // The brother flag needs a known father: callers that pass 0, such as AjouterOccurrence, do
      // not get it. For a father, the weeks examined are those left to him once AW is taken away,
      // since the residue is what stays in place.
      if (c.Parente == TypeParenteCours::CoursFils && APere != 0 && c.NumeroCoursPere == APere)
        r.Inclure(O::rasGenantsFreres);
      else if (c.Parente == TypeParenteCours::CoursPere &&
               !DomaineResiduIlliciteCoursPere(ABaseXi, ACours, c, c.DomainePotentiel - AW)
                    .EstVide())
        r.Inclure(O::rasGenantsAvecResiduIllicite);
      break;
    default:
      break;
  }
  return r;
}

// --- TInfoOccurrences

TInfoOccurrences::TInfoOccurrences(TBaseXiSco* ABaseXi, const TypePlaceEtDuree& AEmplacement)
    : FBaseXi(ABaseXi) {
  Reinitialiser(AEmplacement);
}

// FVecteurs grows but does not shrink; FNbVecteurs says how many entries are live. After a
// duration of 4 then one of 2, four vectors are stored and the last two hold old counts, so each
// loop must stop at FNbVecteurs, not at the vector's size.
void TInfoOccurrences::Reinitialiser(const TypePlaceEtDuree& AEmplacement) {
  FEmplacement = AEmplacement;
  // The duration is unsigned and the count signed, so it is capped before the conversion rather
  // than turning negative.
  FNbVecteurs = int32_t(
      std::min<uint32_t>(AEmplacement.Duree, uint32_t(std::numeric_limits<int32_t>::max())));
  if (FVecteurs.size() < size_t(FNbVecteurs)) FVecteurs.resize(size_t(FNbVecteurs));
  // Must come after FNbVecteurs is set, because Vider clears just the live entries, including
  // those a longer duration brings back into use.
  Vider();
}

void TInfoOccurrences::Vider() {
  FObstacles = {};
  for (int32_t i = 0; i < FNbVecteurs; ++i) FVecteurs[size_t(i)].Vider();
}

// Holds one counter vector per place of the studied slot, each counting by week. The course is
// clipped to the slot: for a slot at place 10 lasting 4, a course at 12 lasting 3 runs from 12 to
// min(15, 14), and increments vectors 2 and 3. The sums are made on 64 bits so that a large place
// cannot wrap around.
void TInfoOccurrences::AjouterOccurrence(uint32_t ANumeroCours, uint32_t APlaceVraie,
                                         const TypeDomaine& ADomaine) {
  if (ADomaine.EstVide()) return;
  const TypeCours& c = CoursExistant(FBaseXi, ANumeroCours);
  // The flags are added before the clipping, so they are kept even if no place is shared; callers
  // test the overlap beforehand. The father is passed as 0 because a group's records do not tell
  // brothers apart.
  FObstacles = FObstacles + ObstaclesDuGenant(FBaseXi, ANumeroCours, c, 0, ADomaine);
  const uint64_t LDebut = std::max<uint64_t>(APlaceVraie, FEmplacement.Place);
  const uint64_t LFin = std::min<uint64_t>(uint64_t(APlaceVraie) + c.Duree,
                                           uint64_t(FEmplacement.Place) + uint64_t(FNbVecteurs));
  for (uint64_t p = LDebut; p < LFin; ++p)
    FVecteurs[size_t(p - FEmplacement.Place)].Incrementer(ADomaine, 1);
}

// Vectors are added index by index, which has a meaning only if both records start at the same
// place. The analyser ensures it by creating the records it adds together from the same slot.
void TInfoOccurrences::AjouterInfo(const TInfoOccurrences& AInfo) {
  FObstacles = FObstacles + AInfo.FObstacles;
  const int32_t n = std::min(FNbVecteurs, AInfo.FNbVecteurs);
  for (int32_t i = 0; i < n; ++i) FVecteurs[size_t(i)].Ajouter(AInfo.FVecteurs[size_t(i)]);
}

// The result joins the weeks of all the places: a week is returned once its count passes the
// threshold at one place of the slot, even if the other places have room.
TypeDomaine TInfoOccurrences::DomaineOuDepasse(int32_t ASeuil) const {
  TypeDomaine r;
  for (int32_t i = 0; i < FNbVecteurs; ++i)
    r = r + TypeDomaine(FVecteurs[size_t(i)].OuEstPlusGrand(ASeuil));
  return r;
}

// Same reading, but each place and week is compared with its own threshold; AnalyserGroupeDeSalles
// uses it to pass in what the imposed courses leave free.
TypeDomaine TInfoOccurrences::DomaineOuDepasse(const TInfoOccurrences& ASeuils) const {
  TypeDomaine r;
  const int32_t n = std::min(FNbVecteurs, ASeuils.FNbVecteurs);
  for (int32_t i = 0; i < n; ++i)
    r = r + TypeDomaine(FVecteurs[size_t(i)].OuEstPlusGrand(ASeuils.FVecteurs[size_t(i)]));
  return r;
}

// --- TAnalyseurSuperposition

TAnalyseurSuperposition::TAnalyseurSuperposition(
    TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet, TypeModeAnalyseSuperposition AMode,
    TypePriseEnCompteAnnulations AModeCompteAnnulations)
    : FBaseXi(ABaseXi),
      FModeAnalyse(AMode),
      FModeCompteAnnulations(AModeCompteAnnulations),
      FDateEffet(ADateEffet),
      FCousinsDejaAnnules(Nouveau<TAssociationCardinalDomaine>()) {
  // In cAnalyseNormauxKivAnnuel the search does not ask for substitutes at all; in the other modes
  // they are candidates and RegleCandidat sorts them out.
  FStatutsCherches = {S::EnseignementNormal, S::EnseignementHistorique};
  if (AMode != cAnalyseNormauxKivAnnuel) {
    FStatutsCherches.Inclure(S::EnseignementRemplacement);
    FStatutsCherches.Inclure(S::EnseignementAnnule);
    FStatutsCherches.Inclure(S::EnseignementPermanence);
  }
  // Real places run below the number of places per week, so that number serves as the mark for
  // "father without a valid place". AnalyserCours tests for it.
  FPlacePereEtudiee = ABaseXi->ParametresGrille()->GetPlacesParSemaine();
}

TAnalyseurSuperposition::~TAnalyseurSuperposition() = default;

// --- Pools.

void TAnalyseurSuperposition::LibererInfosGroupe() {
  // Nothing is freed: the counters go back to zero and the records will be handed out again.
  // FInfosGroupe has to be emptied with them, as its pointers would otherwise lead to records lent
  // to other groups. The remembered cancellations are dropped too, so that a new analysis asks
  // again.
  FAnnulationsConnues = {};
  FInfosGroupe.clear();
  FGroupesPris = 0;
  FOccurrencesPrises = 0;
}

// FInfosGroupe is kept sorted by group number for the binary search. Records are held through
// unique_ptr, so the addresses stored there stay good when the reserve grows, and the insertion
// point stays valid since only the reserve changes in between.
TInfoGroupe& TAnalyseurSuperposition::InfoGroupe(uint32_t AGroupe) {
  auto it = std::lower_bound(FInfosGroupe.begin(), FInfosGroupe.end(), AGroupe,
                             [](const auto& e, uint32_t g) { return e.first < g; });
  if (it != FInfosGroupe.end() && it->first == AGroupe) return *it->second;
  if (FGroupesPris == FReserveGroupes.size())
    FReserveGroupes.push_back(std::make_unique<TInfoGroupe>());
  TInfoGroupe* g = FReserveGroupes[FGroupesPris++].get();
  g->FNbOccurrencesAutorisees = FBaseXi->XiSalle()->GetNombreDOccurences(AGroupe);
  // A record taken from the reserve may still list the courses of its former group.
  g->FOccurrences.clear();
  FInfosGroupe.insert(it, {AGroupe, g});
  return *g;
}

// The reserve works as a stack: everything below FOccurrencesPrises is lent. A caller that needs
// working records notes that level and restores it when done, which gives back all it took since.
TInfoOccurrences& TAnalyseurSuperposition::NouvellesOccurrences(
    const TypePlaceEtDuree& AEmplacement) {
  if (FOccurrencesPrises == FReserveOccurrences.size()) {
    FReserveOccurrences.push_back(std::make_unique<TInfoOccurrences>(FBaseXi, AEmplacement));
    return *FReserveOccurrences[FOccurrencesPrises++];
  }
  TInfoOccurrences& r = *FReserveOccurrences[FOccurrencesPrises++];
  r.Reinitialiser(AEmplacement);
  return r;
}

// One record per key within a group, sorted by key. A new one takes its size and start from
// FEmplacementEtudie, which must therefore be set before any counting.
TInfoOccurrences& TAnalyseurSuperposition::Occurrences(TInfoGroupe& AGroupe, uint32_t ACle) {
  auto& v = AGroupe.FOccurrences;
  auto it = std::lower_bound(v.begin(), v.end(), ACle,
                             [](const auto& e, uint32_t k) { return e.first < k; });
  if (it != v.end() && it->first == ACle) return *it->second;
  TInfoOccurrences& r = NouvellesOccurrences(FEmplacementEtudie);
  v.insert(it, {ACle, &r});
  return r;
}

// Calls AFaire on the room itself, then on each group above it; room 0 gives no call. The path
// stays in FChaine afterwards, and some callers pass an empty action just to fill it. Since
// FChaine is shared, AFaire must not start another walk. It cannot end the walk either: a return
// inside it merely skips one room.
template <class F>
void TAnalyseurSuperposition::ParcourirChaineSalles(uint32_t ASalle, const F& AFaire) {
  // A cyclic room table ends at the first room met again.
  FChaine.clear();
  for (uint32_t r = ASalle; r != 0; r = FBaseXi->XiRelationSalles()->ChercherGroupeDeSalle(r)) {
    if (std::find(FChaine.begin(), FChaine.end(), r) != FChaine.end()) return;
    FChaine.push_back(r);
    AFaire(r);
  }
}

// --- Weeks.

TypeDomaine TAnalyseurSuperposition::DomaineFrequence(TypeGenrePeriode APeriode) const {
  // Any period other than A or B gives all the weeks, so that intersecting with the result changes
  // nothing.
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return FBaseXi->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
    case TypeGenrePeriode::SemaineB:
      return FBaseXi->ParametresAnnee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
    default:
      return ToutesSemaines();
  }
}

// Applied alike to the studied course and to each candidate, so both sides are compared on the
// weeks they really use. The A or B cut comes first, and the cancellations are then asked for the
// remaining weeks alone. Courses of another status keep their weeks untouched.
void TAnalyseurSuperposition::RestreindreDomaineAnalyse(uint32_t ACours,
                                                        const TypeCours& AEnregistrement,
                                                        TypeGenrePeriode APeriode,
                                                        TypeDomaine& ADomaine) {
  if (AEnregistrement.StatutCours != S::EnseignementNormal) return;
  ADomaine = ADomaine * DomaineFrequence(APeriode);
  ADomaine = ADomaine - AnnulationsDuCours(FBaseXi, ACours, ADomaine, {cacMalveroSuperposition});
}

// Weeks of the slot where the studied course is already cancelled, and where a substitute is thus
// not in its way. The mode decides which causes count: cacPourFairePlace is taken in only when
// looking for new superpositions.
TypeDomaine TAnalyseurSuperposition::CalculerDomaineAnnule() {
  const TypePlaceEtDuree& E = FEmplacementEtudie;
  const auto LParRequete = [&](TypeCausesAnnulationCours ACauses) {
    return AnnulationsDuCours(FBaseXi, FCoursEtudie, E.Domaine, ACauses);
  };
  switch (FModeAnalyse) {
    case cAnalyseNormauxKivAnnuel:
    case cAnalyseKivSemaine:
      return LParRequete(CausesSaufFairePlace());
    case cAnalyseNouvellesSuperpositions:
      return LParRequete(ToutesCauses());
    case cAnalyseAvecSubstitutsKivAnnuel:
    case cAnalyseContraignante:
      switch (FModeCompteAnnulations) {
        // This mode passes the whole slot, place included, to the course service, where the other
        // cases ask by weeks alone.
        case cAnnulationsModeNormal: {
          TypeDomaine r;
          ServiceRequis<IServiceCours>(FBaseXi)->DomaineAnnulationSurPlace(FCoursEtudie, E, r,
                                                                           CausesSaufFairePlace());
          return r;
        }
        // With no cancelled week, RegleCandidat cannot excuse a substitute on that ground.
        case cAnnulationsModeIgnorer:
          return {};
        default:
          return LParRequete(CausesSaufFairePlace());
      }
  }
  return {};
}

// --- The search.

TypeObstaclesSuperposition TAnalyseurSuperposition::ChercherGenants(
    uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
    TypeObstaclesSuperposition AConditionsArret) {
  LibererInfosGroupe();
  FCousinsDejaAnnules->Vider();
  const TypeCours& c = CoursExistant(FBaseXi, ANumeroCours);
  TypePlaceEtDuree E = AEmplacement;
  // Works on the copy E, so the caller's slot stays as given while the weeks shrink to those the
  // course can use.
  RestreindreDomaineAnalyse(ANumeroCours, c, c.Periode, E.Domaine);
  TypeObstaclesSuperposition R;

  const uint32_t LParJour = FBaseXi->ParametresGrille()->GetPlacesParJour();
  const uint32_t LParSemaine = FBaseXi->ParametresGrille()->GetPlacesParSemaine();
  const uint64_t LFin = uint64_t(E.Place) + E.Duree;
  // Outside the grid means past the end of the week or across two days. With 10 places per day,
  // place 8 for 3 gives LFin 11, and 8/10 differs from 10/10; for 2, the last place is 9 and the
  // day is the same. The test on LFin avoids taking 1 from zero, the one on LParJour a division by
  // zero.
  const bool LHorsGrille = LFin > LParSemaine || (LFin > 0 && LParJour != 0 &&
                                                  E.Place / LParJour != (LFin - 1) / LParJour);
  if (LHorsGrille) {
    // As a stop condition it ends the search at once with that single flag; otherwise it is noted
    // and the obstacles are still looked for.
    if (AConditionsArret.Contient(O::rasHorsGrille)) return {O::rasHorsGrille};
    R.Inclure(O::rasHorsGrille);
  }
  // Absences are looked up only if the caller stops on them; without that condition the result
  // says nothing about them.
  if (AConditionsArret.Contient(O::rasRessourceAbsente) &&
      FBaseXi->RequetesAbsenceRessource()->CoursConcernesParAbsence(ANumeroCours, E, nullptr))
    return {O::rasRessourceAbsente};

  // Set once, from the course asked for. It is not changed when the analysis moves on to the
  // father or to the sons.
  FStatutEtudie = c.StatutCours;
  if (c.Parente == TypeParenteCours::CoursPere)
    return R + AnalyserPere(ANumeroCours, E, AConditionsArret);
  // In these two modes a son does not move alone: the request becomes one on his father, and
  // through him on the brothers. The father being personalised is the exception, his sons being
  // then studied one by one.
  if (c.Parente == TypeParenteCours::CoursFils &&
      (FModeAnalyse == cAnalyseNormauxKivAnnuel || FModeAnalyse == cAnalyseContraignante) &&
      c.NumeroCoursPere != FPereEnPersonnalisation) {
    const uint32_t LPere = c.NumeroCoursPere;
    const TypeCours& p = CoursExistant(FBaseXi, LPere);
    if (E.Place < c.Place) {
      // The father would start before the grid.
      if (AConditionsArret.Contient(O::rasHorsGrille)) return {O::rasHorsGrille};
      R.Inclure(O::rasHorsGrille);
      // The number of places per week marks that the father has no valid place. AnalyserPere
      // stores it in FPlacePereEtudiee, where AnalyserCours recognises it.
      E.Place = LParSemaine;
    } else {
      // A son's Place is an offset from his father's. A son at offset 2 asked for at place 13 puts
      // the father at 11, and AnalyserPere adds the offsets back.
      E.Place -= c.Place;
    }
    E.Duree = p.Duree;
    if (p.Periode == TypeGenrePeriode::SemaineAB) {
      // The weeks were cut above to the son's own period. For a father on both weeks they are
      // rebuilt through his calendar, otherwise a brother on the other week would be analysed on
      // no week at all.
      E.Periode = TypeGenrePeriode::SemaineAB;
      TypeDomaine d;
      FBaseXi->RequetesDomaines()->DomainePeriodesRecouvrantes(E.Domaine, p.NumeroCalendrier, d);
      E.Domaine = d;
    }
    return R + AnalyserPere(LPere, E, AConditionsArret);
  }
  // A course studied alone has no father in the state; a number left by an earlier search would
  // make RegleCandidat take strangers for brothers.
  FCoursPereEtudie = 0;
  FPlacePereEtudiee = LParSemaine;
  FGenantsSimples.Clear();
  FCousinsDejaAnnules->Vider();
  return R + AnalyserCours(ANumeroCours, E, AConditionsArret);
}

// Answers for the flags in AConditionsArret alone: other obstacles met on the way do not count,
// and an empty set gives false.
bool TAnalyseurSuperposition::GenantsExistent(uint32_t ANumeroCours,
                                              const TypePlaceEtDuree& AEmplacement,
                                              TypeObstaclesSuperposition AConditionsArret) {
  return SeCoupent(ChercherGenants(ANumeroCours, AEmplacement, AConditionsArret), AConditionsArret);
}

// The simple obstacles are cleared here and not in AnalyserCours, so that they add up over the
// sons. The loop ends at the first son that raises a stop flag, and the later sons are then not
// examined.
TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserPere(
    uint32_t APere, const TypePlaceEtDuree& E, TypeObstaclesSuperposition AArret) {
  FCoursPereEtudie = APere;
  FPlacePereEtudiee = E.Place;
  FGenantsSimples.Clear();
  FCousinsDejaAnnules->Vider();
  TypeObstaclesSuperposition R;
  TTamponNumeros LFils;
  CoursFilsEnPlace(*FBaseXi->XiCours(), APere, *LFils);
  for (uint32_t s : *LFils) {
    const TypeCours& f = CoursExistant(FBaseXi, s);
    if (f.StatutCours != S::EnseignementNormal) continue;
    TypePlaceEtDuree Es = E;
    Es.Place = E.Place + f.Place;
    Es.Duree = f.Duree;
    // Under a father asked for on both weeks, each son keeps his own period; if the father is
    // asked for on A or B, all the sons follow him. The weeks are then cut to the period chosen.
    Es.Periode = E.Periode == TypeGenrePeriode::SemaineAB ? f.Periode : E.Periode;
    Es.Domaine = E.Domaine * DomaineFrequence(Es.Periode);
    R = R + AnalyserCours(s, Es, AArret);
    if (SeCoupent(R, AArret)) break;
  }
  return R;
}

// Prepares the state that RegleCandidat reads, then runs the candidates, then the room groups. The
// groups must come last: their counts are a by-product of examining the candidates.
TypeObstaclesSuperposition TAnalyseurSuperposition::AnalyserCours(
    uint32_t K, const TypePlaceEtDuree& E, TypeObstaclesSuperposition AArret) {
  const TypeCours& k = CoursExistant(FBaseXi, K);
  FCoursEtudie = K;
  FEmplacementEtudie = E;
  // Weeks asked for that lie outside the course's potential domain. RegleCandidat needs them to
  // decide over which weeks to look for the course's rooms.
  FDomaineEtendu = E.Domaine - k.DomainePotentiel;
  TypeDomaine LEffet;
  FBaseXi->RequetesCours()->DomaineDeDateEffetCoursAPlace(K, E.Place, FDateEffet, LEffet);
  FDomaineEffet = E.Domaine * LEffet;

  // The rooms and groups of the course's rooms that hold several courses.
  FGroupesListes.clear();
  FBaseXi->XiRelationCoursRessource()->EnsembleRessourcesDuCours(K, TypeGenreRessource::Salle,
                                                                 E.Domaine, FSallesCours);
  for (uint32_t salle : FSallesCours)
    ParcourirChaineSalles(salle, [&](uint32_t r) {
      // Several rooms may lead to the same group, which is then listed more than once. The repeat
      // leaves out of its total the courses that the first pass put in FGenantsSimples.
      if (FBaseXi->XiSalle()->GetNombreDOccurences(r) > 1) FGroupesListes.push_back(r);
    });
  // Counts and cached cancellations belong to one course at one slot, and would be wrong for the
  // next son.
  LibererInfosGroupe();
  FDomaineAnnule.Vider();
  FDomaineAnnuleEnCache = false;

  const uint32_t LParSemaine = FBaseXi->ParametresGrille()->GetPlacesParSemaine();
  // A father without a valid place makes his sons' places meaningless, so the query gets the
  // out-of-grid mark. A place beyond the week is brought down to the same value.
  uint32_t LPlace =
      (FCoursPereEtudie != 0 && FPlacePereEtudiee == LParSemaine) ? LParSemaine : E.Place;
  if (LPlace > LParSemaine) LPlace = LParSemaine;
  // The effect date matters for a normal course outside the weekly mode; the other cases search
  // with the annual date.
  const TypeDateEffet LDate =
      (FStatutEtudie == S::EnseignementNormal && FModeAnalyse != cAnalyseKivSemaine)
          ? FDateEffet
          : TypeDateEffet::MakeAnnuel();
  TRequetesCoursDeRessource* q = FBaseXi->RequetesCoursDeRessource();
  // One relation per conflicting resource comes back, so the same course may be examined several
  // times, once for each room, teacher or class in common.
  q->RelationsEnConflit(LDate, K, FStatutsCherches, LPlace, E.Domaine, true, true, FCandidats);
  TypeObstaclesSuperposition R = ExaminerCandidats(FCandidats, AArret);
  if (SeCoupent(R, AArret)) return R;

  if (FPereEnPersonnalisation != 0 && !EstDateEffetDansAnnee(FBaseXi->ParametresAnnee(), LDate) &&
      OptionsNebrix().GestionSemaines.EmpecherElevesEnCommunCoursFreres) {
    // Adds the relations between sons of the personalised father, which go through the same rule.
    // FCandidats is overwritten, the first list being used up by then.
    q->RelationsCousinesEntreFils(FPereEnPersonnalisation, K, E.Domaine, FCandidats);
    R = R + ExaminerCandidats(FCandidats, AArret);
    if (SeCoupent(R, AArret)) return R;
  }

  // FGroupesListes is not touched by the collective test.
  for (uint32_t g : FGroupesListes) {
    TypeObstaclesSuperposition LFlags;
    AnalyserGroupeDeSalles(g, AArret, LFlags, FEnsembleGroupe);
    R = R + LFlags;
    if (SeCoupent(R, AArret)) return R;
    // Joining the set after each group lets the next one count without the courses already due to
    // move. On a stop the function returns before this line, so the list is complete only for a
    // search that reached its end.
    FGenantsSimples.Add(FEnsembleGroupe);
  }
  return R;
}

TypeObstaclesSuperposition TAnalyseurSuperposition::ExaminerCandidats(
    const std::vector<TypeRelationCoursRessource>& ACandidats, TypeObstaclesSuperposition AArret) {
  // Besides the flags returned, this pass fills the room group counts. After a stop those counts
  // are partial, which is why AnalyserCours returns at once.
  TypeObstaclesSuperposition R;
  for (const TypeRelationCoursRessource& y : ACandidats) {
    R = R + RegleCandidat(y.NumeroCours, y.GenreRessource, y.DomaineRelation, y.NumeroRessource);
    if (SeCoupent(R, AArret)) break;
  }
  return R;
}

// Judges one relation: course C holds resource N over weeks D. An empty result means that C is no
// obstacle by itself, though its room may have been counted for the group analysis. The tests run
// from the cheap refusals to the queries, and W narrows step by step to the weeks that really
// clash.
TypeObstaclesSuperposition TAnalyseurSuperposition::RegleCandidat(uint32_t C, TypeGenreRessource G,
                                                                  const TypeDomaine& D,
                                                                  uint32_t N) {
  const TypeCours& c = CoursExistant(FBaseXi, C);
  const uint32_t LS = FCoursEtudie;
  const TypePlaceEtDuree& E = FEmplacementEtudie;
  // Fathers and the course to ignore.
  if (c.Parente == TypeParenteCours::CoursPere || (FCousinAIgnorer != 0 && C == FCousinAIgnorer))
    return {};
  // Substitution links.
  TXiRelationCoursSubstitut* LSubst = FBaseXi->XiRelationCoursSubstitut();
  // True when the substitution link covers all of D. A link over part of those weeks does not
  // excuse the candidate.
  const auto LRemplaceSur = [&](uint32_t ANormal, uint32_t ASubstitut) {
    const uint32_t r = LSubst->ChercherRelationSubstitut(ANormal, ASubstitut);
    return r != 0 && D <= LSubst->Article(r).Domaine;
  };
  const bool LRemplC = EstRemplacant(c.StatutCours), LRegC = EstRegulier(c.StatutCours);
  const bool LRegS = EstRegulier(FStatutEtudie), LRemplS = EstRemplacant(FStatutEtudie);
  // A substitute is not in the way of the course it replaces, nor, on the next line, that course
  // in the way of its substitute.
  if (LRemplC && LRegS && LRemplaceSur(LS, C)) return {};
  if (LRegC && LRemplS && LRemplaceSur(C, LS)) return {};
  if (LRemplC && FStatutEtudie == S::EnseignementNormal && (D * FDomaineEffet).EstVide()) return {};
  // Place and family.
  uint32_t P;
  // Tells members of the moving family from the other courses. The family is taken at the place it
  // would get, and later on its potential weeks; the others are taken where they stand, on
  // DomaineCours.
  bool LFamille = true;
  if (FCoursPereEtudie != 0 && c.Parente == TypeParenteCours::CoursFils &&
      c.NumeroCoursPere == FCoursPereEtudie) {
    // Brothers move together: with the father studied at place 20, a son of offset 3 is taken at
    // 23, wherever he stands now.
    P = FPlacePereEtudiee + c.Place;
  } else if (c.NumeroCoursPere == LS || C == LS) {
    P = E.Place;
  } else if (!EstCoursPlace(c) && FPereEnPersonnalisation != 0 &&
             c.NumeroCoursPere == FPereEnPersonnalisation) {
    P = c.Place;
  } else {
    // A course without a place occupies nothing. Likewise, sons of an unplaced father under
    // personalisation are not compared with courses outside the family.
    if (!EstCoursPlace(c)) return {};
    if (FPereEnPersonnalisation != 0 &&
        !EstCoursPlace(CoursExistant(FBaseXi, FPereEnPersonnalisation)))
      return {};
    P = FBaseXi->XiCours()->PlaceReelle(c);
    LFamille = false;
  }
  // Overlap.
  if (!(uint64_t(P) < uint64_t(E.Place) + E.Duree && uint64_t(E.Place) < uint64_t(P) + c.Duree))
    return {};
  // Cancellations of the studied course.
  if (LRegS && LRemplC && c.StatutCours != FStatutEtudie) {
    if (!FDomaineAnnuleEnCache) {
      // Computed at the first substitute that needs it, then kept for the whole of AnalyserCours.
      // For a studied course that is not normal it stays empty.
      FDomaineAnnuleEnCache = true;
      if (FStatutEtudie == S::EnseignementNormal) FDomaineAnnule = CalculerDomaineAnnule();
    }
    // With the studied course cancelled in weeks 3 and 4, a substitute on week 3 is excused. The
    // weekly mode makes an exception when every week asked for is cancelled: excusing it then
    // would leave the slot looking free, so the candidate is kept.
    const TypeDomaine X = FDomaineAnnule * D;
    if (D <= X && (FModeAnalyse != cAnalyseKivSemaine || !(E.Domaine <= X))) return {};
  }
  // The candidate's own cancellations.
  TypeDomaine W = D;
  // Says whether the weeks where the candidate is cancelled leave the place free. They do in
  // weekly mode; with new superpositions, if the studied course is a replacement; in the other
  // modes, also if the candidate is historical. In an annual search between two normal courses, a
  // cancelled week does not free the place by this rule.
  bool LSansAnnulations = false;
  if (LRegC) {
    switch (FModeAnalyse) {
      case cAnalyseKivSemaine:
        LSansAnnulations = true;
        break;
      case cAnalyseNouvellesSuperpositions:
        LSansAnnulations = LRemplS;
        break;
      default:
        LSansAnnulations = LRemplS || c.StatutCours == S::EnseignementHistorique;
        break;
    }
  }
  if (LSansAnnulations && C != FCoursPereEtudie && C != LS) {
    const TypeDomaine A = AnnulationsDuCours(FBaseXi, C, D, ToutesCauses());
    // The cancelled weeks are noted per course, except where the studied course is the linked
    // substitute of C.
    if (!A.EstVide() && LSubst->ChercherRelationSubstitut(C, LS) == 0) {
      TypeDomaine LTotal;
      FCousinsDejaAnnules->AjouterDomaine(C, A, LTotal);
    }
    // Only the weeks left can clash: D of 5, 6 and 7 with 6 cancelled leaves 5 and 7. Nothing left
    // means no obstacle.
    W = D - A;
    if (W.EstVide()) return {};
  }
  // The candidate's weeks.
  W = W * (LFamille ? c.DomainePotentiel : c.DomaineCours);
  RestreindreDomaineAnalyse(C, c, c.Periode, W);
  if (W.EstVide()) return {};
  // Whether the resource counts.
  bool LCompte = false;
  // Genres not listed leave LCompte false and do not block.
  switch (G) {
    case TypeGenreRessource::Professeur:
      // A teacher of several occurrences may hold as many courses at once:
      // never in the way, as for the resource checks and the engine.
      if (N != FBaseXi->XiProfesseur()->NumeroProfesseurNonDesigne()) {
        const TypeProfesseur* t = FBaseXi->XiProfesseur()->TrouverArticle(N);
        // A teacher whose article is not found counts as an ordinary one and blocks.
        LCompte = !t || t->NombreDOccurences <= 1;
      }
      break;
    case TypeGenreRessource::Salle:
      // Rooms with several occurrences are not decided here: a shared use is normal for them and
      // is judged by count in AnalyserGroupeDeSalles.
      if (FBaseXi->XiSalle()->GetNombreDOccurences(N) <= 1) {
        // The studied course must itself hold the room for the clash to count. Its relation is
        // looked for over the candidate's weeks, or over all weeks if those reach beyond its
        // potential domain.
        const TypeDomaine LSur = (W * FDomaineEtendu).EstVide() ? W : ToutesSemaines();
        LCompte = FBaseXi->RequetesCoursDeRessource()->ChercherCoursDeRessource(
            TypeGenreRessource::Salle, N, LS, LSur, false, {});
      }
      break;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    // Two courses with the same pupils clash as they are, with no number of occurrences to weigh.
    case TypeGenreRessource::PartieDivision:
      LCompte = true;
      break;
  }
  // A simple course in the way, or an occurrence in a group of rooms.
  if (LCompte && C != LS &&
      (!LFamille || (FPereEnPersonnalisation != 0 && c.NumeroCoursPere == FPereEnPersonnalisation)))
    return AjouterGenantSimple(C, c, W);
  // Reached by the studied course and its family as well, so that their own use of a group enters
  // the total. A relation that gave a simple obstacle has already returned and is not counted.
  if (G == TypeGenreRessource::Salle) CompterOccurrence(C, c, P, W, N);
  return {};
}

TypeObstaclesSuperposition TAnalyseurSuperposition::AjouterGenantSimple(uint32_t C,
                                                                        const TypeCours& c,
                                                                        const TypeDomaine& AW) {
  // A last guard for the family: the studied course, its sons and its brothers under the studied
  // father are not obstacles to their own move.
  if ((FCoursPereEtudie != 0 && c.NumeroCoursPere == FCoursPereEtudie) ||
      c.NumeroCoursPere == FCoursEtudie || C == FCoursEtudie)
    return {};
  FGenantsSimples.Add(C);
  return ObstaclesDuGenant(FBaseXi, C, c, FPereEnPersonnalisation, AW);
}

// Adds one use of ASalle to each group above it, and to the room itself if it has several
// occurrences.
void TAnalyseurSuperposition::CompterOccurrence(uint32_t C, const TypeCours& c, uint32_t APlace,
                                                const TypeDomaine& AW, uint32_t ASalle) {
  // A family counts once where the mode wants it; a simple course is its own family.
  const bool LParFamille =
      FModeAnalyse == cAnalyseNormauxKivAnnuel || FModeAnalyse == cAnalyseAvecSubstitutsKivAnnuel ||
      (FModeAnalyse == cAnalyseContraignante && c.StatutCours == S::EnseignementNormal);
  // Sons with a shared key are added into one record under the father's number, so the group
  // analysis keeps or removes the family as a whole. The course sets may for that reason hold the
  // number of a father.
  const uint32_t LCle =
      LParFamille && c.Parente == TypeParenteCours::CoursFils ? c.NumeroCoursPere : C;
  TypeDomaine W = AW;
  if (EstRegulier(c.StatutCours) && C != FCoursEtudie) {
    // A course met through several rooms asks its cancellations once.
    if (C != FAnnulationsConnues.Cours || !(W <= FAnnulationsConnues.Demande)) {
      // Remembers one course, the weeks asked and the answer. The answer serves again for any
      // smaller set: after asking for weeks 1 to 10 and finding 4 cancelled, a later W of 4 and 5
      // becomes 5 without a query.
      FAnnulationsConnues = {C, W, AnnulationsDuCours(FBaseXi, C, W, ToutesCauses())};
    }
    W = W - FAnnulationsConnues.Annule;
  }
  // The chain walk uses FChaine: collect the groups first, then count.
  ParcourirChaineSalles(ASalle, [](uint32_t) {});
  // The path in FChaine stays intact during this loop, as neither Occurrences nor
  // AjouterOccurrence walks the chain.
  for (size_t i = 0; i < FChaine.size(); ++i) {
    const uint32_t r = FChaine[i];
    if (FBaseXi->XiSalle()->GetNombreDOccurences(r) <= 1) continue;
    Occurrences(InfoGroupe(r), LCle).AjouterOccurrence(C, APlace, W);
  }
}

// Decides whether a group is overbooked and which courses could be moved to cure it. T holds the
// stop flags; ACours receives the keys of the courses to move, and stays empty if the group has
// room or if no single course is to blame.
void TAnalyseurSuperposition::AnalyserGroupeDeSalles(uint32_t AGroupe, TypeObstaclesSuperposition T,
                                                     TypeObstaclesSuperposition& AObstacles,
                                                     TypeEnsembleCardinal& ACours) {
  AObstacles = {};
  ACours.Clear();
  auto it = std::lower_bound(FInfosGroupe.begin(), FInfosGroupe.end(), AGroupe,
                             [](const auto& e, uint32_t g) { return e.first < g; });
  if (it == FInfosGroupe.end() || it->first != AGroupe || it->second->FOccurrences.empty()) return;
  const TInfoGroupe& LGroupe = *it->second;
  const int32_t n = LGroupe.FNbOccurrencesAutorisees;
  const TypePlaceEtDuree& E = FEmplacementEtudie;
  // Imposed courses are those that cannot give way: they carry a flag the caller refuses, or are
  // the studied course or its father.
  const auto LImpose = [&](uint32_t K, const TInfoOccurrences& ARec) {
    return SeCoupent(ARec.FObstacles, T) || K == FCoursEtudie ||
           (FCoursPereEtudie != 0 && K == FCoursPereEtudie);
  };

  // The records taken from here on are working copies; the level is restored at the end so that
  // they do not pile up from group to group.
  const size_t LPris = FOccurrencesPrises;
  TInfoOccurrences& LTotal = NouvellesOccurrences(E);
  TInfoOccurrences& LImposes = NouvellesOccurrences(E);
  TypeObstaclesSuperposition LBitsImposes;
  for (const auto& [K, LRec] : LGroupe.FOccurrences) {
    // A course already reported as an obstacle is due to leave, so its occurrences are seen as
    // free.
    if (FGenantsSimples.Contains(K)) continue;
    LTotal.AjouterInfo(*LRec);
    if (LImpose(K, *LRec)) {
      LImposes.AjouterInfo(*LRec);
      // The flags are gathered now because LImposes is soon turned into thresholds and loses its
      // counts.
      LBitsImposes = LBitsImposes + LRec->FObstacles;
    }
  }
  if (!LTotal.DomaineOuDepasse(n).EstVide()) {
    // What the imposed courses leave of the group, week by week.
    TInfoOccurrences& LSeuils = LImposes;
    for (int32_t i = 0; i < LSeuils.NbVecteurs(); ++i) {
      // Turns the imposed count into what it leaves: with 3 occurrences allowed and 1 imposed, 1 -
      // 3 = -2, then times -1 gives 2. The record is changed in place, which saves a third one.
      LSeuils.GetVecteur(i).Decrementer(E.Domaine, n);
      LSeuils.GetVecteur(i).Multiplier(-1);
    }
    TInfoOccurrences& LReste = NouvellesOccurrences(E);
    for (const auto& [K, LRec] : LGroupe.FOccurrences) {
      if (LImpose(K, *LRec)) {
        LReste.AjouterInfo(*LRec);
      } else if (!LRec->DomaineOuDepasse(LSeuils).EstVide() ||
                 (EstSubstitutLike(CoursExistant(FBaseXi, K).StatutCours) &&
                  EstRegulier(FStatutEtudie))) {
        // The course must go if it alone needs more than the imposed ones leave: 3 uses against 2
        // left. A substitute facing a regular course goes in any case, the regular one having
        // precedence.
        ACours.Add(K);
        AObstacles = AObstacles + LRec->FObstacles;
      } else {
        LReste.AjouterInfo(*LRec);
      }
    }
    // With 3 allowed, 1 imposed and three other courses using 1 each, the total of 4 is too much,
    // yet none of them passes the 2 left. The remainder is still 4, so the obstacle is collective:
    // no course is named and the flags are those of the imposed courses plus rasGenantsCollectifs.
    if (!LReste.DomaineOuDepasse(n).EstVide()) {
      AObstacles = LBitsImposes + TypeObstaclesSuperposition{O::rasGenantsCollectifs};
      ACours.Clear();
    }
  }
  // The working records go back to the pool.
  FOccurrencesPrises = LPris;
}

// --- Readings.

TCardinalDynArray TAnalyseurSuperposition::GetListeGenantsSimples() const {
  // Reads the result of the latest search. After a stop condition was met, the list holds only
  // what had been found by then.
  TCardinalDynArray r;
  r.reserve(size_t(FGenantsSimples.Count()));
  for (uint32_t c : FGenantsSimples) r.push_back(c);
  return r;
}

void TAnalyseurSuperposition::GetDetailGenantsSimples(TypeEnsembleCardinal& ANormaux,
                                                      TypeEnsembleCardinal& ASubstituts,
                                                      TypeEnsembleCardinal& AHisto,
                                                      TypeEnsembleCardinal& AFreresNormaux) {
  ANormaux.Clear();
  ASubstituts.Clear();
  AHisto.Clear();
  AFreresNormaux.Clear();
  // Sorts the simple obstacles by status; a course of another status goes into none of the lists.
  for (uint32_t g : FGenantsSimples) {
    const S s = CoursExistant(FBaseXi, g).StatutCours;
    if (EstSubstitutLike(s))
      ASubstituts.Add(g);
    else if (s == S::EnseignementNormal)
      ANormaux.Add(g);
    else if (s == S::EnseignementHistorique)
      AHisto.Add(g);
  }
  std::vector<uint32_t> LFreres;
  // FCoursEtudie is the last course analysed, so after a search on a father this is one of his
  // sons.
  if (FCoursEtudie != 0) FBaseXi->XiCours()->ListerFreresChevauchants(FCoursEtudie, LFreres);
  TypeEnsembleCardinal F;
  F.AddNotSorted(LFreres);
  // The brothers are taken from the normal courses before being removed from them; in the other
  // order the intersection would be empty.
  AFreresNormaux = ANormaux * F;
  ANormaux.Remove(F);
}

// Gives the occurrences of G left at the place where K stands now. For a father it is the smallest
// figure among his sons, or the largest with AMaxDesFils. It uses the same records and the same
// studied state as a search, and overwrites them.
int32_t TAnalyseurSuperposition::GetNbOccurrencesLibres(uint32_t K, uint32_t G,
                                                        const TypeDomaine& ADomaine,
                                                        bool AMaxDesFils) {
  const int32_t n = FBaseXi->XiSalle()->GetNombreDOccurences(G);
  LibererInfosGroupe();
  FCousinsDejaAnnules->Vider();
  const TypeCours& k = CoursExistant(FBaseXi, K);
  if (k.Parente == TypeParenteCours::CoursPere) {
    // Each start value loses to the first son compared. It is also the answer for a father with no
    // son in place: 0 for the largest, the highest int32_t for the smallest.
    int32_t r = AMaxDesFils ? 0 : std::numeric_limits<int32_t>::max();
    TTamponNumeros LFils;
    CoursFilsEnPlace(*FBaseXi->XiCours(), K, *LFils);
    for (uint32_t s : *LFils) {
      const int32_t m = GetNbOccurrencesLibres(s, G, ADomaine, false);
      if (AMaxDesFils) {
        r = std::max(r, m);
        // No son can have more than the n occurrences of the group, so the largest is already
        // known; the smallest is settled in the same way once it reaches 0.
        if (r >= n) break;
      } else {
        r = std::min(r, m);
        if (r <= 0) break;
      }
    }
    return r;
  }
  // CompterOccurrence and the records rely on these members, so they must be set before any
  // counting. No father is studied here, each son being measured on his own.
  FCoursEtudie = K;
  FCoursPereEtudie = 0;
  FStatutEtudie = k.StatutCours;
  TXiCours* LCours = FBaseXi->XiCours();
  FEmplacementEtudie =
      PlaceEtDuree(LCours->PlaceReelle(k), k.Duree, k.Periode, k.DomaineCours * ADomaine);
  const TypePlaceEtDuree& E = FEmplacementEtudie;

  // The group, the rooms and groups under it and those above it.
  FSallesCours.Clear();
  // FSallesCours serves both as the result and as the memory of rooms already seen: Add tells
  // whether the room is new, and only a new one goes on the pile. The descent thus ends even if
  // the room table has a cycle.
  ParcourirChaineSalles(G, [&](uint32_t r) { FSallesCours.Add(r); });
  std::vector<uint32_t> LPile{G};
  while (!LPile.empty()) {
    const uint32_t r = LPile.back();
    LPile.pop_back();
    for (uint32_t m : FBaseXi->XiRelationSalles()->ListerSallesDuGroupe(
             r, CRelationsSallesSimples | CRelationsSallesMultiples))
      if (FSallesCours.Add(m)) LPile.push_back(m);
  }
  for (uint32_t salle : FSallesCours) {
    for (uint32_t y : FBaseXi->XiRelationCoursRessource()->ListerRelationsDeRessource(
             TypeGenreRessource::Salle, salle, false, E.Domaine, {S::EnseignementNormal})) {
      // K's own relations are not set aside: if it already uses the group at this place, that use
      // lowers the result.
      const TypeRelationCoursRessource& LRel = FBaseXi->XiRelationCoursRessource()->Article(y);
      const uint32_t C = LRel.NumeroCours;
      const TypeCours& c = CoursExistant(FBaseXi, C);
      if (!EstCoursPlace(c) || c.Parente == TypeParenteCours::CoursPere) continue;
      const uint32_t P = LCours->PlaceReelle(c);
      if (!(uint64_t(P) < uint64_t(E.Place) + E.Duree && uint64_t(E.Place) < uint64_t(P) + c.Duree))
        continue;
      // Weeks where the room is held, within the slot asked for and within the weeks the course
      // really has.
      const TypeDomaine D = LRel.DomaineRelation * E.Domaine * c.DomaineCours;
      if (D.EstVide()) continue;
      // The climb from each room brings its use to G and to the groups above, which is why the
      // rooms under G had to be collected first.
      CompterOccurrence(C, c, P, D, salle);
    }
  }

  int32_t r = n;
  if (FInfosGroupe.empty() || E.Domaine.EstVide()) return r;
  const size_t LPris = FOccurrencesPrises;
  bool LPlein = false;
  // A group above G may be fuller than G itself, so the answer is the smallest number left along
  // the chain. The walk cannot be interrupted; LPlein turns the remaining calls into nothing.
  ParcourirChaineSalles(G, [&](uint32_t g) {
    if (LPlein || r <= 0) return;
    auto it = std::lower_bound(FInfosGroupe.begin(), FInfosGroupe.end(), g,
                               [](const auto& e, uint32_t x) { return e.first < x; });
    if (it == FInfosGroupe.end() || it->first != g) return;
    TInfoOccurrences& LSomme = NouvellesOccurrences(E);
    for (const auto& o : it->second->FOccurrences) LSomme.AjouterInfo(*o.second);
    for (int32_t i = 0; i < LSomme.NbVecteurs(); ++i) {
      // With 5 allowed and at most 3 used at a place, m is -2 and 2 remain. The busiest week of
      // the busiest place decides. Working on 64 bits keeps the subtraction from overflowing.
      const int64_t m = int64_t(LSomme.GetVecteur(i).GetValeurMax(E.Domaine)) -
                        it->second->FNbOccurrencesAutorisees;
      r = int32_t(std::min<int64_t>(r, -m));
      if (r <= 0) {
        LPlein = true;
        return;
      }
    }
  });
  FOccurrencesPrises = LPris;
  return LPlein ? 0 : r;
}

// Starts from all the weeks of the relation and removes those where the candidate room, or a group
// above it, is already full. What is left are the weeks where the room could be swapped.
TypeDomaine TAnalyseurSuperposition::DomaineOuRemplacementPossibleParSalle(
    uint32_t ARelationCoursRessource, uint32_t ASalleCandidate, const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* LRelations = FBaseXi->XiRelationCoursRessource();
  const TypeRelationCoursRessource& LRel =
      LRelations->GetArticleExistant(ARelationCoursRessource)->Enregistrement;
  const uint32_t LSallePropre = LRel.NumeroRessource;
  const TypeCours& c = CoursExistant(FBaseXi, LRel.NumeroCours);
  TXiCours* LCours = FBaseXi->XiCours();
  const TypePlaceEtDuree E = PlaceEtDuree(LCours->PlaceReelle(c), c.Duree, c.Periode,
                                          c.DomaineCours * LRel.DomaineRelation * ADomaine);
  TypeDomaine r = E.Domaine;
  // Gives back all the records of a previous analysis, so that LCompte can be taken from the
  // reserve; its groups can no longer be read after this call.
  LibererInfosGroupe();
  TInfoOccurrences& LCompte = NouvellesOccurrences(E);
  std::vector<uint32_t> LSousSalles, LPile;
  // Up the chain of groups from the candidate, until none, the relation's
  // own room or a room already met.
  ParcourirChaineSalles(ASalleCandidate, [](uint32_t) {});
  // Copied because FChaine is overwritten by the next walk.
  const std::vector<uint32_t> LChaine = FChaine;
  for (uint32_t R : LChaine) {
    // From the relation's own room upward the course already holds its occurrence, and swapping a
    // room below adds no use there. If the candidate is that very room, it is still checked.
    if (R == LSallePropre && R != ASalleCandidate) break;
    // One record serves for each level in turn; the counts of the previous group must not carry
    // over.
    LCompte.Vider();
    LSousSalles.assign(1, R);
    LPile.assign(1, R);
    // Collects the rooms under R, whose uses weigh on it too. The test against LSousSalles
    // prevents counting a room twice and ends the descent in a cyclic table.
    while (!LPile.empty()) {
      const uint32_t x = LPile.back();
      LPile.pop_back();
      for (uint32_t m : FBaseXi->XiRelationSalles()->ListerSallesDuGroupe(
               x, CRelationsSallesSimples | CRelationsSallesMultiples))
        if (std::find(LSousSalles.begin(), LSousSalles.end(), m) == LSousSalles.end()) {
          LSousSalles.push_back(m);
          LPile.push_back(m);
        }
    }
    for (uint32_t salle : LSousSalles)
      for (uint32_t y : LRelations->ListerRelationsDeRessource(
               TypeGenreRessource::Salle, salle, false, E.Domaine, {S::EnseignementNormal})) {
        const TypeRelationCoursRessource& Y = LRelations->Article(y);
        const TypeCours& c2 = CoursExistant(FBaseXi, Y.NumeroCours);
        if (!EstCoursPlace(c2) || c2.Parente == TypeParenteCours::CoursPere) continue;
        const uint32_t P = LCours->PlaceReelle(c2);
        if (!(uint64_t(P) < uint64_t(E.Place) + E.Duree &&
              uint64_t(E.Place) < uint64_t(P) + c2.Duree))
          continue;
        const TypeDomaine D = E.Domaine * c2.DomaineCours * Y.DomaineRelation;
        const uint64_t LFin =
            std::min<uint64_t>(uint64_t(P) + c2.Duree, uint64_t(E.Place) + E.Duree);
        // Counts directly rather than through CompterOccurrence: here cancelled weeks still occupy
        // the room and sons are not gathered under their father.
        for (uint64_t p = std::max(P, E.Place); p < LFin; ++p)
          LCompte.GetVecteur(int32_t(p - E.Place)).Incrementer(D, 1);
      }
    // The threshold is one less than the capacity because one more course has to fit. For a room
    // of 1 occurrence, a week with 1 use passes 0 and is removed; with 3 occurrences, 2 uses still
    // leave the week open.
    r = r - LCompte.DomaineOuDepasse(FBaseXi->XiSalle()->GetNombreDOccurences(R) - 1);
  }
  LibererInfosGroupe();
  return r;
}

// Writes four of the flags and stays silent on the others, so "[ ]" does not prove that the set is
// empty.
UString TAnalyseurSuperposition::StrObstaclesSuperposition(TypeObstaclesSuperposition AObstacles) {
  UString r = u"[";
  if (AObstacles.Contient(O::rasGenantsVerrouillesRouges)) r += u" VerrouRouge";
  if (AObstacles.Contient(O::rasGenantsClotures)) r += u" Clôture";
  if (AObstacles.Contient(O::rasGenantsCollectifs)) r += u" Collectif";
  if (AObstacles.Contient(O::rasGenantsSimples)) r += u" Simple";
  return r + u" ]";
}

// --- Plain functions.

bool PlaceLibrePourCours(TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet,
                         uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                         TypeGenrePeriode APeriode, uint32_t ADuree, uint32_t APlace) {
  const TypeCours* c = ABaseXi->XiCours()->TrouverArticle(ANumeroCours);
  // An unknown course, or one that is not normal, is answered as having no free place.
  if (!c || c->StatutCours != S::EnseignementNormal) return false;
  TAnalyseurSuperposition a(ABaseXi, ADateEffet, cAnalyseNormauxKivAnnuel, cAnnulationsModeNormal);
  // The set serves both to stop early and to decide: the first of these obstacles settles the
  // answer. Absent resources are not part of it, so a place may be called free despite an absence.
  const TypeObstaclesSuperposition LArret{O::rasGenantsVerrouillesRouges,  O::rasGenantsClotures,
                                          O::rasGenantsCollectifs,         O::rasGenantsSimples,
                                          O::rasGenantsAvecResiduIllicite, O::rasHorsGrille};
  return !a.GenantsExistent(ANumeroCours, PlaceEtDuree(APlace, ADuree, APeriode, ADomaine), LArret);
}

// Tells whether two classes or class parts of the same course are linked to each other during
// weeks they share. Other kinds of resource are ignored on both sides.
bool RessourcesLieesDansCours(TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet,
                              uint32_t ANumeroCours) {
  TXiRelationCoursRessource* LRelations = ABaseXi->XiRelationCoursRessource();
  const std::vector<uint32_t> LListe = LRelations->ListerRelationsDuCours(ANumeroCours);
  const bool LOption = OptionsNebrix().LiensPossiblesDansCoursEtGroupe;
  const auto LClasseOuPartie = [](TypeGenreRessource g) {
    return g == TypeGenreRessource::Classe || g == TypeGenreRessource::PartieDivision;
  };
  TypeListeGenreRessourceEtNumero L;
  for (size_t i = 0; i < LListe.size(); ++i) {
    const TypeRelationCoursRessource Ri = LRelations->Article(LListe[i]);
    if (!LClasseOuPartie(Ri.GenreRessource)) continue;
    const bool LPartieHorsGaev = Ri.GenreRessource == TypeGenreRessource::PartieDivision &&
                                 !ABaseXi->XiPartieDeClasse()->EstPartieGaev(Ri.NumeroRessource);
    // The option relaxes the search for class parts that EstPartieGaev does not recognise. L
    // depends on the resource Ri alone and is filled before the inner loop compares the others
    // with it.
    ABaseXi->RequetesRessource()->RessourcesLiees(ADateEffet, Ri.GenreRessource, Ri.NumeroRessource,
                                                  !(LOption && LPartieHorsGaev), true, false, false,
                                                  L);
    // Each pair is looked at once, from the earlier relation to the later one, and relations
    // without a common week are skipped.
    for (size_t j = i + 1; j < LListe.size(); ++j) {
      const TypeRelationCoursRessource& Rj = LRelations->Article(LListe[j]);
      if (!LClasseOuPartie(Rj.GenreRessource) || Rj.DomaineRelation.EstDisjoint(Ri.DomaineRelation))
        continue;
      for (const TypeGenreRessourceEtNumero& x : L)
        if (x.Genre == Rj.GenreRessource && x.Numero == Rj.NumeroRessource) return true;
    }
  }
  return false;
}

// Finds the obstacles to a course that does not exist yet, by creating one with the single
// resource ARessource and analysing it at the slot.
void GenantsPourCoursTemporaire(TBaseXiSco* ABaseXi, const TypeDateEffet& ADateEffet,
                                TypeGenreRessource AGenre, TCardinalDynArray& AGenants,
                                uint32_t ACousinAIgnorer, const TypePlaceEtDuree& AEmplacement,
                                uint32_t ARessource) {
  AGenants.clear();
  // The list is emptied first, so a slot off the grid, without weeks or without duration gives an
  // empty list and opens no transaction.
  if (AEmplacement.Place >= ABaseXi->ParametresGrille()->GetPlacesParSemaine() ||
      AEmplacement.Domaine.EstVide() || AEmplacement.Duree == 0)
    return;
  // The trial course is created inside this transaction, and nothing in the function validates it.
  // The scope must stay open until the search is over and the results are copied out.
  TPorteeTransaction LTransaction(ABaseXi->DebuterTransaction(1));
  TAnalyseurSuperposition a(ABaseXi, ADateEffet, cAnalyseNormauxKivAnnuel, cAnnulationsModeNormal);
  const uint32_t LRessources[1] = {ARessource};
  const uint32_t LCours = ServiceRequis<IServiceCours>(ABaseXi)->CreerCoursSimple(
      AEmplacement.Periode, AEmplacement.Domaine, int32_t(AEmplacement.Duree),
      ABaseXi->XiMatiere()->NumeroMatiereVide(), LRessources, AGenre, 0, false, 0, {});
  a.FCousinAIgnorer = ACousinAIgnorer;
  // No stop condition is given, so the search runs to the end and the list of courses is complete.
  const TypeObstaclesSuperposition LFlags = a.ChercherGenants(LCours, AEmplacement, {});
  AGenants = a.GetListeGenantsSimples();
  // The 0 added at the end is not a course: it tells the caller that a room group is short without
  // any one course to blame, which the list alone could not show.
  if (LFlags.Contient(O::rasGenantsCollectifs)) AGenants.push_back(0);
}

}  // namespace tessaron
