/*
 * Turns limits on the morning, the afternoon and the day into margins per week and start slot for
 * the course being placed, then lowers them by what other courses, the cousins, already hold.
 * Initialiser ends in InitialiserSeuils, which writes the margins; Appliquer feeds a cousin to the
 * cumuls through CumulerCousin; Finaliser runs AppliquerCumuls, which takes the cumuls off the
 * margins, before they are given back. Subclasses supply thresholds and reshape the counts through
 * the Contribution methods. An instance that adds twin weeks together doubles its thresholds and
 * may take over cumuls a plain instance filled.
 */
#include "school/engine/ContraintesCumulDemiJournee.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

#include "database/IndexXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

namespace contraintes_cumul_demi_journee {

// The diagnostic kind that the four subclasses hand to AppliquerCumuls and that Preferer puts on
// its increments.
constexpr auto KPourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// Callers pass the 32-bit course length as A, so the smaller value fits in 32 bits and the
// narrowing loses nothing.
uint32_t Min(uint64_t A, uint64_t B) {
  return uint32_t(std::min(A, B));
}

// Whether the course is counted in blocks split at its free places: a
// heterogeneous father, as the pair or the set knows it (a father without
// either).
bool EnBlocs(const TContrainte& AContrainte, const TContrainteCoupleMatieres* ACouple,
             uint32_t ACours) {
  // The pair answers first, then the set. The course record is read only when the constraint has
  // neither, and a course that is not found there counts as not split.
  if (ACouple) return ACouple->PereHeterogene();
  if (const auto* jeu = dynamic_cast<const IJeuContraintesMatieres*>(AContrainte.Jeu()))
    return jeu->EstCoursPereHeterogene(ACours);
  const TypeCours* c = AContrainte.Base()->XiCours()->TrouverArticle(ACours);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

// Whether the course has a relation with the resource itself (its
// memberships not expanded) whose weeks meet ADomaine: the relations' course
// index read in place, nothing allocated.
bool CoursDeLaRessource(TBaseXiSco& ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                        uint32_t ACours, const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource& table = *ABase.XiRelationCoursRessource();
  TIndexComparaison_& index = *table.IndexCours();
  TypeRelationCoursRessource cle;
  // These three fields are the whole search key, matching the 3 given to ChercherPosition; the
  // weeks are not part of it and are tested article by article.
  cle.NumeroCours = ACours;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  bool trouve = false;
  // The walk only moves forward, so it relies on the search giving the first of the equal keys.
  // The flag trouve does not change inside the loop: it just bars entry when nothing matches, and
  // the way out is one of the returns.
  for (int32_t p = index.ChercherPosition(&cle, 3, trouve); trouve; ++p) {
    const uint32_t n = index.NumeroDeRang(p);
    if (n == 0) return false;
    const TypeRelationCoursRessource& r = table.Article(n);
    if (r.NumeroCours != ACours || r.GenreRessource != AGenre || r.NumeroRessource != ARessource)
      return false;
    // A relation in other weeks does not settle the answer, because the same course and resource
    // can have a further relation that does meet ADomaine.
    if (!r.DomaineRelation.EstDisjoint(ADomaine)) return true;
  }
  return false;
}

}  // namespace contraintes_cumul_demi_journee

namespace ccdj = contraintes_cumul_demi_journee;

// --- Counts

void CompteCoursALaPlace(const TContexteContraintesCours& AContexte,
                         const TypeInfosDemiPension& AParametresDP, uint32_t AJour,
                         int32_t ASemaine, uint32_t ASlot, uint32_t AA, uint32_t AC,
                         const TypeEnsemblePlaces& AOccupees, bool ABlocs,
                         TypeDJEmpietees& AResultat) {
  // Counts already recorded for this start slot are taken as they are. Without them the counts are
  // worked out here, so a caller gets an answer for a slot either way.
  const std::span<const TypeDJEmpietees> empietees = AContexte.InfosDJ.DJEmpietees(AJour, ASemaine);
  if (ASlot < empietees.size()) {
    AResultat = empietees[ASlot];
    return;
  }
  // The limits after placing the course at this slot are preferred, since the course itself can
  // move the end of the morning or the start of the afternoon. A slot beyond that table falls back
  // on the limits from before the course.
  const std::span<const TypeLimitesDemiJournees> apres = AContexte.InfosDJ.DJApres(AJour, ASemaine);
  const TypeLimitesDemiJournees& limites =
      ASlot < apres.size() ? apres[ASlot] : AContexte.InfosDJ.DJAvant(AJour, ASemaine);
  AResultat = TypeDJEmpietees();
  CalculerDJEmpietees(AParametresDP, ASlot, AA, AResultat, !ABlocs, limites, AOccupees, AC);
}

// Splits a cousin at slot AT, lasting AU, against the day's limits. With FinMatin 4, DebutSoir 6
// and lunch starting at 4, a cousin at 3 lasting 2 gives Matin 1 (4 - 3), Soir 0, Joker 0, Journee
// 2 and JokerMatin 1 (5 - 4). Moved to 4 it lies wholly between the limits and gives Joker 2
// instead.
TypeCompteCousin CompterCousin(uint32_t AT, uint32_t AU, const TypeLimitesDemiJournees& ALimites,
                               uint32_t ADebutDP, uint32_t AFinDP, bool AMatinActif,
                               bool ASoirActif) {
  // Held in 64 bits so that t + u cannot wrap. The tests before each subtraction keep the
  // differences positive, which matters because they are unsigned.
  const uint64_t t = AT, u = AU, f = ALimites.FinMatin, s = ALimites.DebutSoir, dd = ADebutDP,
                 fd = AFinDP;
  TypeCompteCousin r;
  if (AMatinActif && t < f) r.Matin = ccdj::Min(u, f - t);
  if (ASoirActif && s < t + u) r.Soir = ccdj::Min(u, t + u - s);
  // The cousin must lie entirely between the two half-days to count here; one that crosses a limit
  // has its outer part counted in that half-day instead.
  if ((AMatinActif || ASoirActif) && t >= f && t + u <= s) r.Joker = AU;
  // Filled even when the daily threshold is off, because
  // TContrainteMaxHeuresMatiere::ContributionCousin reads it for the neighbouring days.
  // CumulerCousin drops it before the cumul when the day is inactive.
  r.Journee = AU;
  // The part of a morning cousin that lies past the start of lunch. AppliquerCumuls adds it to the
  // afternoon when placing the course closes the gap between the half-days, so it is needed only
  // if the afternoon is active.
  if (ASoirActif && f < s && t < f && dd < t + u) r.JokerMatin = ccdj::Min(u, t + u - dd);
  // The mirror case, for the morning margin. With limits 10 and 12 and lunch ending at 14, a
  // cousin at 12 lasting 3 gives Soir 3 and JokerSoir 2 (14 - 12).
  if (AMatinActif && f < s && s < t + u && t < fd) r.JokerSoir = ccdj::Min(u, fd - t);
  return r;
}

// --- TContrainteCumulDemiJournee

struct TContrainteCumulDemiJournee::TypeCumulsPartages {
  // What the cumuls were built for.
  struct TypeCle {
    // The context and the cousin list are keyed by address, so two keys match only for the same
    // objects in memory, not for lists that merely have equal contents.
    const TContexteContraintesCours* Contexte = nullptr;
    // Zero means there is no pass to identify, and PreparerCumulsPartages then refuses to share.
    uint64_t Passe = 0;
    TypeRessourceContexte Ressource;
    TypeDomaine Domaine;
    const uint32_t* Cousins = nullptr;
    size_t NombreCousins = 0;
    friend bool operator==(const TypeCle&, const TypeCle&) = default;
  };
  // Filled by the plain instance beside its own cumuls, with the twin weeks added in, then swapped
  // out by the twin instance. Cumuls the twin did not take are released when the plain instance
  // starts its next pass.
  std::array<std::unique_ptr<TCumulParPlace>, KNombreCumuls> Cumuls;
  TypeCle Cle;
  // The plain instance's walk of the cousins went to its end.
  bool Complets = false;
};

TContrainteCumulDemiJournee::TContrainteCumulDemiJournee(TBaseXiSco* ABase,
                                                         const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         TContrainte* AContrainteMere,
                                                         bool ACumulerSemainesJumelles)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FCumulerSemainesJumelles(ACumulerSemainesJumelles) {
  FixerNbValeursIntermediaires(KNombreMarges);
  // FCouple is set only when the mother constraint is a pair; the code that uses it therefore has
  // a branch for its absence.
  if (auto* couple = dynamic_cast<TContrainteCoupleMatieres*>(AContrainteMere)) FCouple = couple;
}

TContrainteCumulDemiJournee::~TContrainteCumulDemiJournee() {
  RendreCumuls();
}

// Gives the cumuls back through TCumulParPlace::Liberer. Finaliser calls this at the end of a
// pass, and the destructor covers a pass that did not get that far.
void TContrainteCumulDemiJournee::RendreCumuls() {
  for (std::unique_ptr<TCumulParPlace>& c : FCumuls)
    if (c) TCumulParPlace::Liberer(c);
}

bool TContrainteCumulDemiJournee::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  // The twin-week instance does not run for a substitute; the plain one still may.
  return !(FCumulerSemainesJumelles && ContexteCours()->PourSubstitut);
}

// Must run before InitialiserSeuils, which reads FJumelles to widen the weeks searched. Subclasses
// therefore call this first and set their thresholds last.
void TContrainteCumulDemiJournee::Initialiser(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  if (FCouple) {
    FMatiere1 = FCouple->Matiere1();
    FMatiere2 = FCouple->Matiere2();
  }
  // The twins of the base's calculation domains, else of the thread's cache.
  if (const TDomainesPourCalcul* d = TDomainesPourCalcul::DeLaBase(*FBaseXiSco)) {
    // FJumelles is indexed from 0 for week 1. An entry of 0 means that the week has no twin, which
    // is how later code tests it.
    for (int32_t s = 1; s <= 52; ++s) FJumelles[size_t(s - 1)] = d->AutreSemaineMemeQuinzaine(s);
  } else {
    TypeDomaine domaine;
    // Only FJumelles is kept from this call; domaine just receives the other output.
    CalculerDomaineCalculateur(*FBaseXiSco, false, domaine, FJumelles);
  }
  const TypeInfoGrilleCalcul& g = ContexteCours()->InfoBase;
  // Done before PreparerCumulsPartages, whose swap would otherwise move leftover cumuls into the
  // shared slots.
  for (std::unique_ptr<TCumulParPlace>& c : FCumuls)
    if (c) TCumulParPlace::Liberer(c);  // left by an interrupted pass
  PreparerCumulsPartages(ADomaine);
  // Cumuls received from the plain instance already hold the cousins' counts, so fresh empty ones
  // must not replace them.
  if (FCumulsRecus) return;
  for (std::unique_ptr<TCumulParPlace>& c : FCumuls) c = TCumulParPlace::Instancier(g);
}

// Decides how this pass shares cumuls. The plain instance sets up the shared cumuls and records
// what they are for; the twin instance, run after it, takes them only if the key is the same and
// the plain walk was completed. In every other case FCumulsRecus stays false and Initialiser
// creates this instance's own cumuls.
void TContrainteCumulDemiJournee::PreparerCumulsPartages(const TypeDomaine& ADomaine) {
  FConstruitJumelles = FCumulsRecus = false;
  if (!FPartage) return;
  const TContexteContraintesCours& contexte = *ContexteCours();
  TypeCumulsPartages& partage = *FPartage;
  // FCousinsPasse is filled by AppliquerSurCousins. Outside such a call its span is empty, so the
  // key then holds a null list of size 0.
  const TypeCumulsPartages::TypeCle cle{&contexte,
                                        contexte.PasseRessourceEnCours(),
                                        contexte.RessourceAEvaluer,
                                        ADomaine,
                                        FCousinsPasse.data(),
                                        FCousinsPasse.size()};
  // Sharing is refused under tracing, because an instance that receives its cumuls skips
  // CumulerCousin and so would write no line for its cousins.
  const bool permis = cle.Passe != 0 && !contexte.PourSubstitut &&
                      !TraceCalculActive(tcEvaluationDecrementVI, true);
  if (FCumulerSemainesJumelles) {
    // Leaving here is not a failure: the twin instance walks the cousins itself and reaches the
    // same kind of cumuls more slowly.
    if (!permis || !partage.Complets || !(partage.Cle == cle)) return;
    // Ownership changes hands by swapping, without a copy. From here the cumuls are this
    // instance's own and RendreCumuls releases them.
    FCumuls.swap(partage.Cumuls);
    // The cumuls can be taken once. A second twin pass on the same key finds this false and builds
    // its own.
    partage.Complets = false;
    FCumulsRecus = true;
    return;
  }
  // Cleared before anything is rebuilt, so that a plain pass that stops halfway cannot leave
  // cumuls that look finished.
  partage.Complets = false;
  for (std::unique_ptr<TCumulParPlace>& c : partage.Cumuls)
    if (c) TCumulParPlace::Liberer(c);  // not taken by the twin instance
  if (!permis) return;
  for (std::unique_ptr<TCumulParPlace>& c : partage.Cumuls)
    c = TCumulParPlace::Instancier(contexte.InfoBase);
  // The key is stored only once the shared cumuls exist. FConstruitJumelles then tells
  // CumulerCousin to fill both sets, and Finaliser to mark them complete.
  partage.Cle = cle;
  FConstruitJumelles = true;
}

void TContrainteCumulDemiJournee::AppliquerSurCousins(std::span<const uint32_t> ACousins,
                                                      TValeursPlaces& AValeursPlaces,
                                                      const TypeDomaine& ADomaine) {
  // The span does not own the list, so it is kept only for the length of the base call and emptied
  // afterwards.
  FCousinsPasse = ACousins;
  TContrainteIndirecteCours::AppliquerSurCousins(ACousins, AValeursPlaces, ADomaine);
  FCousinsPasse = {};
}

// Subclasses call AppliquerCumuls before this method, since the cumuls are gone once it has run.
void TContrainteCumulDemiJournee::Finaliser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  RendreCumuls();
  // This is the one place where the shared cumuls become available to the twin instance: reaching
  // it means that the plain pass was not cut short.
  if (FConstruitJumelles) FPartage->Complets = true;
  FConstruitJumelles = FCumulsRecus = false;
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// Gives the first and last places the course holds in the week, as offsets from its start, and
// returns false when it holds none. With no mask and a duration of 3 that is 0 and 2, with places
// 0, 1 and 2 occupied. AOccupees may be null when only the bounds are wanted.
bool TContrainteCumulDemiJournee::PlacesDuCours(int32_t ASemaine, uint32_t& AA, uint32_t& AC,
                                                TypeEnsemblePlaces* AOccupees) const {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  if (const TMasqueCours* masque = contexte.Masque(); masque && masque->Duree() > 0) {
    const int32_t a = masque->PlacesDebut().GetValeurHebdomadaire(ASemaine);
    const int32_t c = masque->PlacesFin().GetValeurHebdomadaire(ASemaine);
    // A negative start or an end before the start means the mask has no place in this week. The
    // outputs are then left untouched, so callers must test the result before using them.
    if (c < a || a < 0) return false;
    AA = uint32_t(a);
    AC = uint32_t(c);
    if (AOccupees) {
      // Emptied first because a caller may reuse one set from week to week, as AppliquerCumuls
      // does with occupees.
      AOccupees->Vider();
      masque->MasqueHebdomadaire(ASemaine, 0, *AOccupees);
    }
    return true;
  }
  // No mask: the course alone over its duration.
  if (duree == 0) return false;
  AA = 0;
  AC = duree - 1;
  if (AOccupees) {
    AOccupees->Vider();
    for (uint32_t i = 0; i < duree; ++i) AOccupees->Inclure(int32_t(i));
  }
  return true;
}

// Writes, for each evaluated day and start slot, the threshold minus the course's own
// contribution, plus 1. A margin thus stays at 1 or more for as long as course and cousins
// together keep within the threshold. With a threshold of 8 and 3 places brought, it is 6: cousins
// holding 5 leave 1, cousins holding 6 leave 0.
void TContrainteCumulDemiJournee::InitialiserSeuils(int32_t ASeuilMatin, int32_t ASeuilSoir,
                                                    bool ATolerance, const TypeDomaine& ADomaine,
                                                    int32_t ASeuilJournee) {
  TContexteContraintesCours& contexte = *ContexteCours();
  const TypeInfoGrilleCalcul& g = contexte.InfoBase;
  // The weeks and their twins; the active zones.
  FDomaineRechercheJumelles = ADomaine;
  // CumulerCousin adds a cousin to a twin week only if that week is in this domain, so the twins
  // of the evaluated weeks have to be included.
  PourChaqueSemaine(ADomaine, [&](int32_t s) {
    if (const int32_t j = FJumelles[size_t(s - 1)]) FDomaineRechercheJumelles.AjouterSemaine(j);
  });
  // A threshold of 0 means no limit. The flags are taken before the tolerance is added, so that a
  // zone without a limit is not switched on by it.
  FMatinActif = ASeuilMatin != 0;
  FSoirActif = ASeuilSoir != 0;
  FJourneeActive = ASeuilJournee != 0;
  // Doubled for the twins, or the half-sequence tolerance.
  if (FCumulerSemainesJumelles) {
    // Two weeks are added together, so they are held against twice the weekly limit. The tolerance
    // is not added as well: the two cases exclude each other.
    ASeuilMatin *= 2;
    ASeuilSoir *= 2;
    ASeuilJournee *= 2;
  } else if (ATolerance) {
    // Integer division: 4 places per sequence allow 2 more places, while 1 place per sequence
    // allows none.
    const int32_t t = int32_t(g.PlacesParSequence / 2);
    if (FMatinActif) ASeuilMatin += t;
    if (FSoirActif) ASeuilSoir += t;
    if (FJourneeActive) ASeuilJournee += t;
  }
  FSeuilMatin = ASeuilMatin;
  FSeuilSoir = ASeuilSoir;
  FSeuilJournee = ASeuilJournee;
  // The margins of the active zones.
  const bool actives[KNombreMarges] = {FMatinActif, FSoirActif, FMatinActif && FSoirActif,
                                       FJourneeActive};
  for (int32_t m = 0; m < KNombreMarges; ++m) {
    TValeursIntermediaires* vi = ValeursIntermediairesNumero(m);
    if (!vi) continue;
    vi->DiviserLesDepassements = FCumulerSemainesJumelles;
    // Inactive zones are left uninitialised, and AppliquerCumuls applies the same activity tests
    // before it touches a margin.
    if (actives[m]) vi->InitialiserValeurs(1, ADomaine);
  }
  // Comes before the early returns, so that places from an earlier pass do not linger when no zone
  // is active.
  ViderPlacesGenantesParJour();
  if (!FMatinActif && !FSoirActif && !FJourneeActive) return;

  const uint32_t ppj = g.PlacesParJour;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  // A course with no length, or longer than a day, has no start slot, so no margin of its own is
  // written.
  if (duree == 0 || duree > ppj) return;
  const uint32_t jours = std::min<uint32_t>(g.JoursParSemaine, KNombreJoursSemaine);
  // A course held in both weeks of the fortnight weighs twice against the doubled threshold. With
  // a limit of 6 and 2 places, the margin is 12 - 4 + 1 = 9; the same course in one week of the
  // two gives 12 - 2 + 1 = 11.
  const bool doubler = FCumulerSemainesJumelles &&
                       contexte.CoursAEvaluerPlus.Frequence == TypeGenrePeriode::SemaineAB;
  const int32_t facteur = doubler ? 2 : 1;
  TypeInfosDemiPension dp;
  FBaseXiSco->ParametresGrille()->GetParametresDemiPension(dp);
  // Kept in a member because AppliquerCumuls and DecrementerApresSurSemaines must count the course
  // in the same manner when they need its places again.
  FBlocs = ccdj::EnBlocs(*this, FCouple, contexte.CoursAEvaluer.Numero);
  const bool blocs = FBlocs;
  TValeursIntermediaires* matin = ValeursIntermediairesNumero(maMatin);
  TValeursIntermediaires* soir = ValeursIntermediairesNumero(maSoir);
  TValeursIntermediaires* matinOuSoir = ValeursIntermediairesNumero(maMatinOuSoir);
  TValeursIntermediaires* journee = ValeursIntermediairesNumero(maJournee);
  // The course's places in each week. Weeks whose inputs are all equal
  // (those places, the half-day records of the evaluated days, the
  // subclass's own week data) get equal margins: computed once per group.
  struct TypePlacesSemaine {
    uint32_t A = 0, C = 0;
    TypeEnsemblePlaces Occupees;
  };
  std::array<TypePlacesSemaine, 53> places;
  // These two arrays run by group, whereas places is indexed by week number. Each bit s of a
  // group's value stands for week s, the form that TypeDomaine::DepuisValeur is given.
  std::array<int32_t, 52> representants{};
  std::array<uint64_t, 52> groupes{};
  size_t nombreGroupes = 0;
  auto memesEntrees = [&](int32_t AR, int32_t AS) {
    const TypePlacesSemaine &r = places[size_t(AR)], &x = places[size_t(AS)];
    if (r.A != x.A || r.C != x.C || !(r.Occupees == x.Occupees)) return false;
    // Only evaluated days are compared, since the loops below write nothing for the others; a
    // difference on such a day must not split a group.
    for (uint32_t d = 0; d < jours; ++d)
      if (contexte.JourEstAEvaluer(d) && !contexte.InfosDJ.JourneesEgales(d, AR, AS)) return false;
    // The subclass has the last word, because its contribution may vary by week even when places
    // and half-day records agree.
    return ContributionsSemainesEgales(AR, AS);
  };
  PourChaqueSemaine(ADomaine, [&](int32_t s) {
    TypePlacesSemaine& l = places[size_t(s)];
    // A week in which the course has no place joins no group and so keeps the margin it was
    // initialised with.
    if (!PlacesDuCours(s, l.A, l.C, &l.Occupees)) return;
    // The week joins the first group whose representative matches; otherwise it opens a new group
    // and represents it. There can be as many groups as weeks, which is what the 52 entries allow
    // for.
    for (size_t k = 0; k < nombreGroupes; ++k)
      if (memesEntrees(representants[k], s)) {
        groupes[k] |= uint64_t(1) << s;
        return;
      }
    representants[nombreGroupes] = s;
    groupes[nombreGroupes++] = uint64_t(1) << s;
  });
  TypeDJEmpietees compte, propre;
  for (size_t gr = 0; gr < nombreGroupes; ++gr) {
    const int32_t s = representants[gr];
    const TypeDomaine semaines = TypeDomaine::DepuisValeur(groupes[gr]);
    // A group of one week uses the single-week setter; a larger one is written over its whole
    // domain in one call.
    const bool seule = std::has_single_bit(groupes[gr]);
    auto poser = [&](TValeursIntermediaires* AVI, uint32_t APlace, int32_t AValeur) {
      if (seule)
        AVI->SetValeur(s, APlace, AValeur);
      else
        AVI->SetValeurSurDomaine(semaines, APlace, AValeur);
    };
    const uint32_t a = places[size_t(s)].A, c = places[size_t(s)].C;
    const TypeEnsemblePlaces& occupees = places[size_t(s)].Occupees;
    if (FMatinActif || FSoirActif) {
      // Per start slot, from the counts of the course there.
      for (uint32_t d = 0; d < jours; ++d) {
        if (!contexte.JourEstAEvaluer(d)) continue;
        // The bound keeps the whole course inside the day: with 20 places per day and a duration
        // of 4, the last start slot is 16.
        for (uint32_t j = 0; j + duree <= ppj; ++j) {
          CompteCoursALaPlace(contexte, dp, d, s, j, a, c, occupees, blocs, compte);
          // The raw counts go in and the subclass's own measure comes out, such as weights or 0/1.
          // They are two objects because an override may clear the result before it reads the
          // counts.
          ContributionCoursAEvaluer(s, compte, propre);
          const int32_t m = int32_t(propre.NbPlacesMatin) * facteur,
                        so = int32_t(propre.NbPlacesSoir) * facteur,
                        jk = int32_t(propre.NbPlacesJoker) * facteur,
                        jo = int32_t(propre.NbPlacesJournee) * facteur;
          // Places are numbered through the week: day 2, slot 3 with 20 places per day is place
          // 43.
          const uint32_t p = d * ppj + j;
          if (FMatinActif) poser(matin, p, FSeuilMatin - m + 1);
          if (FSoirActif) poser(soir, p, FSeuilSoir - so + 1);
          // The combined margin holds the two thresholds against everything the course brings, the
          // places between the half-days included. With thresholds 4 and 4, and 1 morning place
          // and 2 in-between places, it is 8 - 1 - 0 - 2 + 1 = 6.
          if (FMatinActif && FSoirActif)
            poser(matinOuSoir, p, FSeuilMatin + FSeuilSoir - m - so - jk + 1);
          if (FJourneeActive) poser(journee, p, FSeuilJournee - jo + 1);
        }
      }
      // The day's margin has been written in the loop above together with the half-day ones, so
      // the simpler path below must not run as well.
      continue;
    }
    // The day alone: the course's counts once per week.
    const uint32_t f = c - a + 1;
    TypeDJEmpietees k;
    // No real split of the day is known here, so the span is simply halved to give the subclass
    // something on both sides: a span of 5 becomes 2 and 3. Only the day's count is read back from
    // the result.
    k.NbPlacesMatin = k.NbPlacesMatinPlusTrous = f / 2;
    k.NbPlacesSoir = k.NbPlacesSoirPlusTrous = f - f / 2;
    uint32_t n = 0;
    // Counts just the occupied places, so holes in the course do not weigh on the day.
    for (uint32_t i = a; i <= c; ++i) n += occupees.Contient(int32_t(i)) ? 1 : 0;
    k.NbPlacesJournee = k.NbPlacesJourneePlusTrous = n;
    ContributionCoursAEvaluer(s, k, propre);
    // Depends on neither the day nor the start slot, which is why the same value is written to
    // them all.
    const int32_t v = FSeuilJournee - int32_t(propre.NbPlacesJournee) * facteur + 1;
    for (uint32_t d = 0; d < jours; ++d) {
      if (!contexte.JourEstAEvaluer(d)) continue;
      for (uint32_t j = 0; j + duree <= ppj; ++j) poser(journee, d * ppj + j, v);
    }
  }
}

// The default suits a contribution that ignores the week, as the default ContributionCoursAEvaluer
// does. A subclass whose contribution depends on the week must override both, or InitialiserSeuils
// would give one week's margins to a whole group.
bool TContrainteCumulDemiJournee::ContributionsSemainesEgales(int32_t, int32_t) const {
  return true;
}

void TContrainteCumulDemiJournee::ContributionCoursAEvaluer(int32_t, const TypeDJEmpietees& ACompte,
                                                            TypeDJEmpietees& AResultat) {
  AResultat = ACompte;
}

void TContrainteCumulDemiJournee::ContributionCousin(TValeursPlaces&, uint32_t, int32_t,
                                                     const TypeLimitesDemiJournees&,
                                                     TypeCompteCousin&) {}

// Adds the current cousin to the cumuls for the weeks of ADomaine. The caller must have the course
// cursor on the cousin, and must have set beforehand any state its own ContributionCousin reads.
void TContrainteCumulDemiJournee::CumulerCousin(const TypeDomaine& ADomaine,
                                                TValeursPlaces& AValeursPlaces) {
  if (!FMatinActif && !FSoirActif && !FJourneeActive) return;
  TContexteContraintesCours& contexte = *ContexteCours();
  const TypeInfoGrilleCalcul& g = contexte.InfoBase;
  const TypeCours& cousin = CoursCourant();
  const uint32_t numero = FBaseXiSco->XiCours()->Courant()->NumeroArticleCourant();
  // The cousin's day; a day not evaluated is left alone.
  const uint32_t place = contexte.PlaceVraieCousin(cousin);
  const uint32_t ppj = g.PlacesParJour;
  // Guards the division and remainder that follow.
  if (ppj == 0) return;
  // The inverse of the place numbering: place 43 with 20 places per day is day 2, slot 3.
  const uint32_t d = place / ppj, t = place % ppj, u = cousin.Duree;
  if (d >= std::min<uint32_t>(g.JoursParSemaine, KNombreJoursSemaine) ||
      !contexte.JourEstAEvaluer(d))
    return;
  AjouterPlacesGenantesDuCousin();
  // The places at which the cousin is in the way of the course are not
  // counted there (over-diagnosis: counted everywhere).
  std::span<const TypeDomaine> exclus;
  // When the option is off and the context tracks cousins in the way, those places are passed on
  // for exclusion; otherwise the span stays empty and nothing is left out.
  if (!OptionsNebrix().evaluateur.activer_surdiagnostics && contexte.GerePlacesOuCousinGenant())
    exclus = contexte.Genants();
  const TParametresGrille& grille = *FBaseXiSco->ParametresGrille();
  const uint32_t debutDP = grille.GetDebutDemiPension(), finDP = grille.GetFinDemiPension();
  const bool tracer = TraceCalculActive(tcEvaluationDecrementVI, true);
  // The counts of each week against the day's limits, through the
  // subclass; a twin instance adds them to the twin week too.
  std::array<size_t, KNombreCumuls> n{};
  // Bit s marks a week that receives a count, in one array for the cousin's own weeks and in the
  // other for their twins. For a count in week 5 whose twin is 6, bit 5 is set in the first and
  // bit 6 in the second.
  std::array<uint64_t, KNombreCumuls> cibles{}, ciblesJumelles{};
  PourChaqueSemaine(ADomaine, [&](int32_t s) {
    // The cousin is counted against the limits from before the course is placed. Shifts caused by
    // the course are corrected later, per start slot, with the three joker cumuls.
    const TypeLimitesDemiJournees& limites = contexte.InfosDJ.DJAvant(d, s);
    TypeCompteCousin compte = CompterCousin(t, u, limites, debutDP, finDP, FMatinActif, FSoirActif);
    // The subclass may scale, flatten or clear the counts, and the trace after it shows the values
    // that are really added.
    ContributionCousin(AValeursPlaces, d, s, limites, compte);
    if (tracer)
      EcrireTraceCalculFormat(
          u"          jour %u sem %u : contrib M=%u S=%u MS=%u J=%u (jM=%u, jS=%u)",
          {d, uint32_t(s), compte.Matin, compte.Soir, compte.Joker, compte.Journee,
           compte.JokerMatin, compte.JokerSoir});
    int32_t jumelle = 0;
    // A plain instance also looks up the twin while it builds shared cumuls, although its own
    // cumuls receive only the cousin's weeks.
    if (FCumulerSemainesJumelles || FConstruitJumelles)
      if (const int32_t j = FJumelles[size_t(s - 1)];
          j != 0 && FDomaineRechercheJumelles.Contient(j))
        jumelle = j;
    // Each count read alone: the subclass wrote them one by one, and two
    // of them copied as one number would wait on those stores.
    auto apporter = [&](size_t k, uint32_t AValeur) {
      // A zero count leaves neither an entry nor a target week, so a subclass can drop a week by
      // clearing its counts.
      if (AValeur == 0) return;
      FApports[k][n[k]++] = {s, jumelle, int32_t(AValeur)};
      cibles[k] |= uint64_t(1) << s;
      if (jumelle != 0) ciblesJumelles[k] |= uint64_t(1) << jumelle;
    };
    apporter(cuMatin, compte.Matin);
    apporter(cuSoir, compte.Soir);
    apporter(cuJoker, compte.Joker);
    apporter(cuJournee, FJourneeActive ? compte.Journee : 0);
    apporter(cuJokerMatin, compte.JokerMatin);
    apporter(cuJokerSoir, compte.JokerSoir);
  });
  // Into the cumuls: one pass over the day's places each, the twin cumuls
  // in the same pass.
  for (size_t k = 0; k < KNombreCumuls; ++k) {
    const std::span<const TCumulParPlace::TypeApport> apports(FApports[k].data(), n[k]);
    const TypeDomaine propres = TypeDomaine::DepuisValeur(cibles[k]);
    const TypeDomaine toutes = TypeDomaine::DepuisValeur(cibles[k] | ciblesJumelles[k]);
    // While building for a twin, the plain cumul takes only its own weeks and the shared one takes
    // the twins too. In the other call, toutes equals propres for a plain instance, since it then
    // recorded no twin week.
    if (FConstruitJumelles)
      FCumuls[k]->AjouterSurJourSaufGenants(d, apports, propres, exclus, numero,
                                            *FPartage->Cumuls[k], toutes);
    else
      FCumuls[k]->AjouterSurJourSaufGenants(d, apports, toutes, exclus, numero);
  }
}

// The one-week decrement used when grouping is not possible. The two subjects are handed over with
// FMatiere2 first, as in the other decrement calls here.
void TContrainteCumulDemiJournee::DecrementerPlace(TValeursPlaces&, TypeMarge AMarge,
                                                   int32_t ASemaine, uint32_t APlace,
                                                   int32_t AValeur, TypeDiagnostic ACause,
                                                   TypeGenreDiagnostic AGenre,
                                                   const TGenants& AGenants) {
  if (AValeur == 0) return;
  ValeursIntermediairesNumero(AMarge)->DecrementerValPlace(
      ASemaine, APlace, AValeur, ACause, AGenre, false, AGenants, FMatiere2, FMatiere1);
}

// Takes the cumuls off the margins, day by day and week by week. A week with limits after placing
// is handled per start slot, and one without uses a range per half-day. The diagnostics share one
// type and come in the order combined, afternoon, morning, day, so a swap between them would
// compile unnoticed.
void TContrainteCumulDemiJournee::AppliquerCumuls(
    TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TypeGenreDiagnostic AGenre,
    TypeDiagnostic ADiagMatinOuSoir, TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatin,
    TypeDiagnostic ADiagJournee) {
  const bool demi = FMatinActif || FSoirActif;
  if (!demi && !FJourneeActive) return;
  TContexteContraintesCours& contexte = *ContexteCours();
  const TypeInfoGrilleCalcul& g = contexte.InfoBase;
  const uint32_t ppj = g.PlacesParJour;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  if (ppj == 0 || duree == 0 || duree > ppj) return;
  const uint32_t jours = std::min<uint32_t>(g.JoursParSemaine, KNombreJoursSemaine);
  const TMasqueCours* masque = contexte.Masque();
  const bool diagnostics = contexte.AvecOption(oeAvecDiagnostic);
  // The cumuls are dereferenced without a test, so this must run between Initialiser and the base
  // Finaliser, while they exist.
  const TCumulParPlace& cMatin = *FCumuls[cuMatin];
  const TCumulParPlace& cSoir = *FCumuls[cuSoir];
  const TCumulParPlace& cJoker = *FCumuls[cuJoker];
  const TCumulParPlace& cJournee = *FCumuls[cuJournee];
  const TCumulParPlace& cJokerMatin = *FCumuls[cuJokerMatin];
  const TCumulParPlace& cJokerSoir = *FCumuls[cuJokerSoir];
  TypeInfosDemiPension dp;
  FBaseXiSco->ParametresGrille()->GetParametresDemiPension(dp);
  const bool blocs = FBlocs;
  TypeEnsemblePlaces occupees;
  TypeDJEmpietees compte;
  // Without diagnostics the range decrements of the weeks commute: they
  // are gathered per range and walked once per day, all weeks together.
  TValeursIntermediaires* viMatin = FMatinActif ? ValeursIntermediairesNumero(maMatin) : nullptr;
  TValeursIntermediaires* viSoir = FSoirActif ? ValeursIntermediairesNumero(maSoir) : nullptr;
  TValeursIntermediaires* viJournee =
      FJourneeActive ? ValeursIntermediairesNumero(maJournee) : nullptr;
  // Grouping needs each active margin to accept cumulated decrements over a domain; an inactive
  // one is null and does not stand in the way. If one refuses, the weeks are walked one at a time.
  const bool regrouper = (!viMatin || viMatin->DecrementCumulEnDomaine()) &&
                         (!viSoir || viSoir->DecrementCumulEnDomaine()) &&
                         (!viJournee || viJournee->DecrementCumulEnDomaine());
  // The lunch days' per-start decrements of the weeks walked together too.
  TValeursIntermediaires* viMatinOuSoir =
      FMatinActif && FSoirActif ? ValeursIntermediairesNumero(maMatinOuSoir) : nullptr;
  // A stricter condition than regrouper: the start slots of several weeks can be walked together
  // only if the forbids can be grouped and the combined margin agrees too.
  const bool groupe = regrouper && AValeursPlaces.InterdictionSemainesGroupable() &&
                      (!viMatinOuSoir || viMatinOuSoir->DecrementCumulEnDomaine());
  struct TPlageSemaines {
    uint32_t FinMatin, DebutSoir;
    TypeDomaine Semaines;
  };
  // The distinct pairs of limits met on the day, with the weeks sharing each. Eight pairs fit; a
  // week that brings a ninth is decremented at once instead of being gathered.
  std::array<TPlageSemaines, 8> plages{};
  size_t nbPlages = 0;
  // Gathered weeks set their violation ranges one after another and only
  // the last is read, by the decrements after the weeks: a range is kept
  // back until something reads it or another range replaces it, every
  // range setting the same fields.
  struct TPlageEnAttente {
    bool Active = false;
    uint32_t Debut = 0, Fin = 0;
    TypePlageViolation Plage = pvInvalide;
    uint32_t FinMatin = 0, DebutSoir = 0;
  } enAttente;
  auto poserEnAttente = [&] {
    if (!enAttente.Active) return;
    enAttente.Active = false;
    PlagerViolation(enAttente.Debut, enAttente.Fin, enAttente.Plage, enAttente.FinMatin,
                    enAttente.DebutSoir);
  };
  auto differer = [&](uint32_t ADebut, uint32_t AFin, TypePlageViolation APlage, uint32_t AFinMatin,
                      uint32_t ADebutSoir) {
    // Overwrites a range still waiting without ever setting it, so out of a run of deferred ranges
    // only the last is set.
    enAttente = {true, ADebut, AFin, APlage, AFinMatin, ADebutSoir};
  };
  auto plager = [&](uint32_t ADebut, uint32_t AFin, TypePlageViolation APlage, uint32_t AFinMatin,
                    uint32_t ADebutSoir) {
    // A range still held back is set first, so that this newer one is the one that stands.
    poserEnAttente();
    PlagerViolation(ADebut, AFin, APlage, AFinMatin, ADebutSoir);
  };
  for (uint32_t d = 0; d < jours; ++d) {
    if (!contexte.JourEstAEvaluer(d)) continue;
    const uint32_t P = d * ppj, Q = P + ppj - 1;
    nbPlages = 0;
    uint64_t semainesApres = 0;  // grouped: the weeks with limits after placing
    int32_t derniereAvant = 0;   // grouped: the last week with a range before the course
    PourChaqueSemaine(ADomaine, [&](int32_t s) {
      const TypeLimitesDemiJournees& avant = contexte.InfosDJ.DJAvant(d, s);
      const std::span<const TypeLimitesDemiJournees> apres = contexte.InfosDJ.DJApres(d, s);
      // Just noted here; DecrementerApresSurSemaines handles all these weeks together once the
      // week loop has ended.
      if (demi && !apres.empty() && groupe) {
        semainesApres |= uint64_t(1) << s;
      } else if (demi && !apres.empty()) {
        // The limits after placing at each start slot. The course's counts
        // there are the day's own when the lunch constraint wrote them (the
        // places of the course are read only for the others).
        uint32_t a = 0, c = 0;
        // When false, the loop over the start slots does not run, yet the blue range below is
        // still notified.
        const bool places = PlacesDuCours(s, a, c, nullptr);
        bool occupeesLues = false;
        const std::span<const TypeDJEmpietees> empietees = contexte.InfosDJ.DJEmpietees(d, s);
        const bool trouAvant = avant.FinMatin < avant.DebutSoir;
        AValeursPlaces.ViderPlacesJusteNotifiees();
        // Grouped, the ranges are kept back as the weeks' are, and the
        // ordinary decrement reads the courses in the way only when it
        // crosses.
        auto plagerPlace = [&](uint32_t ADebut, uint32_t AFin, TypePlageViolation APlage,
                               uint32_t AFinMatin, uint32_t ADebutSoir) {
          if (regrouper)
            differer(ADebut, AFin, APlage, AFinMatin, ADebutSoir);
          else
            plager(ADebut, AFin, APlage, AFinMatin, ADebutSoir);
        };
        auto decrementer = [&](TypeMarge AMarge, uint32_t p, int32_t v, TypeDiagnostic ACause,
                               const TCumulParPlace* AGenants) {
          if (regrouper)
            ValeursIntermediairesNumero(AMarge)->DecrementerValPlaceCumul(
                s, p, v, ACause, AGenre, AGenants, FMatiere2, FMatiere1);
          else
            DecrementerPlace(AValeursPlaces, AMarge, s, p, v, ACause, AGenre,
                             AGenants ? AGenants->GetGenants(p, s) : TGenants());
        };
        for (uint32_t j = 0; places && j + duree <= ppj && j < apres.size(); ++j) {
          const uint32_t p = P + j;
          // The end of the morning is cut to the day's length so that the range P to P + F - 1
          // stays inside the day.
          const uint32_t F = std::min(apres[j].FinMatin, ppj), S = apres[j].DebutSoir;
          if (j < empietees.size()) {
            compte = empietees[j];
          } else {
            // The occupied places are read at most once per week, and only when a slot has no
            // recorded counts.
            if (!occupeesLues) PlacesDuCours(s, a, c, &occupees);
            occupeesLues = true;
            CompteCoursALaPlace(contexte, dp, d, s, j, a, c, occupees, blocs, compte);
          }
          // Only whether the count is zero matters here: its size was already taken off the margin
          // in InitialiserSeuils. A course without morning places at this slot cannot break the
          // morning limit.
          if (FMatinActif && compte.NbPlacesMatin != 0 && F != 0) {
            int32_t v = cMatin.GetValeur(s, p);
            // Placing the course has pushed the end of the morning later, so cousins between the
            // half-days now count as morning. With 3 morning and 2 in-between places the decrement
            // becomes 5.
            if (F > avant.FinMatin) v = IncrementSature(v, cJoker.GetValeur(s, p));
            // There was a gap between the half-days and placing the course closes it, so the lunch
            // part of afternoon cousins joins the morning.
            if (S < F && trouAvant) v = IncrementSature(v, cJokerSoir.GetValeur(s, p));
            if (v != 0) {
              // The range goes before the decrement, which may need it for the violation it
              // raises.
              plagerPlace(P, P + F - 1, pvMatin, F, S);
              decrementer(maMatin, p, v, ADiagMatin, &cMatin);
            }
          }
          // The mirror of the morning case: an afternoon that now starts earlier takes in the
          // in-between places, and a closed gap adds the lunch part of morning cousins.
          if (FSoirActif && compte.NbPlacesSoir != 0 && P + S <= Q) {
            int32_t v = cSoir.GetValeur(s, p);
            if (S < avant.DebutSoir) v = IncrementSature(v, cJoker.GetValeur(s, p));
            if (S < F && trouAvant) v = IncrementSature(v, cJokerMatin.GetValeur(s, p));
            if (v != 0) {
              plagerPlace(P + S, Q, pvSoir, F, S);
              decrementer(maSoir, p, v, ADiagSoir, &cSoir);
            }
          }
          if (FMatinActif && FSoirActif && F < S && compte.NbPlacesJoker != 0) {
            // The in-between places are doubled, and 1 is taken back when there are any: 2
            // morning, 1 afternoon and 1 in-between place give 2 + 1 + 2 - 1 = 4. The additions
            // saturate, so large counts do not wrap.
            const int32_t j2 = IncrementSature(cJoker.GetValeur(s, p), cJoker.GetValeur(s, p));
            int32_t v =
                IncrementSature(IncrementSature(cMatin.GetValeur(s, p), cSoir.GetValeur(s, p)), j2);
            if (j2 > 1) v = IncrementSature(v, -1);
            if (v != 0) {
              plagerPlace(P, Q, pvMatinOuSoir, F, S);
              decrementer(maMatinOuSoir, p, v, ADiagMatinOuSoir, nullptr);
            }
          }
        }
        poserEnAttente();
        if (diagnostics)
          AValeursPlaces.NotifierPlageBleue(TypeDomaine::DepuisValeur(uint64_t(1) << s), P, Q,
                                            duree, ADiagJournee, AGenre);
      } else if (demi) {
        // The limits before the course: one range per half-day.
        if (regrouper) {
          // An empty morning is skipped, since P + FinMatin - 1 would fall before the day.
          if (FMatinActif && avant.FinMatin != 0) {
            differer(P, std::min(P + avant.FinMatin - 1, Q), pvMatin, avant.FinMatin,
                     avant.DebutSoir);
            derniereAvant = s;
          }
          if (FSoirActif && P + avant.DebutSoir <= Q) {
            differer(P + avant.DebutSoir, Q, pvSoir, avant.FinMatin, avant.DebutSoir);
            derniereAvant = s;
          }
          size_t k = 0;
          // Looks for a group with the same two limits. Weeks that share them are then decremented
          // in a single walk after the loop.
          while (k < nbPlages &&
                 (plages[k].FinMatin != avant.FinMatin || plages[k].DebutSoir != avant.DebutSoir))
            ++k;
          if (k == nbPlages && k < plages.size())
            plages[nbPlages++] = {avant.FinMatin, avant.DebutSoir, {}};
          if (k < nbPlages) {
            plages[k].Semaines.AjouterSemaine(s);
          } else {
            const TypeDomaine une = TypeDomaine::DepuisValeur(uint64_t(1) << s);
            // The range held back is set before this immediate decrement, which could otherwise
            // read an older one.
            poserEnAttente();
            DecrementerPlagesAvant(une, P, Q, avant.FinMatin, avant.DebutSoir, duree, masque,
                                   cMatin, cSoir, ADiagMatin, ADiagSoir, AGenre);
          }
        } else if (FMatinActif && avant.FinMatin != 0) {
          const uint32_t fin = std::min(P + avant.FinMatin - 1, Q);
          plager(P, fin, pvMatin, avant.FinMatin, avant.DebutSoir);
          ValeursIntermediairesNumero(maMatin)->DecrementerVal(s, P, fin, duree, masque, cMatin,
                                                               nullptr, ADiagMatin, AGenre, true,
                                                               FMatiere2, FMatiere1);
        }
        if (!regrouper && FSoirActif && P + avant.DebutSoir <= Q) {
          plager(P + avant.DebutSoir, Q, pvSoir, avant.FinMatin, avant.DebutSoir);
          ValeursIntermediairesNumero(maSoir)->DecrementerVal(s, P + avant.DebutSoir, Q, duree,
                                                              masque, cSoir, nullptr, ADiagSoir,
                                                              AGenre, true, FMatiere2, FMatiere1);
        }
      }
      // The day: a day range has no lunch window.
      if (FJourneeActive) {
        if (regrouper)
          differer(P, Q, pvJournee, 0xFFFFFFFF, 0xFFFFFFFF);
        else
          plager(P, Q, pvJournee, 0xFFFFFFFF, 0xFFFFFFFF);
        if (!regrouper)
          viJournee->DecrementerVal(s, P, Q, duree, masque, cJournee, nullptr, ADiagJournee, AGenre,
                                    true, FMatiere2, FMatiere1);
      }
    });
    // Comes after the week loop, when derniereAvant is final, because the callee compares its own
    // weeks with it to tell whose range is the last.
    if (semainesApres) {
      TPlageApres r;
      const int32_t derniere = DecrementerApresSurSemaines(
          AValeursPlaces, d, semainesApres, cMatin, cSoir, cJoker, cJokerMatin, cJokerSoir, dp,
          ADiagMatin, ADiagSoir, ADiagMatinOuSoir, derniereAvant, r);
      // The range the last week's walk would have left, when it comes
      // after every other and no day range follows it.
      if (derniere != 0 && !FJourneeActive)
        differer(r.Debut, r.Fin, r.Plage, r.FinMatin, r.DebutSoir);
    }
    // Nothing may stay held back past this point: the grouped decrements below rely on the range
    // being set.
    poserEnAttente();
    if (!regrouper) continue;
    for (size_t k = 0; k < nbPlages; ++k)
      DecrementerPlagesAvant(plages[k].Semaines, P, Q, plages[k].FinMatin, plages[k].DebutSoir,
                             duree, masque, cMatin, cSoir, ADiagMatin, ADiagSoir, AGenre);
    // The day's range does not depend on the half-day limits, so one call covers all the weeks of
    // ADomaine.
    if (viJournee)
      viJournee->DecrementerValSurDomaine(ADomaine, P, Q, duree, masque, cJournee, ADiagJournee,
                                          AGenre, FMatiere2, FMatiere1);
  }
}

// Does the work of the per-slot branch of AppliquerCumuls with the loops turned round: start slots
// outside, weeks inside, so the weeks of a slot are decremented together. The rules for the three
// margins are the same in both places and must be changed together. Returns the last week that
// would have set a range, or 0 for none.
int32_t TContrainteCumulDemiJournee::DecrementerApresSurSemaines(
    TValeursPlaces& AValeursPlaces, uint32_t AJour, uint64_t ASemaines,
    const TCumulParPlace& AMatin, const TCumulParPlace& ASoir, const TCumulParPlace& AJoker,
    const TCumulParPlace& AJokerMatin, const TCumulParPlace& AJokerSoir,
    const TypeInfosDemiPension& ADP, TypeDiagnostic ADiagMatin, TypeDiagnostic ADiagSoir,
    TypeDiagnostic ADiagMatinOuSoir, int32_t ADerniereAvant, TPlageApres& ADernierePlage) {
  TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t ppj = contexte.InfoBase.PlacesParJour, duree = contexte.CoursAEvaluer.Duree;
  const uint32_t P = AJour * ppj, Q = P + ppj - 1;
  TValeursIntermediaires* viMatin = FMatinActif ? ValeursIntermediairesNumero(maMatin) : nullptr;
  TValeursIntermediaires* viSoir = FSoirActif ? ValeursIntermediairesNumero(maSoir) : nullptr;
  TValeursIntermediaires* viMatinOuSoir =
      FMatinActif && FSoirActif ? ValeursIntermediairesNumero(maMatinOuSoir) : nullptr;
  // Each week's walk empties the just-forbidden tables first, and a week
  // reaches a start once per margin: emptied once, they hold this walk's
  // forbids of other weeks, which no check of a week reads.
  AValeursPlaces.ViderPlacesJusteNotifiees();
  uint64_t semaines = 0;
  uint32_t longueur = 0;
  // Visits the set bits from the lowest: m &= m - 1 clears the one just handled, so binary 10100
  // gives weeks 2 and 4.
  for (uint64_t m = ASemaines; m; m &= m - 1) {
    const int32_t s = std::countr_zero(m);
    TSemaineApres& x = FSemainesApres[size_t(s)];
    x.Avant = contexte.InfosDJ.DJAvant(AJour, s);
    x.Apres = contexte.InfosDJ.DJApres(AJour, s);
    x.Empietees = contexte.InfosDJ.DJEmpietees(AJour, s);
    x.OccupeesLues = false;
    // Means that no margin of this week has been decremented yet. The entries are members reused
    // from day to day, so the mark has to be reset.
    x.Derniere = -1;
    // A week in which the course has no place is left out of semaines and so takes no part below.
    if (!PlacesDuCours(s, x.A, x.C, nullptr)) continue;
    semaines |= uint64_t(1) << s;
    // The weeks' tables may differ in length; the longest bounds the loop and shorter ones are
    // skipped slot by slot.
    longueur = std::max<uint32_t>(longueur, uint32_t(x.Apres.size()));
  }
  // Indexed by week and not cleared between slots: the bits in wMatin, wSoir and wJoker tell which
  // values belong to the current one.
  std::array<int32_t, 53> vMatin{}, vSoir{}, vJoker{};
  TypeDJEmpietees compte;
  for (uint32_t j = 0; j + duree <= ppj && j < longueur; ++j) {
    const uint32_t p = P + j;
    uint64_t wMatin = 0, wSoir = 0, wJoker = 0;
    for (uint64_t m = semaines; m; m &= m - 1) {
      const int32_t s = std::countr_zero(m);
      TSemaineApres& x = FSemainesApres[size_t(s)];
      if (j >= x.Apres.size()) continue;
      const uint64_t bit = uint64_t(1) << s;
      const uint32_t F = std::min(x.Apres[j].FinMatin, ppj), S = x.Apres[j].DebutSoir;
      if (j < x.Empietees.size()) {
        compte = x.Empietees[j];
      } else {
        if (!x.OccupeesLues) PlacesDuCours(s, x.A, x.C, &x.Occupees);
        x.OccupeesLues = true;
        CompteCoursALaPlace(contexte, ADP, AJour, s, j, x.A, x.C, x.Occupees, FBlocs, compte);
      }
      const bool trouAvant = x.Avant.FinMatin < x.Avant.DebutSoir;
      if (FMatinActif && compte.NbPlacesMatin != 0 && F != 0) {
        int32_t v = AMatin.GetValeur(s, p);
        if (F > x.Avant.FinMatin) v = IncrementSature(v, AJoker.GetValeur(s, p));
        if (S < F && trouAvant) v = IncrementSature(v, AJokerSoir.GetValeur(s, p));
        if (v != 0) {
          vMatin[size_t(s)] = v;
          wMatin |= bit;
          // Packs the slot and the margin into one number, with 0 for morning, 1 for afternoon and
          // 2 for combined. Slot 4 in the afternoon is stored as 13, and 13 / 3 = 4 with remainder
          // 1 gives it back. Later slots and margins overwrite earlier ones.
          x.Derniere = int32_t(j * 3);
        }
      }
      if (FSoirActif && compte.NbPlacesSoir != 0 && P + S <= Q) {
        int32_t v = ASoir.GetValeur(s, p);
        if (S < x.Avant.DebutSoir) v = IncrementSature(v, AJoker.GetValeur(s, p));
        if (S < F && trouAvant) v = IncrementSature(v, AJokerMatin.GetValeur(s, p));
        if (v != 0) {
          vSoir[size_t(s)] = v;
          wSoir |= bit;
          x.Derniere = int32_t(j * 3 + 1);
        }
      }
      if (FMatinActif && FSoirActif && F < S && compte.NbPlacesJoker != 0) {
        const int32_t j2 = IncrementSature(AJoker.GetValeur(s, p), AJoker.GetValeur(s, p));
        int32_t v =
            IncrementSature(IncrementSature(AMatin.GetValeur(s, p), ASoir.GetValeur(s, p)), j2);
        if (j2 > 1) v = IncrementSature(v, -1);
        if (v != 0) {
          vJoker[size_t(s)] = v;
          wJoker |= bit;
          x.Derniere = int32_t(j * 3 + 2);
        }
      }
    }
    // A week's three margins in their order: each check reads the forbids
    // of the margins before it at the place.
    if (wMatin)
      viMatin->DecrementerPlaceSurSemaines(p, wMatin, vMatin.data(), ADiagMatin,
                                           AMatin.Genants().Tete(int32_t(p)));
    if (wSoir)
      viSoir->DecrementerPlaceSurSemaines(p, wSoir, vSoir.data(), ADiagSoir,
                                          ASoir.Genants().Tete(int32_t(p)));
    if (wJoker)
      viMatinOuSoir->DecrementerPlaceSurSemaines(p, wJoker, vJoker.data(), ADiagMatinOuSoir,
                                                 nullptr);
  }
  // The last week whose walk set a range, when none before the course
  // comes after it.
  for (uint64_t m = semaines; m; m &= ~(uint64_t(1) << (63 - std::countl_zero(m)))) {
    // Goes through the weeks from the highest down, since the week-by-week walk would have ended
    // on that one.
    const int32_t s = 63 - std::countl_zero(m);
    // A later week without limits after placing has already set its range, and that one must
    // stand.
    if (s < ADerniereAvant) return 0;
    const TSemaineApres& x = FSemainesApres[size_t(s)];
    // This week decremented nothing and so set no range; the next lower one may have.
    if (x.Derniere < 0) continue;
    const uint32_t j = uint32_t(x.Derniere / 3);
    // Uses the limits of the slot that was decremented last, with the same cut as during the walk,
    // so the range is rebuilt as it was there.
    const uint32_t F = std::min(x.Apres[j].FinMatin, ppj), S = x.Apres[j].DebutSoir;
    switch (x.Derniere % 3) {
      case 0:
        ADernierePlage = {P, P + F - 1, pvMatin, F, S};
        break;
      case 1:
        ADernierePlage = {P + S, Q, pvSoir, F, S};
        break;
      default:
        ADernierePlage = {P, Q, pvMatinOuSoir, F, S};
        break;
    }
    return s;
  }
  return 0;
}

void TContrainteCumulDemiJournee::DecrementerPlagesAvant(
    const TypeDomaine& ASemaines, uint32_t P, uint32_t Q, uint32_t AFinMatin, uint32_t ADebutSoir,
    uint32_t ADuree, const TMasqueCours* AMasque, const TCumulParPlace& AMatin,
    const TCumulParPlace& ASoir, TypeDiagnostic ADiagMatin, TypeDiagnostic ADiagSoir,
    TypeGenreDiagnostic AGenre) {
  // The bounds and conditions match the ranges AppliquerCumuls deferred for these weeks. No range
  // is set here; the caller has done that already.
  if (FMatinActif && AFinMatin != 0)
    ValeursIntermediairesNumero(maMatin)->DecrementerValSurDomaine(
        ASemaines, P, std::min(P + AFinMatin - 1, Q), ADuree, AMasque, AMatin, ADiagMatin, AGenre,
        FMatiere2, FMatiere1);
  if (FSoirActif && P + ADebutSoir <= Q)
    ValeursIntermediairesNumero(maSoir)->DecrementerValSurDomaine(ASemaines, P + ADebutSoir, Q,
                                                                  ADuree, AMasque, ASoir, ADiagSoir,
                                                                  AGenre, FMatiere2, FMatiere1);
}

// Adds AValeur to the part of the range that lies within day AJour. The bounds are signed 64-bit,
// because callers compute ones such as P - ppj or P + S that may fall outside the day; the cut
// below then shrinks or empties the range.
void TContrainteCumulDemiJournee::Preferer(TValeursPlaces& AValeursPlaces, int32_t ASemaine,
                                           int64_t ADebut, int64_t AFin, int32_t AValeur,
                                           bool AAvecDuree, uint32_t AJour) const {
  if (AValeur == 0) return;
  const TContexteContraintesCours& contexte = *ContexteCours();
  const int64_t ppj = contexte.InfoBase.PlacesParJour;
  const int64_t P = int64_t(AJour) * ppj;
  const int64_t debut = std::max(ADebut, P), fin = std::min(AFin, P + ppj - 1);
  if (fin < debut) return;
  // With the duration, the range is handed over along with the course's length and mask; without
  // it, each place of the range is raised on its own.
  if (AAvecDuree)
    AValeursPlaces.Incrementer(ASemaine, uint32_t(debut), uint32_t(fin),
                               contexte.CoursAEvaluer.Duree, contexte.Masque(), AValeur, nullptr,
                               DiagAucun, ccdj::KPourRessource);
  else
    for (int64_t p = debut; p <= fin; ++p)
      AValeursPlaces.IncrementerPlace(ASemaine, uint32_t(p), AValeur, DiagAucun,
                                      ccdj::KPourRessource);
}

// --- TContrainteMaxHeureRessource

TContrainteMaxHeureRessource::TContrainteMaxHeureRessource(TBaseXiSco* ABase,
                                                           const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           TContrainte* AContrainteMere,
                                                           bool ACumulerSemainesJumelles)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere,
                                  ACumulerSemainesJumelles) {}

bool TContrainteMaxHeureRessource::AvecTolerance(const TypeOptionsCalculQuinzaines& AOptions,
                                                 TypeGenreRessource AGenre, bool APourSubstitut) {
  // A substitute is held to the exact limits. Otherwise the tolerance applies unless the strict
  // option is set, with one option for teachers and another for any other kind of resource.
  if (APourSubstitut) return false;
  const TypeOptionCalculQuinzaines stricte = AGenre == TypeGenreRessource::Professeur
                                                 ? oqMaxHoraireProfStrictChaqueQuinzaine
                                                 : oqMaxHoraireClasseStrictChaqueQuinzaine;
  return !AOptions.Contient(stricte);
}

bool TContrainteMaxHeureRessource::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
  // Other kinds of resource are turned away before their constraints are requested.
  if (r.Genre != TypeGenreRessource::Professeur && r.Genre != TypeGenreRessource::Classe)
    return false;
  FBaseXiSco->RequetesContraintes()->ContraintesDeRessource(r.Genre, r.Numero, FContraintes);
  return FContraintes.MaxHeuresParJour != 0 || FContraintes.MaxHeuresMatin != 0 ||
         FContraintes.MaxHeuresApresMidi != 0;
}

void TContrainteMaxHeureRessource::Initialiser(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& contexte = *ContexteCours();
  const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
  // Read again for the current resource, so that the thresholds do not depend on what an earlier
  // Applicable call left in FContraintes.
  FBaseXiSco->RequetesContraintes()->ContraintesDeRessource(r.Genre, r.Numero, FContraintes);
  const bool tolerance =
      AvecTolerance(FBaseXiSco->ParametresCalculateur()->GetOptionsCalculQuinzaines(), r.Genre,
                    contexte.PourSubstitut);
  // The daily limit comes last, after the domain. A limit of 0 switches its zone off in
  // InitialiserSeuils.
  InitialiserSeuils(int32_t(FContraintes.MaxHeuresMatin), int32_t(FContraintes.MaxHeuresApresMidi),
                    tolerance, ADomaine, int32_t(FContraintes.MaxHeuresParJour));
}

bool TContrainteMaxHeureRessource::CousinDeLaRessource(const TypeDomaine& ADomaine) const {
  const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
  const uint32_t cousin = FBaseXiSco->XiCours()->Courant()->NumeroArticleCourant();
  // The relation the cousin was reached by answers without a search when
  // it is one of those the search looks for.
  const TypeRelationCoursRessource& courante = RelationCourante();
  // This shortcut can only say yes. If the current relation does not match, another relation of
  // the same cousin still may, hence the search after it.
  if (cousin != 0 && courante.NumeroCours == cousin && courante.GenreRessource == r.Genre &&
      courante.NumeroRessource == r.Numero && !courante.DomaineRelation.EstDisjoint(ADomaine))
    return true;
  return ccdj::CoursDeLaRessource(*FBaseXiSco, r.Genre, r.Numero, cousin, ADomaine);
}

void TContrainteMaxHeureRessource::Partager(TContrainteMaxHeureRessource& ASimple,
                                            TContrainteMaxHeureRessource& AJumelle) {
  // The roles are not interchangeable: the plain instance fills the shared cumuls and the twin one
  // takes them, so the plain pass has to come first.
  assert(!ASimple.FCumulerSemainesJumelles && AJumelle.FCumulerSemainesJumelles &&
         "a plain instance builds for a twin instance");
  // Both instances own the shared object, so it lives until the last of them lets go. A new call
  // replaces what they shared before.
  ASimple.FPartage = AJumelle.FPartage = std::make_shared<TypeCumulsPartages>();
}

void TContrainteMaxHeureRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  // The received cumuls already contain these cousins; adding them again would count them twice.
  if (CumulsJumellesRecus()) return;
  if (CousinDeLaRessource(ADomaine)) CumulerCousin(ADomaine, AValeursPlaces);
}

void TContrainteMaxHeureRessource::Finaliser(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  // The steps are the same for both kinds of instance; just the diagnostics differ, so a refusal
  // tells whether the twin-week total or the single week caused it.
  if (FCumulerSemainesJumelles)
    AppliquerCumuls(AValeursPlaces, ADomaine, ccdj::KPourRessource,
                    DiagMaximumHoraireRessourceMatinOuSoirAB, DiagMaximumHoraireRessourceSoirAB,
                    DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceJourneeAB);
  else
    AppliquerCumuls(AValeursPlaces, ADomaine, ccdj::KPourRessource,
                    DiagMaximumHoraireRessourceMatinOuSoirQ, DiagMaximumHoraireRessourceSoirQ,
                    DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceJourneeQ);
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContraintePoidsPedagogiques

TContraintePoidsPedagogiques::TContraintePoidsPedagogiques(TBaseXiSco* ABase,
                                                           const TypeDiagnostics& ADiagnostics,
                                                           TypeDiagnostic ADiagnosticPourViolation,
                                                           TContrainte* AContrainteMere,
                                                           bool ACumulerSemainesJumelles)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere,
                                  ACumulerSemainesJumelles) {}

bool TContraintePoidsPedagogiques::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCumulDemiJournee::Applicable(ADomaine)) return false;
  const TypeGenreRessource g = ContexteCours()->RessourceAEvaluer.Genre;
  if (g != TypeGenreRessource::Classe && g != TypeGenreRessource::PartieDivision) return false;
  // One positive limit is enough to apply; the limits that are not positive become 0 in
  // Initialiser and switch their zones off.
  const auto* c = FBaseXiSco->ParametresCalculateur();
  return c->GetInfosPoidsLimiteMatin() > 0 || c->GetInfosPoidsLimiteApMidi() > 0 ||
         c->GetInfosPoidsLimiteJournee() > 0;
}

int32_t TContraintePoidsPedagogiques::Poids(uint32_t ACours) const {
  const TContexteContraintesCours& contexte = *ContexteCours();
  TCachePoidsCours* cache = TCachePoidsCours::DeLaBase(*FBaseXiSco);
  // Without an open cache each course weighs 1, and the weights fall back to plain place counts.
  if (!cache || !cache->EstOuvert()) return 1;
  const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
  return cache->GetPoids(r.Genre, r.Numero, ACours,
                         !contexte.AvecOption(oeAvecRessourceARemplacer));
}

int32_t TContraintePoidsPedagogiques::PoidsPlace(int32_t ASemaine, uint32_t APlace) const {
  if (ASemaine < 1 || ASemaine > 52 || APlace >= FDuree) return 0;
  // One row of FDuree weights per week, starting at week 1: with a duration of 4, place 1 of week
  // 3 is entry 2 * 4 + 1 = 9.
  return FMasquePoidsCoursAEvaluer[size_t(ASemaine - 1) * FDuree + APlace];
}

int32_t TContraintePoidsPedagogiques::Somme(int32_t ASemaine, int64_t ADebut, int64_t AFin) const {
  int32_t n = 0;
  // Bounds outside the course are simply cut, so callers may pass a range that starts before it or
  // runs past its end.
  for (int64_t i = std::max<int64_t>(ADebut, 0); i <= AFin && i < int64_t(FDuree); ++i)
    n = IncrementSature(n, PoidsPlace(ASemaine, uint32_t(i)));
  return n;
}

void TContraintePoidsPedagogiques::Initialiser(TValeursPlaces& AValeursPlaces,
                                               const TypeDomaine& ADomaine) {
  // The weight table must be filled before InitialiserSeuils at the end, which reads it to group
  // the weeks and to measure the course.
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& contexte = *ContexteCours();
  FDuree = contexte.CoursAEvaluer.Duree;
  // The capacity stays from one evaluation to the next.
  FMasquePoidsCoursAEvaluer.assign(size_t(52) * FDuree, 0);
  const TMasqueCours* masque = contexte.Masque();
  const bool avecMasque = masque && masque->Duree() > 0;
  // Without a mask the course has one weight for all its places, looked up once here instead of
  // once per place.
  const int32_t poidsCours = avecMasque ? 0 : Poids(contexte.CoursAEvaluer.Numero);
  PourChaqueSemaine(ADomaine, [&](int32_t s) {
    int32_t* w = &FMasquePoidsCoursAEvaluer[size_t(s - 1) * FDuree];
    for (uint32_t j = 0; j < FDuree; ++j) {
      if (!avecMasque) {
        w[j] = poidsCours;
        continue;
      }
      // A place the mask does not hold in this week keeps weight 0, so holes can later be summed
      // over without harm.
      if (int32_t(j) >= masque->Duree() || !masque->GetDomaine(int32_t(j)).Contient(s)) continue;
      const uint32_t k = masque->GetNumeroCoursHebdomadaire(s, int32_t(j));
      // Only a place held by one identified course gets a weight. Numbers from KPlusieursCours up
      // do not name a single course, so the place stays at 0.
      if (k != 0 && k < TMasqueCours::KPlusieursCours) w[j] = Poids(k);
    }
  });
  const int32_t n = int32_t(contexte.InfoBase.PlacesParSequence);
  const auto* c = FBaseXiSco->ParametresCalculateur();
  // The limit is given per sequence and the weights are summed per place, hence the product. With
  // 4 places per sequence and a limit of 6, the threshold is 24; a course of 4 places weighing 3
  // each takes 12 and leaves a margin of 13.
  auto limite = [&](int32_t ALimite) { return ALimite > 0 ? n * ALimite : 0; };
  InitialiserSeuils(limite(c->GetInfosPoidsLimiteMatin()), limite(c->GetInfosPoidsLimiteApMidi()),
                    false, ADomaine, limite(c->GetInfosPoidsLimiteJournee()));
}

void TContraintePoidsPedagogiques::ContributionCoursAEvaluer(int32_t ASemaine,
                                                             const TypeDJEmpietees& ACompte,
                                                             TypeDJEmpietees& AResultat) {
  // The result is cleared before the counts are read, so ACompte and AResultat must not be the
  // same object.
  AResultat = TypeDJEmpietees();
  uint32_t a = 0, c = 0;
  if (!PlacesDuCours(ASemaine, a, c, nullptr)) return;
  auto positif = [](int32_t v) { return uint32_t(std::max(v, 0)); };
  // Morning places are summed forward from the first place and afternoon ones backward from the
  // last, holes included. Over places 0 to 5, with spans of 4 and 2, that is 0 to 3 and 4 to 5.
  // Negative sums become 0.
  if (ACompte.NbPlacesMatin != 0)
    AResultat.NbPlacesMatin =
        positif(Somme(ASemaine, a, int64_t(a) + int64_t(ACompte.NbPlacesMatinPlusTrous) - 1));
  if (ACompte.NbPlacesSoir != 0)
    AResultat.NbPlacesSoir =
        positif(Somme(ASemaine, int64_t(c) - int64_t(ACompte.NbPlacesSoirPlusTrous) + 1, c));
  const uint32_t jour = positif(Somme(ASemaine, a, c));
  if (ACompte.NbPlacesJournee != 0) AResultat.NbPlacesJournee = jour;
  // A course between the half-days brings its whole weight, since it is not divided there.
  if (ACompte.NbPlacesJoker != 0) AResultat.NbPlacesJoker = jour;
}

bool TContraintePoidsPedagogiques::ContributionsSemainesEgales(int32_t ASemaineA,
                                                               int32_t ASemaineB) const {
  // The contribution depends on the weight of each place in the week, so weeks can share margins
  // only if these weights are equal one by one.
  for (uint32_t j = 0; j < FDuree; ++j)
    if (PoidsPlace(ASemaineA, j) != PoidsPlace(ASemaineB, j)) return false;
  return true;
}

void TContraintePoidsPedagogiques::ContributionCousin(TValeursPlaces&, uint32_t, int32_t,
                                                      const TypeLimitesDemiJournees&,
                                                      TypeCompteCousin& ACompte) {
  // Turns places into weight: 2 morning places of a cousin weighing 3 count as 6. A negative
  // weight is taken as 0, as it would become huge once unsigned.
  const uint32_t w = uint32_t(std::max(FPoidsCousin, 0));
  ACompte.Matin *= w;
  ACompte.Soir *= w;
  ACompte.Joker *= w;
  ACompte.Journee *= w;
  ACompte.JokerMatin *= w;
  ACompte.JokerSoir *= w;
}

void TContraintePoidsPedagogiques::Appliquer(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
  const uint32_t cousin = FBaseXiSco->XiCours()->Courant()->NumeroArticleCourant();
  if (!ccdj::CoursDeLaRessource(*FBaseXiSco, r.Genre, r.Numero, cousin, ADomaine)) return;
  // Has to be set before CumulerCousin, which calls ContributionCousin and so reads this weight.
  FPoidsCousin = Poids(cousin);
  CumulerCousin(ADomaine, AValeursPlaces);
}

void TContraintePoidsPedagogiques::Finaliser(TValeursPlaces& AValeursPlaces,
                                             const TypeDomaine& ADomaine) {
  AppliquerCumuls(AValeursPlaces, ADomaine, ccdj::KPourRessource, DiagPoidsPedagogiquesMatinOuSoir,
                  DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatin,
                  DiagPoidsPedagogiquesJournee);
  // The weights are no longer needed once the cumuls have been applied.
  FMasquePoidsCoursAEvaluer.clear();
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

// --- TContrainteMaxHeuresMatiere

TContrainteMaxHeuresMatiere::TContrainteMaxHeuresMatiere(TBaseXiSco* ABase,
                                                         const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         TContrainteCoupleMatieres* AContrainteMere,
                                                         bool ACumulerSemainesJumelles)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere,
                                  ACumulerSemainesJumelles) {}

void TContrainteMaxHeuresMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                              const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& contexte = *ContexteCours();
  FPoidsRegroupement =
      FBaseXiSco->ParametresCalculateur()->GetOptionsCalcul(TypeGenreOption::RegroupementMatiere);
  // Both conditions are needed: no substitute, and no strict option for the subject.
  const bool tolerance =
      !contexte.PourSubstitut &&
      !FBaseXiSco->ParametresCalculateur()->GetOptionsCalculQuinzaines().Contient(
          oqMaxHoraireMatiereStrictChaqueQuinzaine);
  // One half-day limit serves both the morning and the afternoon. Without a pair, both limits are
  // 0 and the constraint stays idle.
  const int32_t demi = FCouple ? FCouple->Seuil(MaxHDemiJournee) : 0;
  const int32_t jour = FCouple ? FCouple->Seuil(MaxHJournee) : 0;
  InitialiserSeuils(demi, demi, tolerance, ADomaine, jour);
}

void TContrainteMaxHeuresMatiere::ContributionCoursAEvaluer(int32_t ASemaine,
                                                            const TypeDJEmpietees& ACompte,
                                                            TypeDJEmpietees& AResultat) {
  if (FCouple)
    FCouple->PlacesCoursAEvaluer(ASemaine, ACompte, 0, AResultat);
  else
    AResultat = ACompte;
}

bool TContrainteMaxHeuresMatiere::ContributionsSemainesEgales(int32_t ASemaineA,
                                                              int32_t ASemaineB) const {
  // Without a pair the contribution is a plain copy that ignores the week, so weeks never differ
  // on its account.
  return !FCouple || FCouple->PlacesCoursAEvaluerEgales(ASemaineA, ASemaineB);
}

void TContrainteMaxHeuresMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  // A cousin that carries neither of the two subjects adds nothing.
  if (!FCouple || (!FCouple->CousinPorte(FMatiere1) && !FCouple->CousinPorte(FMatiere2))) return;
  const TypeDomaine domaine =
      ContexteCours()->DomaineLienStdRcrMemeJour(RelationCourante(), ADomaine);
  if (!domaine.EstVide()) CumulerCousin(domaine, AValeursPlaces);
}

// Leaves the counts as they are and only adds preferences, which pull the course towards the
// cousin's half-day and day.
void TContrainteMaxHeuresMatiere::ContributionCousin(TValeursPlaces& AValeursPlaces, uint32_t AJour,
                                                     int32_t ASemaine,
                                                     const TypeLimitesDemiJournees& ALimites,
                                                     TypeCompteCousin& ACompte) {
  // Preference values for the fortnight instance only.
  if (FCumulerSemainesJumelles || FPoidsRegroupement == 0) return;
  const TypeInfoGrilleCalcul& g = ContexteCours()->InfoBase;
  const int64_t ppj = g.PlacesParJour, w = FPoidsRegroupement;
  const uint32_t jours = std::min<uint32_t>(g.JoursParSemaine, KNombreJoursSemaine);
  const int64_t P = int64_t(AJour) * ppj, Q = P + ppj - 1;
  // Products are formed in 64 bits and brought back into the 32-bit range here, so a large weight
  // saturates instead of wrapping.
  auto valeur = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, -2147483646, 2147483647)); };
  auto jourVoisin = [&](int64_t AValeur, bool AAvecDuree) {
    // The first and last days have just one neighbour; the tests keep the range inside the
    // evaluated week.
    if (AJour > 0)
      Preferer(AValeursPlaces, ASemaine, P - ppj, P - 1, valeur(AValeur), AAvecDuree, AJour - 1);
    if (AJour + 1 < jours)
      Preferer(AValeursPlaces, ASemaine, Q + 1, Q + ppj, valeur(AValeur), AAvecDuree, AJour + 1);
  };
  if (JourneeActive()) {
    Preferer(AValeursPlaces, ASemaine, P, Q, valeur(50 * w), false, AJour);
    jourVoisin(w, true);
  }
  if (MatinActif() || SoirActif()) {
    const int64_t F = ALimites.FinMatin, S = ALimites.DebutSoir;
    if (const int64_t m = ACompte.Matin; m != 0) {
      // The cousin's own half-day gets twice the value of the rest of the day: with a weight of 2
      // and 3 morning places, 48 against 24.
      if (F != 0) Preferer(AValeursPlaces, ASemaine, P, P + F - 1, valeur(8 * w * m), true, AJour);
      Preferer(AValeursPlaces, ASemaine, P + F, Q, valeur(4 * w * m), true, AJour);
    }
    // The afternoon's values are not multiplied by the count, unlike the
    // morning's; kept so.
    if (ACompte.Soir != 0) {
      Preferer(AValeursPlaces, ASemaine, P + S, Q, valeur(8 * w), true, AJour);
      if (S != 0) Preferer(AValeursPlaces, ASemaine, P, P + S - 1, valeur(4 * w), true, AJour);
    }
    if (ACompte.Joker != 0) Preferer(AValeursPlaces, ASemaine, P, Q, valeur(8 * w), true, AJour);
    // Here the day's count is used whether or not the daily limit is active, so a longer cousin
    // pulls harder on the neighbouring days.
    jourVoisin(w * int64_t(ACompte.Journee), false);
  }
}

void TContrainteMaxHeuresMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  if (FCumulerSemainesJumelles)
    AppliquerCumuls(AValeursPlaces, ADomaine, ccdj::KPourRessource,
                    DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereSoirAB,
                    DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereJourneeAB);
  else
    AppliquerCumuls(AValeursPlaces, ADomaine, ccdj::KPourRessource,
                    DiagMaximumHoraireMatiereMatinOuSoirQ, DiagMaximumHoraireMatiereSoirQ,
                    DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereJourneeQ);
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteMaxHeuresMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                  uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin,
                                                  uint32_t ADebutSoir) {
  TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                               ADebutSoir);
  // The base call comes first, and the number of the constraint is then added to what identifies
  // the violation. A pair has one number for the daily limit and one for the half-day limit, and
  // the range tells which applies.
  if (!FCouple) return;
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
      FCouple->NumeroContrainte(APlage == pvJournee ? MaxHJournee : MaxHDemiJournee);
}

// --- TContrainteIncompatibiliteMatiere

TContrainteIncompatibiliteMatiere::TContrainteIncompatibiliteMatiere(
    TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainteCoupleMatieres* AContrainteMere, bool ACumulerSemainesJumelles)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere,
                                  ACumulerSemainesJumelles) {}

void TContrainteIncompatibiliteMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  FPoidsRegroupement =
      FBaseXiSco->ParametresCalculateur()->GetOptionsCalcul(TypeGenreOption::RegroupementMatiere);
  // Reset for each pass; Appliquer sets them again for every cousin it handles.
  FMat1DansCousin = FMat2DansCousin = false;
  // Incompatibility is treated as a limit of 1 with contributions flattened to 0 or 1. If the
  // course has the subjects, its margin is 1 - 1 + 1 = 1 and a single cousin brings it to 0,
  // however long either of them lasts.
  const int32_t demi = FCouple && FCouple->NumeroContrainte(MemeDemiJournee) != 0 ? 1 : 0;
  const int32_t jour = FCouple && FCouple->NumeroContrainte(MemeJournee) != 0 ? 1 : 0;
  InitialiserSeuils(demi, demi, false, ADomaine, jour);
}

void TContrainteIncompatibiliteMatiere::ContributionCoursAEvaluer(int32_t ASemaine,
                                                                  const TypeDJEmpietees& ACompte,
                                                                  TypeDJEmpietees& AResultat) {
  if (FCouple)
    FCouple->PlacesCoursAEvaluer(ASemaine, ACompte, 0, AResultat);
  else
    AResultat = ACompte;
  // Any presence counts as 1: with a threshold of 1, a course of several places would otherwise
  // exceed it on its own.
  for (uint32_t* n :
       {&AResultat.NbPlacesMatinPlusTrous, &AResultat.NbPlacesMatin, &AResultat.NbPlacesJokerMatin,
        &AResultat.NbPlacesJoker, &AResultat.NbPlacesJokerSoir, &AResultat.NbPlacesSoirPlusTrous,
        &AResultat.NbPlacesSoir, &AResultat.NbPlacesJourneePlusTrous, &AResultat.NbPlacesJournee})
    if (*n != 0) *n = 1;
}

bool TContrainteIncompatibiliteMatiere::ContributionsSemainesEgales(int32_t ASemaineA,
                                                                    int32_t ASemaineB) const {
  return !FCouple || FCouple->PlacesCoursAEvaluerEgales(ASemaineA, ASemaineB);
}

void TContrainteIncompatibiliteMatiere::Appliquer(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  if (!FCouple) return;
  // Both flags must be set before CumulerCousin, because ContributionCousin tests them week by
  // week.
  FMat1DansCousin = FCouple->CousinPorte(FMatiere1);
  FMat2DansCousin = FCouple->CousinPorte(FMatiere2);
  if (!FMat1DansCousin && !FMat2DansCousin) return;
  TContexteContraintesCours& contexte = *ContexteCours();
  // Weeks outside DomaineAvecMatiere are removed first, so that they do not reach the cumuls.
  const TypeDomaine domaine = contexte.DomaineLienStdRcrMemeJour(
      RelationCourante(), ADomaine * FCouple->DomaineAvecMatiere());
  if (!domaine.EstVide()) CumulerCousin(domaine, AValeursPlaces);
  // A cousin met first in a best-place evaluation takes one day of sugar.
  const uint32_t cousin = FBaseXiSco->XiCours()->Courant()->NumeroArticleCourant();
  // The first test keeps the counter from going below zero, and it also spares the later calls
  // once no day is left to take.
  if (AValeursPlaces.NombreJoursASucrer > 0 && contexte.AvecOption(oeAvecMeilleurePlace) &&
      FCouple->Mere().PremierTraitementCoursIncompatible(cousin) && !domaine.EstVide())
    --AValeursPlaces.NombreJoursASucrer;
}

void TContrainteIncompatibiliteMatiere::ContributionCousin(TValeursPlaces& AValeursPlaces,
                                                           uint32_t AJour, int32_t ASemaine,
                                                           const TypeLimitesDemiJournees& ALimites,
                                                           TypeCompteCousin& ACompte) {
  // FCouple is used without a test, because Appliquer returns before CumulerCousin when there is
  // none.
  const TypePresenceMatiere& p = FCouple->Presence(ASemaine);
  // The two must carry opposite subjects in this very week: the cousin the first and the course
  // the second, or the reverse. Otherwise the counts are cleared and the cousin weighs nothing
  // that week.
  if (!((FMat1DansCousin && p.Mat2) || (FMat2DansCousin && p.Mat1))) {
    ACompte = TypeCompteCousin();
    return;
  }
  const TypeInfoGrilleCalcul& g = ContexteCours()->InfoBase;
  const int64_t ppj = g.PlacesParJour;
  const uint32_t jours = std::min<uint32_t>(g.JoursParSemaine, KNombreJoursSemaine);
  const int64_t P = int64_t(AJour) * ppj, Q = P + ppj - 1;
  if (MatinActif() || SoirActif()) {
    const int64_t F = ALimites.FinMatin, S = ALimites.DebutSoir;
    // The preference goes to the part of the day the cousin does not hold, in proportion to its
    // length: 3 morning places add 12 from the end of the morning on.
    Preferer(AValeursPlaces, ASemaine, P + F, Q, int32_t(4 * ACompte.Matin), true, AJour);
    if (S != 0)
      Preferer(AValeursPlaces, ASemaine, P, P + S - 1, int32_t(4 * ACompte.Soir), true, AJour);
    Preferer(AValeursPlaces, ASemaine, P, Q, int32_t(4 * ACompte.Joker), true, AJour);
  }
  // Halved by integer division, so a weight of 1 gives 0 and Preferer then does nothing.
  const int32_t w = FPoidsRegroupement / 2;
  if (AJour > 0) Preferer(AValeursPlaces, ASemaine, P - ppj, P - 1, w, true, AJour - 1);
  if (AJour + 1 < jours) Preferer(AValeursPlaces, ASemaine, Q + 1, Q + ppj, w, true, AJour + 1);
  // Flattened only after the preferences, which need the real lengths. From here the cousin counts
  // as 1 wherever it is present.
  for (uint32_t* n : {&ACompte.Matin, &ACompte.Soir, &ACompte.Joker, &ACompte.Journee,
                      &ACompte.JokerMatin, &ACompte.JokerSoir})
    if (*n != 0) *n = 1;
}

void TContrainteIncompatibiliteMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                                  const TypeDomaine& ADomaine) {
  // The same diagnostics serve the plain and the twin-week instance.
  AppliquerCumuls(AValeursPlaces, ADomaine, ccdj::KPourRessource,
                  DiagMatieresIncompatiblesMatinOuSoir, DiagMatieresIncompatiblesSoir,
                  DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesJournee);
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteIncompatibiliteMatiere::PlagerViolation(uint32_t ADebutComplicite,
                                                        uint32_t AFinComplicite,
                                                        TypePlageViolation APlage,
                                                        uint32_t AFinMatin, uint32_t ADebutSoir) {
  TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin,
                                               ADebutSoir);
  // As for the hour limits, the number is added after the base call, chosen between the pair's
  // same-day and same-half-day constraints.
  if (!FCouple) return;
  Violable().PreViolation.FIdentite.FNumeroContrainteMatiere =
      FCouple->NumeroContrainte(APlage == pvJournee ? MemeJournee : MemeDemiJournee);
}

}  // namespace tessaron
