/*
 * Finds swap partners in two steps: the source is evaluated over the week, and a place where a
 * single course stands in its way yields a candidate; each candidate is then evaluated at the
 * source's initial place with the source set aside. A search by place runs only the second step,
 * on the given list. All evaluations share FValPlaces, and most share FDiags, so a result has to
 * be read or copied before the next one. Answers gather in two maps, for candidates that keep
 * their rooms and for those that give them up. When room problems are acceptable, the course
 * search runs again with a roomless copy of the source and merges both passes.
 */
#include "school/engine/InfosPermutables.h"

#include <algorithm>
#include <utility>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "school/engine/PorteursEvaluation.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"

namespace tessaron {

namespace {

using D = TypeDiagnostic;
using S = TypeStatutCours;
using O = TypeObstacleSuperposition;

// An empty A is included in any B, so a place without diagnostics is accepted whatever the
// acceptable set.
bool Inclus(const TypeDiagnostics& A, const TypeDiagnostics& B) {
  return (A - B).EstVide();
}

std::unique_ptr<TDiagnostics> Copie(const TDiagnostics& A) {
  return TDiagnostics::CreateCopie(A);
}

}  // namespace

const TypeDiagnostics& TInfosPermutables::DiagnosticsOccupation() {
  static const TypeDiagnostics LOccupation{D::DiagPicOccupation, D::DiagOccupe,
                                           D::DiagOccupeVerrouilleDure};
  return LOccupation;
}

TInfosPermutables::TInfosPermutables(TBaseXiSco* ABase, const TypeDomaine& ADomaine)
    : FBase(ABase), FDomaine(ADomaine), FDiags(std::make_unique<TDiagnostics>(ABase, ADomaine)) {
  TypeInfoGrilleCalcul LGrille;
  ABase->ParametresGrille()->GetInfoGrilleCalcul(LGrille);
  FValPlaces = std::make_unique<TValeursPlaces>(LGrille);
}

TInfosPermutables::~TInfosPermutables() = default;

void TInfosPermutables::Vider() {
  FDiagsParCours.clear();
  FDiagsParCoursHorsSalle.clear();
  FPbSalleSurInitial.Clear();
}

TCardinalDynArray TInfosPermutables::Resultat() const {
  TypeEnsembleCardinal r;
  for (const auto& [k, v] : FDiagsParCours) r.Add(k);
  for (const auto& [k, v] : FDiagsParCoursHorsSalle) r.Add(k);
  return r.Items();
}

// The two carriers wrap objects owned elsewhere (FValPlaces and AStore) in the form the service
// takes. They are held in local IPtr variables so that the raw pointers passed on stay valid for
// the whole call.
void TInfosPermutables::Evaluer(uint32_t ACours, TDiagnostics& AStore) {
  IPtr<TPorteurValeursPlaces> LValeurs = Nouveau<TPorteurValeursPlaces>(FValPlaces.get());
  IPtr<TPorteurDiagnostics> LDiags = Nouveau<TPorteurDiagnostics>(&AStore);
  const TObjetInterfacable* LPValeurs = LValeurs.get();
  const TObjetInterfacable* LPDiags = LDiags.get();
  const TObjetInterfacable* LAucun = nullptr;
  ServiceRequis<IServiceSubstitut>(FBase)->EvaluerSubstitut(
      ACours, meEvaluerSubstitutPlacesPossibles, LPValeurs, LPDiags, LAucun,
      TypeDiagnosticsInactifs{}, 0, FDomaine, FDomaine);
}

// Judges the course evaluated last, since FValPlaces holds one evaluation at a time. Calling
// Evaluer for another course in between changes the answer.
bool TInfosPermutables::Accepte(uint32_t APlace, const TypeDiagnostics& AAcceptables) const {
  return Inclus(FValPlaces->DiagnosticsALaPlace(APlace, FDomaine), AAcceptables);
}

void TInfosPermutables::IgnorerCours(uint32_t ACours) {
  IPtr<IServiceSubstitut> LService = ServiceRequis<IServiceSubstitut>(FBase);
  uint32_t LCours = ACours;
  const S LStatut = FBase->XiCours()->Article(ACours).StatutCours;
  if (LStatut != S::EnseignementNormal && LStatut != S::EnseignementHistorique) {
    LService->EnleverDomaineSubstitutMemeVerrouille(ACours, FDomaine, 0);
    LCours = FBase->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(ACours);
  }
  // A zero here means a substitute-like course with no normal course behind it: its weeks are
  // already removed and nothing is left to cancel.
  if (LCours != 0)
    LService->AnnulerCours(LCours, FDomaine, cacTemporaire, 0, TypeOptionsAnnulationCours{});
}

void TInfosPermutables::CandidatsALaPlace(uint32_t ACours, uint32_t APlace,
                                          uint32_t AExclusSubstitutsDe,
                                          TCardinalDynArray& AResultat) {
  // Cleared first because the caller reuses one array for all places; the early return below then
  // means "no candidate" and not the list of the previous place.
  AResultat.clear();
  TAnalyseurSuperposition LAnalyseur(FBase, TypeDateEffet::MakeAnnuel(), cAnalyseKivSemaine,
                                     cAnnulationsModeNormal);
  const uint32_t LDuree = FBase->XiCours()->Article(ACours).Duree;
  const TypeObstaclesSuperposition LFlags = LAnalyseur.ChercherGenants(
      ACours, PlaceEtDuree(APlace, LDuree, TypeGenrePeriode::SemaineAB, FDomaine),
      {O::rasGenantsCollectifs});
  // A collective obstacle rules the place out even when simple blockers exist too, since moving
  // one course would not free it.
  if (!LFlags.Contient(O::rasGenantsSimples) || LFlags.Contient(O::rasGenantsCollectifs)) return;
  AResultat = LAnalyseur.GetListeGenantsSimples();
  if (AExclusSubstitutsDe == 0) return;
  const std::vector<uint32_t> LExclus =
      FBase->XiRelationCoursSubstitut()->SubstitutsDuCoursSurDomaine(AExclusSubstitutsDe, FDomaine);
  // In the roomless pass the evaluated course is itself a temporary substitute of
  // AExclusSubstitutsDe, so the substitutes of that course must not come out as its partners.
  std::erase_if(AResultat, [&](uint32_t c) {
    return std::find(LExclus.begin(), LExclus.end(), c) != LExclus.end();
  });
}

TCardinalDynArray TInfosPermutables::ChercherPermutablesCours(
    uint32_t ACours, const TypeDiagnostics& ADiagnosticsAcceptablesSource,
    const TypeDiagnostics& ADiagnosticsAcceptablesCible) {
  const TypeCours& c = FBase->XiCours()->Article(ACours);
  if (c.Parente == TypeParenteCours::CoursPere || c.Etat == TypeEtatCours::EnEchec ||
      c.Etat == TypeEtatCours::APoser || c.StatutCours == S::ConseilDeClasse)
    throw EArgumentInvalide(u"Cours non conforme pour chercher permutables substituts");
  Vider();
  RechercherPermutables(ACours, FBase->XiCours()->PlaceReelleDuCours(ACours), 0,
                        ADiagnosticsAcceptablesSource, ADiagnosticsAcceptablesCible);
  return Resultat();
}

void TInfosPermutables::RechercherPermutables(uint32_t ACours, uint32_t APlaceInitiale,
                                              uint32_t AExclusSubstitutsDe,
                                              const TypeDiagnostics& AAcceptablesSource,
                                              const TypeDiagnostics& AAcceptablesCible) {
  FDiagsParCours.clear();
  FDiagsParCoursHorsSalle.clear();
  FPbSalleSurInitial.Clear();
  Evaluer(ACours);
  // Occupation is accepted on the source side because the candidate still sits at the place; the
  // overlap analysis then tells who occupies it.
  const TypeDiagnostics LAcceptablesSource = DiagnosticsOccupation() + AAcceptablesSource;
  const uint32_t LPlaces = FBase->ParametresGrille()->GetPlacesParSemaine();
  TCardinalDynArray LCandidats;
  for (uint32_t p = 0; p < LPlaces; ++p) {
    if (!Accepte(p, LAcceptablesSource)) continue;
    CandidatsALaPlace(ACours, p, AExclusSubstitutsDe, LCandidats);
    // No blocker means there is nobody to swap with, and two or more cannot be solved by one swap.
    // The real place must match as well: a blocker placed at 11 is refused when p is 10. A
    // candidate is therefore met at its own place only, and enters the map once.
    if (LCandidats.size() != 1 || FBase->XiCours()->PlaceReelleDuCours(LCandidats[0]) != p)
      continue;
    // A copy is needed because evaluating the candidates overwrites FDiags.
    FDiagsParCours[LCandidats[0]] = TypePaireDiags{Copie(*FDiags), nullptr};
  }
  {
    // This scope closes before the roomless pass, so that pass starts with the source back in the
    // base.
    TPorteeTransaction LTransaction(FBase, 1);
    IgnorerCours(ACours);
    TCardinalDynArray LCles;
    // The keys are listed beforehand because EvaluerCandidats erases entries of FDiagsParCours
    // while it runs.
    for (const auto& [k, v] : FDiagsParCours) LCles.push_back(k);
    EvaluerCandidats(APlaceInitiale, LCles, AAcceptablesCible);
  }
  if (!AAcceptablesSource.Contient(D::DiagProblemeSurSalle)) return;
  // Stays open during the nested search, as the temporary substitute exists only inside this
  // transaction.
  TPorteeTransaction LTransaction(FBase, 1);
  const uint32_t LSansSalle = CreerSubstitutSansSalle(ACours);
  if (LSansSalle == 0) return;
  // The first pass is kept aside while the roomless course is searched.
  TypeTable LPremiereAvecSalles = std::exchange(FDiagsParCours, {});
  TypeTable LPremiereHorsSalles = std::exchange(FDiagsParCoursHorsSalle, {});
  TypeDiagnostics LSansPbSalle = AAcceptablesSource;
  // Without this diagnostic the nested call returns before creating another substitute, which
  // limits the recursion to one level.
  LSansPbSalle.Exclure(D::DiagProblemeSurSalle);
  RechercherPermutables(LSansSalle, APlaceInitiale, ACours, LSansPbSalle, AAcceptablesCible);
  FusionnerResultats(LPremiereAvecSalles, LPremiereHorsSalles);
}

void TInfosPermutables::EvaluerCandidats(uint32_t APlace, std::span<const uint32_t> ACours,
                                         const TypeDiagnostics& AAcceptables) {
  const TypeDiagnostics LAvecOccupation = DiagnosticsOccupation() + AAcceptables;
  for (const uint32_t k : ACours) {
    Evaluer(k);
    if (Accepte(APlace, AAcceptables)) {
      // For a search by place this creates the entry, whose DiagSource stays null; for a search by
      // course it completes the pair begun on the source side.
      FDiagsParCours[k].DiagCible = Copie(*FDiags);
      continue;
    }
    std::unique_ptr<TDiagnostics> LSource;
    if (auto i = FDiagsParCours.find(k); i != FDiagsParCours.end()) {
      // The source's diagnostics are saved before the entry goes, because the candidate may come
      // back in the roomless table. If it does not, it is simply no longer an answer.
      LSource = std::move(i->second.DiagSource);
      FDiagsParCours.erase(i);
    }
    // Still reads the evaluation of k with its rooms: a roomless trial is worth making only if
    // nothing beyond occupation and the acceptable diagnostics stands at the place.
    if (!Accepte(APlace, LAvecOccupation) || !AAcceptables.Contient(D::DiagProblemeSurSalle))
      continue;
    // One transaction per candidate, closed at the end of the turn, so the temporary substitute of
    // one does not weigh on the evaluation of the next.
    TPorteeTransaction LTransaction(FBase, 1);
    const uint32_t LSansSalle = CreerSubstitutSansSalle(k);
    if (LSansSalle == 0) continue;
    Evaluer(LSansSalle);
    if (Accepte(APlace, AAcceptables))
      FDiagsParCoursHorsSalle[k] = TypePaireDiags{std::move(LSource), Copie(*FDiags)};
  }
}

uint32_t TInfosPermutables::CreerSubstitutSansSalle(uint32_t ACours) {
  try {
    const uint32_t LDuree = FBase->XiCours()->Article(ACours).Duree;
    const uint32_t LSubstitut = ServiceRequis<IServiceSubstitut>(FBase)->CreerSubstitutTmp(
        ACours, FDomaine, FDomaine, LDuree);
    if (LSubstitut == 0) return 0;
    TXiRelationCoursRessource* LRelations = FBase->XiRelationCoursRessource();
    for (const uint32_t r :
         LRelations->ListerRelationsDuCoursDeGenre(LSubstitut, TypeGenreRessource::Salle))
      LRelations->Supprimer(r);
    // The original gives up the weeks once the copy exists; otherwise it would still occupy them
    // beside its own substitute.
    IgnorerCours(ACours);
    return LSubstitut;
  } catch (const EOperationNonApplicable&) {
    // An operation that does not apply counts as "no roomless version", like a zero from the
    // service; other exceptions go through to the caller.
    return 0;
  }
}

void TInfosPermutables::FusionnerResultats(TypeTable& APremiereAvecSalles,
                                           TypeTable& APremiereHorsSalles) {
  // First marks every answer of the roomless pass as needing the source without rooms; the answers
  // put back from the first pass then lose that mark.
  FPbSalleSurInitial.Clear();
  for (const auto& [k, v] : FDiagsParCours) FPbSalleSurInitial.Add(k);
  for (const auto& [k, v] : FDiagsParCoursHorsSalle) FPbSalleSurInitial.Add(k);
  const auto LRemettre = [&](TypeTable& APremiere, TypeTable& ASienne) {
    for (auto& [k, v] : APremiere) {
      // A course found in both passes keeps its first-pass answer, the one where the source keeps
      // its rooms. It is erased from both maps because the second pass may have filed it in the
      // other one.
      FDiagsParCours.erase(k);
      FDiagsParCoursHorsSalle.erase(k);
      FPbSalleSurInitial.Remove(k);
      ASienne[k] = std::move(v);
    }
    APremiere.clear();
  };
  LRemettre(APremiereAvecSalles, FDiagsParCours);
  LRemettre(APremiereHorsSalles, FDiagsParCoursHorsSalle);
}

TCardinalDynArray TInfosPermutables::ChercherPermutablesPlace(
    uint32_t APlace, std::span<const uint32_t> AParmiCours,
    const TypeDiagnostics& ADiagnosticsAcceptables) {
  Vider();
  EvaluerCandidats(APlace, AParmiCours, ADiagnosticsAcceptables);
  return Resultat();
}

void TInfosPermutables::GetDiagPermutable(uint32_t APermutable, TDiagnostics*& ADiagSurCoursInitial,
                                          TDiagnostics*& ADiagSurPermutable,
                                          bool& AInitialEstHorsSalles,
                                          bool& APermutableEstHorsSalles) const {
  ADiagSurCoursInitial = nullptr;
  ADiagSurPermutable = nullptr;
  APermutableEstHorsSalles = false;
  // Stays false after a search by place, which leaves this set empty.
  AInitialEstHorsSalles = FPbSalleSurInitial.Contains(APermutable);
  if (auto i = FDiagsParCours.find(APermutable); i != FDiagsParCours.end()) {
    ADiagSurCoursInitial = i->second.DiagSource.get();
    ADiagSurPermutable = i->second.DiagCible.get();
  } else if (auto j = FDiagsParCoursHorsSalle.find(APermutable);
             j != FDiagsParCoursHorsSalle.end()) {
    ADiagSurCoursInitial = j->second.DiagSource.get();
    ADiagSurPermutable = j->second.DiagCible.get();
    APermutableEstHorsSalles = true;
  }
}

}  // namespace tessaron
