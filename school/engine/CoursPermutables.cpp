/*
 * Finds the courses that could trade places with a source course, or move to a given place when
 * there is no source, and records what stands in the way of each. Candidates enter a table through
 * AjouterCoursCandidat, are tried out with actual moves inside transaction scopes, and are read
 * back through the queries at the end. Ordinary courses are judged both ways and dropped when a
 * diagnostic is not tolerated. Substitutes are preselected by TInfosPermutables and stay in the
 * table with their diagnostics. Each build replaces the table, so pointers obtained from the
 * previous one die with it.
 */
#include "school/engine/CoursPermutables.h"

#include <algorithm>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/FabriqueJeuDeContraintes.h"
#include "school/engine/InfosPermutables.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/ValeursPlaces.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/queries/timetable/RequetesCacheOccupation.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace {

using D = TypeDiagnostic;
using P = TypeGenrePeriode;
using S = TypeStatutCours;

// Both ends of each interval are included, so {42, 42} adds ordinal 42 alone.
TypeDiagnostics ParOrdinaux(std::initializer_list<std::pair<int, int>> AIntervalles) {
  TypeDiagnostics r;
  for (const auto& [de, a] : AIntervalles)
    for (int i = de; i <= a; ++i) r.Inclure(D(i));
  return r;
}

const TypeDiagnostics& Occupes() {
  static const TypeDiagnostics L{D::DiagOccupe, D::DiagOccupeVerrouilleDure};
  return L;
}
const TypeDiagnostics& Sites() {
  static const TypeDiagnostics L{
      D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet,
      D::DiagSitesIncompatiblesNbTransitionsJour, D::DiagSitesIncompatiblesNbTransitionsHebdo};
  return L;
}
const TypeDiagnostics& Voeux() {
  static const TypeDiagnostics L{D::DiagVoeuCours, D::DiagVoeuRessource};
  return L;
}

bool SeCoupent(const TypeDiagnostics& A, const TypeDiagnostics& B) {
  return !(A * B).EstVide();
}
// True when nothing is left after removing the tolerated diagnostics, hence also for an empty set.
bool Tolere(const TypeDiagnostics& A) {
  return (A - DiagnosticsToleresPermutation()).EstVide();
}

TypeDomaine Semaines1A52() {
  TypeDomaine d;
  d.AjouterIntervalle(1, 52);
  return d;
}

// Passed to each Deposer of the trials, so that locked courses can be lifted too.
const TypeOptionsDeposeCours KDepose{cAutoriserDeposeVerrouilles};

}  // namespace

// --- Diagnostics for display.

TDiagsPourHintsPermutable::TDiagsPourHintsPermutable(const TDiagnostics* ADiags)
    : TObjetInterfacable(true), FDiags(ADiags ? TDiagnostics::CreateCopie(*ADiags) : nullptr) {}

TDiagsPourHintsPermutable::~TDiagsPourHintsPermutable() = default;

// --- The table.

uint32_t TXiCoursPermutable::Ajouter(const TypeCoursPermutable& AArticle) {
  // A target has at most one article; 0 tells the caller that nothing was added, which is possible
  // because article numbers start at 1.
  if (FParCible.contains(AArticle.NumeroCible)) return 0;
  // The article number is the position plus one. The vector may move its elements when it grows,
  // so a reference obtained from Article must not be kept across this call.
  FArticles.emplace_back(AArticle);
  const uint32_t n = uint32_t(FArticles.size());
  FParCible[AArticle.NumeroCible] = n;
  // Inserting at the upper bound keeps FParPlace sorted by first place, with articles of equal
  // place in the order they were added.
  const auto apres =
      std::upper_bound(FParPlace.begin(), FParPlace.end(), AArticle.PlaceDebut,
                       [&](uint32_t APlace, uint32_t a) { return APlace < Article(a).PlaceDebut; });
  FParPlace.insert(apres, n);
  return n;
}

void TXiCoursPermutable::Supprimer(uint32_t AArticle) {
  // The slot is emptied but stays in the vector, so the numbers of the other articles remain
  // valid. Number 0 makes at() throw, while removing an article twice does nothing.
  std::optional<TypeCoursPermutable>& a = FArticles.at(AArticle - 1);
  if (!a) return;
  FParCible.erase(a->NumeroCible);
  std::erase(FParPlace, AArticle);
  a.reset();
}

uint32_t TXiCoursPermutable::ChercherCible(uint32_t ANumeroCible) const {
  auto i = FParCible.find(ANumeroCible);
  return i == FParCible.end() ? 0 : i->second;
}

std::vector<uint32_t> TXiCoursPermutable::ParNumeroCible() const {
  std::vector<uint32_t> r;
  r.reserve(FParCible.size());
  for (const auto& [c, a] : FParCible) r.push_back(a);
  return r;
}

// --- Sets and periods.

TypeGenrePeriode PeriodeCombinee(TypeGenrePeriode A, TypeGenrePeriode B) {
  // A course on one fortnight takes the other course's fortnight when both have one; in any other
  // case it keeps its own period. The order of the arguments matters: SemaineAB with a fortnight
  // gives SemaineAB, the fortnight with SemaineAB gives the fortnight.
  return A != P::SemaineAB && B != P::SemaineAB ? B : A;
}

const TypeDiagnostics& DiagnosticsToleresPermutation() {
  // The set is written as ordinals of TypeDiagnostic, so inserting or moving an enumerator
  // silently changes which diagnostics are tolerated.
  static const TypeDiagnostics L =
      ParOrdinaux({{4, 19}, {21, 36}, {42, 42}, {48, 48}, {50, 50}, {54, 54}, {63, 64}});
  return L;
}

const TypeDiagnostics& DiagnosticsAcceptablesPourSubstituts() {
  static const TypeDiagnostics L =
      DiagnosticsToleresPermutation() +
      TypeDiagnostics{D::DiagRepartitionQuinzaine, D::DiagChoixSemaineCours};
  return L;
}

// --- Builder.

TCoursPermutables::TCoursPermutables(TBaseXiSco* ABaseXi, TJeuDeContraintesCours* AJeu)
    : FBaseXi(ABaseXi), FJeu(AJeu) {}

TCoursPermutables::~TCoursPermutables() {
  FermerCoursPermutables();
}

TJeuDeContraintesCours& TCoursPermutables::Jeu() {
  // The set given to the constructor is used when there is one. Otherwise one is created on first
  // need and kept for later builds.
  if (FJeu) return *FJeu;
  if (!FJeuPropre) FJeuPropre = CreerJeuDeContraintesCours(FBaseXi, nullptr, false);
  return *FJeuPropre;
}

// Number 0 means no course throughout, so it is rejected without a look at the table.
bool TCoursPermutables::EstCours(uint32_t ACours) const {
  return ACours != 0 && FBaseXi->XiCours()->ArticleExiste(ACours);
}

// Returns the new article, or 0 when the course is refused. The source may be 0; the tests against
// it and the search for overlaps are then skipped.
uint32_t TCoursPermutables::AjouterCoursCandidat(uint32_t ACours, uint32_t ASource,
                                                 const TypeDomaine& AD) {
  if (!FTable || !EstCours(ACours)) return 0;
  // Taken by value, so that c does not depend on what the table returns when the source is read
  // further down.
  const TypeCours c = FBaseXi->XiCours()->Article(ACours);
  const bool statut =
      c.StatutCours == S::EnseignementNormal || c.StatutCours == S::EnseignementRemplacement ||
      c.StatutCours == S::EnseignementAnnule || c.StatutCours == S::EnseignementPermanence ||
      c.StatutCours == S::EnseignementHistorique;
  // A candidate must be a simple course that is not a child of the source, can take place in a
  // week of AD and already has a place. The last test makes it harmless to offer the same course
  // again.
  if (!statut || (ASource != 0 && c.NumeroCoursPere == ASource) ||
      c.Parente != TypeParenteCours::CoursSimple || c.DomainePotentiel.EstDisjoint(AD) ||
      (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose) ||
      FTable->ChercherCible(ACours) != 0)
    return 0;
  bool superpose = false;
  if (EstCours(ASource)) {
    const TypeCours& s = FBaseXi->XiCours()->Article(ASource);
    // Past this bound neither test below can hold, since each needs X to start before C's place
    // plus one of the two durations.
    const uint32_t fin = c.Place + std::max(s.Duree, c.Duree);
    for (const uint32_t a : FTable->ParPlaceDebut()) {
      TypeCoursPermutable& x = FTable->Article(a);
      // The two tests are not symmetric. With a source of 2 places, C at 10 lasting 1 and X at 11
      // to 12, the source moved to 10 would cover 11 and meet X, so C is marked; moved to 11 it
      // would cover 11 and 12 and miss C, so X is not. Periods matter as well: a source on a
      // fortnight takes that of the course it replaces, and is compared with the other candidate
      // on that one.
      if (x.PlaceDebut >= fin) continue;
      // The source moved to C's place would meet X.
      if (c.Place <= x.PlaceFin && c.Place + s.Duree - 1 >= x.PlaceDebut &&
          (s.Periode == P::SemaineAB || x.PeriodeCible == P::SemaineAB ||
           PeriodeCombinee(s.Periode, c.Periode) == x.PeriodeCible))
        superpose = true;
      // The source moved to X's place would meet C.
      if (x.PlaceDebut <= c.Place + c.Duree - 1 && c.Place <= x.PlaceDebut + s.Duree - 1 &&
          (s.Periode == P::SemaineAB || c.Periode == P::SemaineAB ||
           PeriodeCombinee(s.Periode, x.PeriodeCible) == c.Periode))
        x.Superpose = true;
    }
  }
  TypeCoursPermutable n;
  n.NumeroCible = ACours;
  n.PlaceDebut = c.Place;
  n.PlaceFin = c.Place + c.Duree - 1;
  n.PeriodeCible = c.Periode;
  n.Superpose = superpose;
  // Added after the loop, so the course is never compared with itself. A mark stays even if the
  // candidate that caused it is removed later.
  return FTable->Ajouter(n);
}

void TCoursPermutables::ConstruireCoursPermutables(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
    uint32_t ANumeroCoursSource, TypeGenrePeriode APeriodeTest, uint32_t AEmplacement,
    const TypeDomaine& ADomainePermutation) {
  FTable = std::make_unique<TXiCoursPermutable>();
  const uint32_t source = EstCours(ANumeroCoursSource) ? ANumeroCoursSource : 0;
  TypeGenrePeriode periode = APeriodeTest;
  TypeDomaine d = ADomainePermutation;
  // An existing source imposes its own period in place of APeriodeTest, and narrows the weeks to
  // those the query returns for it within the requested domain.
  if (source) {
    periode = FBaseXi->XiCours()->Article(source).Periode;
    FBaseXi->RequetesCours()->DomaineOuvertCoursNumero(source, ADomainePermutation, false, false,
                                                       d);
  }
  TypeListeGenreRessourceEtNumero ressources;
  const bool salle = AGenreRessource == TypeGenreRessource::Salle;
  FBaseXi->RequetesRessource()->RessourcesLiees(TypeDateEffet::MakeAnnuel(), AGenreRessource,
                                                ANumeroRessource, !salle, !salle, false, false,
                                                ressources);
  TypeEnsembleCardinal cours;
  for (const TypeGenreRessourceEtNumero& r : ressources.Items()) {
    if (r.Genre == TypeGenreRessource::Groupe) continue;
    FBaseXi->XiRelationCoursRessource()->EnsembleCoursDeRessource(
        r.Genre, r.Numero, false, TypeParentesCours{}, d, TypeStatutsCours{S::EnseignementNormal},
        cours);
    // A course reached through several linked resources is offered several times and added once.
    for (const uint32_t c : cours.Items()) AjouterCoursCandidat(c, source, d);
  }
  EvaluerPermutations(ADateEffet, source, d, salle, ADomainePermutation, AEmplacement, periode);
}

// The first pass needs the source still in place, the second needs it lifted, so their order
// cannot be exchanged. Without a source only the second pass runs: each candidate is judged at
// AEmplacement and DiagnoOrigine keeps its initial value.
void TCoursPermutables::EvaluerPermutations(const TypeDateEffet& ADateEffet, uint32_t ASource,
                                            const TypeDomaine& ADomaineSource, bool AAvecSalle,
                                            const TypeDomaine& AFiltre, uint32_t AEmplacement,
                                            TypeGenrePeriode APeriodeTest) {
  TPorteeTransaction transaction(FBaseXi, 1);
  TypeInfoGrilleCalcul grille;
  FBaseXi->ParametresGrille()->GetInfoGrilleCalcul(grille);
  TValeursPlaces vp(grille);
  TDiagnostics store(FBaseXi, AFiltre);
  IPtr<IServiceCours> service = ServiceRequis<IServiceCours>(FBaseXi);
  const TypeDomaine annee = Semaines1A52();
  uint32_t place = AEmplacement;
  uint32_t sansSalle = 0;
  if (ASource) {
    // One evaluation of the source fills the store for all places; the loop then reads it at the
    // first place of each candidate.
    Jeu().AppliquerContraintesCoursPermutables(ADateEffet, ASource, ADomaineSource, &store,
                                               TypeDiagnostics{}, vp, this);
    bool copieSansSalle = false;
    for (const uint32_t a : FTable->ParPlaceDebut()) {
      TypeCoursPermutable& x = FTable->Article(a);
      if (x.Superpose) {
        FTable->Supprimer(a);
        continue;
      }
      // The source is read on the candidate's fortnight when both have one. The second pass swaps
      // the arguments and reads the candidate on the source's.
      x.DiagnoOrigine = DiagnosticsPermutation(ASource, &store, AAvecSalle, x.PlaceDebut,
                                               PeriodeCombinee(APeriodeTest, x.PeriodeCible));
      // The hints take a copy because the same store is filled again for each candidate in the
      // second pass.
      x.IDiagsPourHintsOrigine = Nouveau<TDiagsPourHintsPermutable>(&store);
      // Removal empties the article behind x, so x must not be read after it; the else keeps the
      // room test on articles that are still there.
      if (!Tolere(x.DiagnoOrigine))
        FTable->Supprimer(a);
      else if (x.DiagnoOrigine.Contient(D::DiagProblemeSurSalle))
        copieSansSalle = true;
    }
    // Read before the source is lifted, because this is where the candidates will be tried.
    place = FBaseXi->XiCours()->PlaceReelleDuCours(ASource);
    const uint32_t liste[1] = {ASource};
    service->Deposer(TypeDateEffet::MakeAnnuel(), liste, annee, KDepose);
    if (copieSansSalle) {
      // One copy of the source serves all candidates for which it has a room problem. It is
      // entered in the occupation cache so that the trials take it into account. If no copy is
      // made, sansSalle stays 0 and the trials fall back on the source itself.
      sansSalle = service->DupliquerUnique(ASource, ADomaineSource, true,
                                           int32_t(FBaseXi->XiCours()->Article(ASource).Duree));
      if (sansSalle) FBaseXi->RequetesCacheOccupation()->AjouterCours(sansSalle, ADomaineSource);
    }
  }
  const uint32_t duree = ASource ? FBaseXi->XiCours()->Article(ASource).Duree : 0;
  for (const uint32_t a : FTable->ParPlaceDebut()) {
    TypeCoursPermutable& x = FTable->Article(a);
    if (!EstCours(x.NumeroCible)) {
      FTable->Supprimer(a);
      continue;
    }
    {
      // Each candidate gets its own scope, so one trial is not built on top of another. Inside it
      // the candidate is lifted first, then the source or its copy takes the freed place, and only
      // then is the candidate evaluated.
      TPorteeTransaction essai(FBaseXi, 1);
      const uint32_t cible[1] = {x.NumeroCible};
      service->Deposer(TypeDateEffet::MakeAnnuel(), cible, annee, KDepose);
      const uint32_t deplace =
          sansSalle != 0 && x.DiagnoOrigine.Contient(D::DiagProblemeSurSalle) ? sansSalle : ASource;
      if (deplace) {
        service->Placer(
            TypeDateEffet::MakeAnnuel(), deplace, x.PlaceDebut,
            PeriodeCombinee(APeriodeTest, FBaseXi->XiCours()->Article(x.NumeroCible).Periode),
            duree, annee, TypeOptionsPlacementCours{});
      }
      TypeDomaine semaines;
      FBaseXi->RequetesCours()->DomaineOuvertCoursNumero(x.NumeroCible, AFiltre, false, false,
                                                         semaines);
      Jeu().AppliquerContraintesCoursNumero(ADateEffet, x.NumeroCible, semaines,
                                            meEvaluerCoursPlacesPossibles, &store, nullptr,
                                            TypeDiagnostics{}, vp, TypeModeAuto::cModeManuel);
      // The moved course is lifted again before the scope closes, which leaves it without a place
      // for the next trial.
      if (deplace) {
        const uint32_t liste[1] = {deplace};
        service->Deposer(TypeDateEffet::MakeAnnuel(), liste, annee, KDepose);
      }
    }
    // The trial is over, but its result is still in the store, which the next turn of the loop
    // will overwrite.
    x.DiagnoCible = DiagnosticsPermutation(x.NumeroCible, &store, AAvecSalle, place,
                                           PeriodeCombinee(x.PeriodeCible, APeriodeTest));
    x.IDiagsPourHintsCible = Nouveau<TDiagsPourHintsPermutable>(&store);
    if (!Tolere(x.DiagnoCible)) FTable->Supprimer(a);
  }
}

TypeDiagnostics TCoursPermutables::DiagnosticsPermutation(uint32_t ACours,
                                                          const TDiagnostics* AStore,
                                                          bool AAvecSalle, uint32_t APlace,
                                                          TypeGenrePeriode APeriode) const {
  // Without a store, for an unknown course or for a place beyond the grid, the answer is an empty
  // set.
  if (!AStore || !EstCours(ACours) || APlace >= AStore->NombrePlaces()) return {};
  const TypeDomaine semaines = DomaineDeLaPeriode(*FBaseXi, APeriode);
  TypeDiagnostics r;
  if (AAvecSalle) {
    r = AStore->GetDiagnostics(semaines, APlace, TDiagnostics::KEntreeCours);
  } else {
    // With AAvecSalle false, a busy room does not count as an occupied resource: the room
    // diagnostics collapse into the single DiagProblemeSurSalle, which the callers take as a cue
    // to try the move without a room. Diagnostics of the course itself and of its other resources
    // are added afterwards and so keep their detail.
    r = AStore->DiagnosticsCumulRessourcesSalles(semaines, APlace);
    if (SeCoupent(r, Occupes())) r = TypeDiagnostics{D::DiagProblemeSurSalle};
    // Incompatible sites are reduced in the same way, but only for a course that has a site of its
    // own. After the replacement above, r no longer holds a site diagnostic and this test is
    // false.
    if (SeCoupent(r, Sites()) && FBaseXi->XiCours()->Article(ACours).NumeroSite != 0)
      r = TypeDiagnostics{D::DiagProblemeSurSalle};
    r = r + AStore->GetDiagnostics(semaines, APlace, TDiagnostics::KEntreeCoursSeul) +
        AStore->DiagnosticsCumulRessourcesNonSalles(semaines, APlace);
  }
  // Wishes are left out last, so they never cause a candidate to be rejected.
  return r - Voeux();
}

// --- Substitutes.

TCardinalDynArray TCoursPermutables::ConstruireCoursSubstitutsPermutables(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroCoursSource,
    uint32_t AEmplacement, const TypeDomaine& ADomainePermutation) {
  FTable = std::make_unique<TXiCoursPermutable>();
  // One locked week in the requested domain is enough to give up. The table has already been
  // replaced by an empty one, so the queries find nothing.
  if (!ADomainePermutation.EstDisjoint(
          FBaseXi->ParametresConfiguration()->GetDomaineVerrouSemaines()))
    return {};
  TInfosPermutables infos(FBaseXi, ADomainePermutation);
  const uint32_t source = EstCours(ANumeroCoursSource) ? ANumeroCoursSource : 0;
  uint32_t place = AEmplacement;
  TCardinalDynArray candidats;
  if (source) {
    place = FBaseXi->XiCours()->PlaceReelleDuCours(source);
    // With a source, the search takes one accepted set for each direction of the exchange. Without
    // one, it examines the courses of the linked resources against the requested place.
    candidats = infos.ChercherPermutablesCours(source, DiagnosticsAcceptablesPourSubstituts(),
                                               DiagnosticsAcceptablesPourSubstituts());
  } else {
    TypeStatutsCours statuts{S::EnseignementNormal, S::EnseignementRemplacement,
                             S::EnseignementAnnule, S::EnseignementPermanence,
                             S::EnseignementHistorique};
    std::vector<uint32_t> parmi;
    FBaseXi->RequetesCoursDeRessource()->CoursDesRessourcesLiees(
        TypeDateEffet::MakeAnnuel(), AGenreRessource, ANumeroRessource, ADomainePermutation,
        statuts, TypeParentesCours{TypeParenteCours::CoursPere}, false, false, parmi);
    candidats =
        infos.ChercherPermutablesPlace(AEmplacement, parmi, DiagnosticsAcceptablesPourSubstituts());
  }
  for (const uint32_t k : candidats) {
    // A course may be found by the search and still be refused here. It then has no article but
    // remains in the returned list, which is the search result as it stands.
    const uint32_t a = AjouterCoursCandidat(k, source, ADomainePermutation);
    if (a == 0) continue;
    TypeStoresPermutation stores =
        EvaluerPermutationSubstitut(infos, AGenreRessource, k, source, place, ADomainePermutation);
    TypeCoursPermutable& x = FTable->Article(a);
    x.IDiagsPourHintsOrigine = Nouveau<TDiagsPourHintsPermutable>(stores.Source.get());
    x.IDiagsPourHintsCible = Nouveau<TDiagsPourHintsPermutable>(stores.Cible.get());
    // No target store means the move could not be made. The article stays, with empty hints for
    // the target and its diagnostic sets untouched.
    if (!stores.Cible) continue;
    TDiagnostics *ds = nullptr, *dc = nullptr;
    bool sourceSansSalle = false, cibleSansSalle = false;
    infos.GetDiagPermutable(k, ds, dc, sourceSansSalle, cibleSansSalle);
    x.DiagnoOrigine = {};
    if (stores.Source) {
      const uint32_t placeK = FBaseXi->XiCours()->PlaceReelleDuCours(k);
      // Occupation diagnostics are removed for the source only; the target's set below keeps them.
      x.DiagnoOrigine =
          stores.Source->GetDiagnostics(ADomainePermutation, placeK, TDiagnostics::KEntreeCours) -
          TInfosPermutables::DiagnosticsOccupation();
      if (sourceSansSalle) x.DiagnoOrigine.Inclure(D::DiagProblemeSurSalle);
    }
    x.DiagnoCible =
        stores.Cible->GetDiagnostics(ADomainePermutation, place, TDiagnostics::KEntreeCours);
    if (cibleSansSalle) x.DiagnoCible.Inclure(D::DiagProblemeSurSalle);
  }
  return candidats;
}

TCoursPermutables::TypeStoresPermutation TCoursPermutables::EvaluerPermutationSubstitut(
    TInfosPermutables& AInfos, TypeGenreRessource AGenre, uint32_t ACours, uint32_t ASource,
    uint32_t APlace, const TypeDomaine& ADomaine) {
  TDiagnostics *ds = nullptr, *dc = nullptr;
  bool sourceSansSalle = false, cibleSansSalle = false;
  AInfos.GetDiagPermutable(ACours, ds, dc, sourceSansSalle, cibleSansSalle);
  std::unique_ptr<TDiagnostics> store = TDiagnostics::CreateVide(AInfos.Diagnostics());
  const uint32_t placeK = FBaseXi->XiCours()->PlaceReelleDuCours(ACours);
  // Both room lists are drawn up before the exchange, while each course still has its present
  // rooms and place. They are crossed: the candidate's rooms are checked at the source's place,
  // the source's at the candidate's.
  const std::vector<uint32_t> sallesK =
      SallesOccupeesApresPermutation(AInfos, *store, ACours, ASource, APlace);
  const std::vector<uint32_t> sallesS =
      ASource ? SallesOccupeesApresPermutation(AInfos, *store, ASource, ACours, placeK)
              : std::vector<uint32_t>{};
  IPtr<IServiceSubstitut> service = ServiceRequis<IServiceSubstitut>(FBaseXi);
  TypeStoresPermutation r;
  TPorteeTransaction transaction(FBaseXi, 1);
  uint32_t sourceApres = 0, cibleApres = 0;
  // Both branches leave in sourceApres and cibleApres the numbers of the courses to evaluate, with
  // 0 for none. Without a source, the candidate alone is moved to APlace.
  if (ASource) {
    service->PermuterSubstituts(ASource, ACours, sourceSansSalle, cibleSansSalle, ADomaine,
                                sourceApres, cibleApres);
  } else {
    // These two failures mean that this candidate cannot be moved, and become a null target store.
    // Any other exception leaves the method.
    try {
      cibleApres = service->ModifierRessourceSubstitut(
          ACours, AGenre, 0, 0, cibleSansSalle ? 0xFFFFFFFFu : 0, ADomaine, ADomaine, APlace,
          FBaseXi->XiCours()->Article(ACours).Duree, cForcerNon,
          TypeOptionsModifRessourceSubstitut{});
    } catch (const EErreurPoseSubstitut&) {
      cibleApres = 0;
    } catch (const EAmenagementDomaineFerie&) {
      cibleApres = 0;
    }
  }
  // Evaluated while the transaction scope is still open, because the numbers refer to courses as
  // the exchange left them. Without a source, sourceApres is 0 and Source is null.
  r.Source = DiagnosticsApresPermutation(AInfos, *store, sourceApres, sallesS, placeK);
  r.Cible = DiagnosticsApresPermutation(AInfos, *store, cibleApres, sallesK, APlace);
  return r;
}

std::vector<uint32_t> TCoursPermutables::SallesOccupeesApresPermutation(TInfosPermutables& AInfos,
                                                                        TDiagnostics& AStore,
                                                                        uint32_t ACours,
                                                                        uint32_t AAutre,
                                                                        uint32_t APlace) {
  std::vector<uint32_t> r;
  // Nothing to exchange with gives an empty list, which is the case for the candidate's rooms when
  // there is no source.
  if (!EstCours(AAutre)) return r;
  TPorteeTransaction transaction(FBaseXi, 1);
  // The other course is ignored before the evaluation, so a room it alone holds is not reported as
  // occupied: it would be free after the exchange.
  AInfos.IgnorerCours(AAutre);
  AInfos.Evaluer(ACours, AStore);
  if (APlace >= AStore.NombrePlaces()) return r;
  TXiRelationCoursRessource* relations = FBaseXi->XiRelationCoursRessource();
  for (const uint32_t n : relations->ListerRelationsDuCoursDeGenreSurDomaine(
           ACours, TypeGenreRessource::Salle, AInfos.Domaine())) {
    const uint32_t salle = relations->Article(n).NumeroRessource;
    const TypeDiagnostics causes = AStore.DiagnosticsRessourceNumeroDuGenre(
        TypeGenreRessource::Salle, salle, AInfos.Domaine(), APlace);
    // A room linked to the course by several relations is listed once.
    if (SeCoupent(causes, Occupes()) && std::find(r.begin(), r.end(), salle) == r.end())
      r.push_back(salle);
  }
  return r;
}

std::unique_ptr<TDiagnostics> TCoursPermutables::DiagnosticsApresPermutation(
    TInfosPermutables& AInfos, TDiagnostics& AStore, uint32_t ACours,
    const std::vector<uint32_t>& ASalles, uint32_t APlace) {
  if (ACours == 0) return nullptr;
  AInfos.Evaluer(ACours, AStore);
  // AStore is filled again by the next evaluation, so the caller receives a copy of its own.
  std::unique_ptr<TDiagnostics> r = TDiagnostics::CreateCopie(AStore);
  if (APlace < r->NombrePlaces())
    for (const uint32_t s : ASalles)
      r->AjouterPourRessource(TypeGenreRessource::Salle, s, AInfos.Domaine(), APlace, D::DiagOccupe,
                              TypeGenreDiagnostic::DiagnoPourRessource, 0, 0, 0);
  return r;
}

// --- Queries.

const TypeCoursPermutable* TCoursPermutables::Chercher(uint32_t ANumeroCours) const {
  // The pointer returned leads into the table and is valid only until that article is removed,
  // another is added or a new build starts. Null covers both an unknown course and a table not yet
  // built.
  if (!FTable) return nullptr;
  const uint32_t a = FTable->ChercherCible(ANumeroCours);
  return a ? &FTable->Article(a) : nullptr;
}

TCardinalDynArray TCoursPermutables::NumerosCibles() const {
  TCardinalDynArray r;
  if (!FTable) return r;
  // Courses deleted since the build are left out, though their articles remain.
  for (const uint32_t a : FTable->ParNumeroCible())
    if (EstCours(FTable->Article(a).NumeroCible)) r.push_back(FTable->Article(a).NumeroCible);
  return r;
}

bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ANumeroCours) const {
  const TypeCoursPermutable* x = Chercher(ANumeroCours);
  // An article alone is not enough: a candidate marked as overlapping another one is not offered,
  // even though its diagnostics can still be read.
  return x && !x->Superpose;
}

bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ANumeroCours,
                                                 TypeDiagnostics& ADiagCoursSource,
                                                 TypeDiagnostics& ADiagCoursCible) const {
  // Both sets are written in every case, empty for a course without an article, and are filled
  // even when the answer is false because of an overlap.
  const TypeCoursPermutable* x = Chercher(ANumeroCours);
  ADiagCoursSource = x ? x->DiagnoOrigine : TypeDiagnostics{};
  ADiagCoursCible = x ? x->DiagnoCible : TypeDiagnostics{};
  return x && !x->Superpose;
}

bool TCoursPermutables::EstCoursNumeroPermutable(uint32_t ANumeroCours,
                                                 TDiagnostics*& ADiagsCoursSource,
                                                 TDiagnostics*& ADiagsCoursCible) const {
  // The pointers belong to the hint objects held by the article, so the caller must neither delete
  // them nor keep them past the next build. Either may be null, for instance on the source side
  // when there was no source.
  const TypeCoursPermutable* x = Chercher(ANumeroCours);
  ADiagsCoursSource =
      x && x->IDiagsPourHintsOrigine ? x->IDiagsPourHintsOrigine->Diagnostics() : nullptr;
  ADiagsCoursCible =
      x && x->IDiagsPourHintsCible ? x->IDiagsPourHintsCible->Diagnostics() : nullptr;
  return x && !x->Superpose;
}

void TCoursPermutables::GetSansSalle(uint32_t ANumeroCours, bool& ASourceSansSalle,
                                     bool& ACibleSansSalle) const {
  // The marker set while the diagnostics were built tells on which side the exchange would leave a
  // course without its room. Both answers are false for an unknown course.
  const TypeCoursPermutable* x = Chercher(ANumeroCours);
  ASourceSansSalle = x && x->DiagnoOrigine.Contient(D::DiagProblemeSurSalle);
  ACibleSansSalle = x && x->DiagnoCible.Contient(D::DiagProblemeSurSalle);
}

}  // namespace tessaron
