/*
 * Evaluates one course against the constraints over the weeks and places of a domain. An entry
 * point copies the course into the shared context, turns the mode into options and prepares the
 * place values; the pass then applies the initialisation level, the course level and the
 * constraints of each resource. For a resource it builds a mask, finds the cousins (relations of
 * other courses that compete with it), prepares them, applies the constraints and, in best-place
 * mode, scores the places. The context and the member buffers are reused from one step to the
 * next, so the order of steps matters, and scope objects restore the state when a constraint
 * raises.
 */
#include "school/engine/JeuDeContraintesCours.h"

#include <algorithm>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/JournauxEvenements.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/CourantSauve.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/RelationsCousines.h"
#include "school/engine/RequetesViolations.h"
#include "school/engine/TableauIndices.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/structure/RequetesJourFerie.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/queries/timetable/RequetesVisuRessource.h"

namespace tessaron {

namespace jeucours {

// The same set serves the push and the pop in EvaluerCoursCourant, which keeps the trace stack
// balanced.
constexpr TypeTracesCalculateur KTracesEvaluation{tcEvaluationContraintes, tcEvaluationInterdiction,
                                                  tcEvaluationDecrementVI, tcEvaluationIncrementVP,
                                                  tcEvaluationAppel};

// A profile timed between construction and destruction when active.
class TChrono {
 public:
  // An inactive timer holds a null profile and does nothing. With AClore false the destructor only
  // stops the clock, so several short runs add up to one pass that EvaluerCoursCourant closes at
  // its end.
  TChrono(TProfilCalcul& AProfil, bool AActif, bool AClore = true)
      : FProfil(AActif ? &AProfil : nullptr), FClore(AClore) {
    if (FProfil) FProfil->Lancer();
  }
  ~TChrono() {
    if (!FProfil) return;
    if (FClore)
      FProfil->ClorePassage();
    else
      FProfil->Stopper();
  }
  TChrono(const TChrono&) = delete;
  TChrono& operator=(const TChrono&) = delete;

 private:
  TProfilCalcul* FProfil;
  bool FClore;
};

bool EstEnAttente(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser;
}
// Not the opposite of EstEnAttente: a state may be in neither set, and CousinAIgnorer treats that
// third case separately.
bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

UString NomRessource(TBaseXiSco* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  TRequetesVisuRessource* visu = ABase->RequetesVisuRessource();
  if (!visu) return UString();
  UString nom;
  visu->GetNomRessource(AGenre, ANumero, MNP_Nom, 0, false, nom);
  return AGenre == TypeGenreRessource::Professeur ? NomPersonneTrace(nom, ANumero) : nom;
}

// Read from the options at each call, so a change of the option takes effect without rebuilding
// the constraint set.
bool OptionCousinsPeresHomogenes() {
  return OptionsNebrix().evaluateur.optimiser_cousins_peres_homogenes;
}

}  // namespace jeucours

namespace jc = jeucours;

// --- Scoring adapter.

bool TValeursPlacesScorees::Possible(int32_t ASemaine, uint32_t APlace) const {
  return FValeurs.Possible(ASemaine, APlace);
}

// Scores carry DiagAucun: they move the value of a place without giving a reason for it.
void TValeursPlacesScorees::IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  FValeurs.IncrementerPlace(ASemaine, APlace, AValeur, DiagAucun,
                            TypeGenreDiagnostic::DiagnoPourRessource);
}

// --- Modes.

const TypeDiagnostics& DiagnosticsActifsFilsDePereNonPlace() {
  // This is a list of what stays active. PreparerOptionsEvaluation turns off every diagnostic that
  // is missing here, so a diagnostic added to the enumeration stays inactive for these sons until
  // it is listed.
  static const TypeDiagnostics KActifs{DiagAucun,
                                       DiagRepartitionQuinzaine,
                                       DiagSuccessionMatiere,
                                       DiagSitesIncompatiblesHeureTransition,
                                       DiagSitesIncompatiblesDureeTrajet,
                                       DiagSitesIncompatiblesNbTransitionsJour,
                                       DiagIndisponibiliteCours,
                                       DiagChoixSemaineCours,
                                       DiagIndisponibiliteDureRessource,
                                       DiagOccupeCoursPrioritaire,
                                       DiagOccupe,
                                       DiagOrdreHebdo,
                                       DiagOccupeVerrouilleDure,
                                       DiagPeriodeCloturee,
                                       DiagIndisponibiliteEtablissement,
                                       DiagHorsGrille,
                                       DiagEnchainementImposeJournee,
                                       DiagEnchainementImposeDemiJournee,
                                       DiagSitesIncompatiblesNbTransitionsHebdo};
  return KActifs;
}

TypeOptionsEvaluation OptionsDuMode(TypeModeEvaluationCours AMode, bool AAvecDiagnostic,
                                    bool AFilsDePereNonPlace) {
  TypeOptionsEvaluation o;
  switch (AMode) {
    // The mode sets the base options and a diagnostic store adds oeAvecDiagnostic afterwards. For
    // example, the failure-solution mode with a store gives oeAvecSolutionEchec,
    // oeAvecMeilleurePlace and oeAvecDiagnostic, while the possible-places mode without a store
    // gives an empty set.
    case meEvaluerCoursMeilleurePlace:
      o.Inclure(oeAvecMeilleurePlace);
      break;
    case meEvaluerCoursPlacesPossibles:
      break;
    case meEvaluerCoursSolutionEchec:
      o.Inclure(oeAvecSolutionEchec);
      o.Inclure(oeAvecMeilleurePlace);
      break;
    case meEvaluerCoursRessourcePossible:
      o.Inclure(oeAvecRessourceARemplacer);
      break;
    case meEvaluerCoursPermutations:
      o.Inclure(oeAvecPermutations);
      break;
    case meEvaluerCoursPlaceUnique:
      // A son whose father is still waiting is evaluated over all places even when a single one
      // was asked for.
      if (!AFilsDePereNonPlace) o.Inclure(oeAvecPlaceUnique);
      break;
    case meEvaluerSubstitutPlacesPossibles:
      o.Inclure(oeAvecPlacesGenantesForcees);
      break;
  }
  if (AAvecDiagnostic) o.Inclure(oeAvecDiagnostic);
  return o;
}

// --- The scope of one evaluation: its end closes the father bracket, drops
// the cousins to ignore and ends the evaluation (in-the-way table,
// subjects, room counts), also when a constraint raised.

class TJeuDeContraintesCours::TEvaluation {
 public:
  // Construct it right after OuvrirEvaluation: from then on every way out goes through the
  // destructor.
  explicit TEvaluation(TJeuDeContraintesCours& AJeu) : FJeu(AJeu) {}
  ~TEvaluation() {
    if (FBracket) FJeu.FOptimPere->LibererOptimisationsCoursPeres();
    TContexteContraintesCours& c = *FJeu.ContexteCours();
    if (FCousinsPropres) {
      // The table belongs to the constraint set and is reused, so it is emptied and also detached
      // from the context; otherwise the next evaluation would ignore the same cousins.
      FJeu.FCousinsAIgnorer->Vider();
      c.SetNumerosCousinsAIgnorer(IPtr<TTableauIndices>());
    }
    FJeu.TerminerEvaluation();
  }
  TEvaluation(const TEvaluation&) = delete;
  TEvaluation& operator=(const TEvaluation&) = delete;

  void OuvrirBracket(uint32_t ACours, const TypeDomaine& ADomaine) {
    if (!FJeu.FOptimPere) return;
    FJeu.FOptimPere->FixerOptimisationsCoursPeres(ACours, ADomaine);
    // Set only once the optimisations are fixed, so a failure in that call does not lead to a
    // release without its opening.
    FBracket = true;
  }
  // To be set by the worker once FCousinsAIgnorer has been handed to the context.
  bool FCousinsPropres = false;

 private:
  TJeuDeContraintesCours& FJeu;
  bool FBracket = false;
};

// The holiday cache and the resource evaluator of one evaluation pass,
// closed on leaving.
class TJeuDeContraintesCours::TCacheFeries {
 public:
  // Does not open anything itself. It is built before the cache and the evaluator are set up, so
  // that an exception during their setup still closes them.
  explicit TCacheFeries(TJeuDeContraintesCours& AJeu) : FJeu(AJeu) {}
  ~TCacheFeries() {
    FJeu.FCacheFeriesOuvert = false;
    if (FJeu.FEvaluationRessource) {
      FJeu.FEvaluationRessource.reset();
      FJeu.FCoursIncompatiblesDejaTraites.Clear();
    }
    // This pointer designates the caller's place values, which may not outlive the call.
    FJeu.FValeursPlacesPourParcours = nullptr;
  }
  TCacheFeries(const TCacheFeries&) = delete;
  TCacheFeries& operator=(const TCacheFeries&) = delete;

 private:
  TJeuDeContraintesCours& FJeu;
};

// --- TJeuDeContraintesCours

TJeuDeContraintesCours::TJeuDeContraintesCours(
    TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptimPere,
    std::unique_ptr<TContexteContraintesCours> AContexteCours,
    const TypeDiagnostics& ADiagnosticsAEliminer)
    : TJeuDeContraintes(ABase, ADiagnosticsAEliminer, std::move(AContexteCours)),
      FOptimPere(AOptimPere),
      FProfilGeneral(false, u"application contraintes"),
      FProfilEvaluerRessource(false, u"éval ressources"),
      FProfilRechercheCousinsCours(false, u"recherche cousins de cours"),
      FProfilRechercheCousinsRessource(false, u"recherche cousins de ressource"),
      FProfilMasqueCours(false, u"création masque cours"),
      FCousinsAIgnorer(Nouveau<TTableauIndices>(true, 16)) {
  // A starting value only: each application sets the mode again from the option and its own
  // argument.
  FEnModeAutomatique = OptionsNebrix().evaluateur.forcer_mode_automatique
                           ? TypeModeAuto::cModeAutomatique
                           : TypeModeAuto::cModeManuel;
}

TJeuDeContraintesCours::~TJeuDeContraintesCours() = default;

TContexteContraintesCours* TJeuDeContraintesCours::ContexteCours() const {
  TContexteContraintes* x = Contexte();
  auto* c = x ? x->CommeContexteCours() : nullptr;
  // Raised both when there is no context and when the context is of another kind, so callers may
  // dereference the result without a test.
  if (!c) throw EInvalidCast(u"Le contexte du jeu de contraintes n'est pas celui d'un cours");
  return c;
}

bool TJeuDeContraintesCours::PourSubstitut() const {
  return ContexteCours()->PourSubstitut;
}

void TJeuDeContraintesCours::InitialiserProfils() {
  TJeuDeContraintes::InitialiserProfils();
  for (TProfilCalcul* p : {&FProfilGeneral, &FProfilEvaluerRessource, &FProfilRechercheCousinsCours,
                           &FProfilRechercheCousinsRessource, &FProfilMasqueCours})
    p->Initialiser(UString());
}

void TJeuDeContraintesCours::TracerProfils() {
  EcrireTraceCalcul(u"-------------------------------");
  FProfilGeneral.TracerProfil(UString());
  for (TProfilCalcul* p : {&FProfilEvaluerRessource, &FProfilRechercheCousinsCours,
                           &FProfilRechercheCousinsRessource, &FProfilMasqueCours})
    p->TracerProfil(u"  ");
  TJeuDeContraintes::TracerProfils();
  EcrireTraceCalcul(u"-------------------------------");
}

// --- Queries.

bool TJeuDeContraintesCours::EstCoursPereHeterogene(uint32_t ANumeroCours) const {
  // With the optimiser, a course counts as heterogeneous unless it is totally homogeneous. Without
  // it nothing can be proved, so every father counts as heterogeneous and is handled through its
  // sons. An unknown number then gives false.
  if (FOptimPere) return !FOptimPere->EstCoursTotalementHomogene(ANumeroCours);
  const TypeCours* c = FBaseXiSco->XiCours()->TrouverArticle(ANumeroCours);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

bool TJeuDeContraintesCours::EstCoursHomogeneOccupation(uint32_t ANumeroCours) const {
  const TypeCours* c = FBaseXiSco->XiCours()->TrouverArticle(ANumeroCours);
  // A course that is not a father, or does not exist, has no sons that could differ, hence true. A
  // father needs the option, a usable optimiser and the occupation flag together.
  if (!c || c->Parente != TypeParenteCours::CoursPere) return true;
  return jc::OptionCousinsPeresHomogenes() &&
         TOptimisationsCoursPeres::AvecOptimisationCoursPeres(FOptimPere) &&
         FOptimPere->Homogeneite(ANumeroCours).Contient(hHomogeneOccupation);
}

bool TJeuDeContraintesCours::EstFilsDePereHomogene(const TypeCours& ACours) const {
  // When this holds, the father stands for its sons: CousinAEcarter drops the son and keeps the
  // father, so the same occupation is not counted twice. The father's number is read only after
  // the course is known to be a son.
  return ACours.Parente == TypeParenteCours::CoursFils && jc::OptionCousinsPeresHomogenes() &&
         TOptimisationsCoursPeres::AvecOptimisationCoursPeres(FOptimPere) &&
         FOptimPere->EstCoursTotalementHomogene(ACours.NumeroCoursPere) &&
         FBaseXiSco->XiCours()->Article(ACours.NumeroCoursPere).Parente ==
             TypeParenteCours::CoursPere;
}

// --- A. Mode to options.

void TJeuDeContraintesCours::PreparerOptionsEvaluation(
    TypeModeEvaluationCours AMode, TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
    const TypeDiagnostics& ADiagnosticsInactifs) {
  // Runs after the course has been copied into the context, since it reads its parentage and
  // father, and before the place values are initialised, since they depend on the options set
  // here.
  TContexteContraintesCours& c = *ContexteCours();
  c.OptionsEvaluation = {};
  c.RessourceAEvaluer.Numero = 0;
  c.RessourceARemplacer.Numero = 0;
  TypeDiagnostics inactifs = ADiagnosticsInactifs;
  c.CoursAEvaluerPlus.FilsDePereNonPlace = false;
  if (c.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursFils) {
    const TypeCours* pere = FBaseXiSco->XiCours()->TrouverArticle(c.CoursAEvaluerPlus.NumeroPere);
    // A father that cannot be found does not count as waiting; the son is then evaluated like an
    // ordinary course.
    c.CoursAEvaluerPlus.FilsDePereNonPlace = pere && jc::EstEnAttente(pere->Etat);
    if (c.CoursAEvaluerPlus.FilsDePereNonPlace)
      for (int32_t d = 0; d < KNombreDiagnostics; ++d)
        if (!DiagnosticsActifsFilsDePereNonPlace().Contient(TypeDiagnostic(d)))
          inactifs.Inclure(TypeDiagnostic(d));
  }
  // The inactive set is a union of three sources: the caller's, those cut for a son of a waiting
  // father, and those eliminated for the whole constraint set.
  c.SetDiagnosticsInactifs(inactifs + FDiagnosticsAEliminer);
  c.OptionsEvaluation = OptionsDuMode(AMode, AAvecDiagnostic || AAvecDiagAssoupli,
                                      c.CoursAEvaluerPlus.FilsDePereNonPlace);
  // Valid places run from 0 to PlacesParSemaine - 1, so this value designates none. With 240
  // places a week it is 240. It also erases the place left by an earlier single-place evaluation.
  if (!c.AvecOption(oeAvecPlaceUnique)) c.CoursAEvaluer.PlaceUnique = c.InfoBase.PlacesParSemaine;
  c.OuvrirPlacesOuCousinGenant();
  c.NumerosMatieresAEvaluer.Clear();
  // Initialised last because it takes the context with its options already set.
  if (AAvecDiagAssoupli) AAvecDiagAssoupli->Initialiser(&c);
}

// --- B. The worker and its forms.

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
    TypeModeEvaluationCours AMode, TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
    const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
    TypeModeAuto AModeAutomatique) {
  AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaineApplication, AMode,
                                  AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs,
                                  AValeursPlaces, std::span<const uint32_t>(), TypeDomaine(),
                                  AModeAutomatique, nullptr);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
    TypeModeEvaluationCours AMode, TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
    const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
    uint32_t ACousinAIgnorer, const TypeDomaine& ADomAnnulationCousin,
    TypeModeAuto AModeAutomatique, const TypeNbOccurrencesSalles* ANbOccurrencesSalles) {
  // A zero is passed on as a list of one zero, which the worker skips: the context then gets an
  // empty table, and no cousin is ignored on that account.
  const uint32_t cousins[1] = {ACousinAIgnorer};
  AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaineApplication, AMode,
                                  AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs,
                                  AValeursPlaces, std::span<const uint32_t>(cousins),
                                  ADomAnnulationCousin, AModeAutomatique, ANbOccurrencesSalles);
}

void TJeuDeContraintesCours::AppliquerContraintesCoursNumero(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
    TypeModeEvaluationCours AMode, TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
    const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
    std::span<const uint32_t> ACousinsAIgnorer, const TypeDomaine& ADomAnnulationCousin,
    TypeModeAuto AModeAutomatique, const TypeNbOccurrencesSalles* ANbOccurrencesSalles) {
  TContexteContraintesCours& c = *ContexteCours();
  // What an evaluation cut short may have left.
  TerminerEvaluation();
  FEnModeAutomatique = OptionsNebrix().evaluateur.forcer_mode_automatique
                           ? TypeModeAuto::cModeAutomatique
                           : AModeAutomatique;
  c.SetDateEffet(ADateEffet);
  const TypeCours& cours = FBaseXiSco->XiCours()->Article(ANumeroCours);
  // An empty week set for the cousins stands for the whole application domain, not for "no week".
  const TypeDomaine domaineCousin =
      ADomAnnulationCousin.EstVide() ? ADomaineApplication : ADomAnnulationCousin;

  // The course is copied field by field, and PlaceUnique, JourUnique and DomaineUnique are left
  // alone: DiagnosticCoursAPlaceUnique has set them just before calling.
  c.CoursAEvaluer.Numero = ANumeroCours;
  c.CoursAEvaluer.Duree = cours.Duree;
  c.CoursAEvaluer.NonUrgence = 0;
  c.CoursAEvaluerPlus.NumeroPere = cours.NumeroCoursPere;
  c.CoursAEvaluerPlus.Frequence = cours.Periode;
  c.CoursAEvaluerPlus.Parente = cours.Parente;
  bool plusieurs = false;
  c.CoursAEvaluerPlus.Site =
      FBaseXiSco->RequetesCours()
          ? FBaseXiSco->RequetesCours()->SiteDuCours(ANumeroCours, ADomaineApplication, plusieurs)
          : 0;
  c.RessourceAEvaluer = {};

  c.OuvrirEvaluation();
  TEvaluation evaluation(*this);
  // The tables stay as they are until the evaluation ends: the violation
  // manager reads the linked resources of each resource once.
  const TRequetesViolations::TPorteeRequetesGroupees groupees(
      TRequetesViolations::DeLaBase(*FBaseXiSco));
  bool cousinsDonnes = false;
  for (uint32_t k : ACousinsAIgnorer) cousinsDonnes |= k != 0;
  if (ACousinsAIgnorer.empty()) {
    c.SetNumerosCousinsAIgnorer(IPtr<TTableauIndices>());
  } else {
    c.DomaineCousinAIgnorer = domaineCousin;
    // Emptied before filling because the table is a member reused by all evaluations. Zeros are
    // skipped, so callers may pass 0 for "none".
    FCousinsAIgnorer->Vider();
    for (uint32_t k : ACousinsAIgnorer)
      if (k != 0) FCousinsAIgnorer->Inserer(k);
    c.SetNumerosCousinsAIgnorer(FCousinsAIgnorer);
    evaluation.FCousinsPropres = true;
  }
  (void)cousinsDonnes;
  // The counts are copied into the context, so the caller's table is not needed by later steps.
  // Without a table the vector is emptied and the counts are computed on demand.
  if (ANbOccurrencesSalles)
    c.NbOccurrencesSallesNecessairesPrecalculees.assign(ANbOccurrencesSalles->begin(),
                                                        ANbOccurrencesSalles->end());
  else
    c.NbOccurrencesSallesNecessairesPrecalculees.clear();
  evaluation.OuvrirBracket(ANumeroCours, ADomaineApplication);

  PreparerOptionsEvaluation(AMode, AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs);
  // Has to follow the preparation of the options, which it reads. The last argument is true only
  // with a diagnostic store outside permutation mode, so a permutation search passes false even
  // when it has a store.
  AValeursPlaces.Initialiser(&c, AAvecDiagnostic, AAvecDiagAssoupli, ADomaineApplication,
                             AAvecDiagnostic != nullptr && !c.AvecOption(oeAvecPermutations));
  EvaluerCoursCourant(ADomaineApplication, AValeursPlaces);
}

// Called at the start of every evaluation as well as at its end, so each step here must accept
// that nothing is open. Add to it any context state that must not leak from one course to the
// next.
void TJeuDeContraintesCours::TerminerEvaluation() {
  TContexteContraintesCours& c = *ContexteCours();
  c.FermerEvaluation();
  c.FermerPlacesOuCousinGenant();
  c.NumerosMatieresAEvaluer.Clear();
  if (c.NumerosCousinsAIgnorer()) c.SetNumerosCousinsAIgnorer(IPtr<TTableauIndices>());
  c.NbOccurrencesSallesNecessairesPrecalculees.clear();
  c.RetirerMasque();
}

// The list of permutable courses is borrowed for one evaluation. The guard is declared before the
// pointer is stored and clears it on every way out, so a later evaluation in another mode does not
// see a list that has gone.
void TJeuDeContraintesCours::AppliquerContraintesCoursPermutables(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
    TDiagnostics* AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs,
    TValeursPlaces& AValeursPlaces, const ICoursPermutables* APermutables) {
  struct TPermutables {
    TJeuDeContraintesCours& J;
    ~TPermutables() { J.FPermutables = nullptr; }
  } garde{*this};
  FPermutables = APermutables;
  AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, ADomaineApplication,
                                  meEvaluerCoursPermutations, AAvecDiagnostic, nullptr,
                                  ADiagnosticsInactifs, AValeursPlaces, 0, TypeDomaine(),
                                  TypeModeAuto::cModeManuel, nullptr);
}

void TJeuDeContraintesCours::DiagnosticCoursASaPlace(const TypeDateEffet& ADateEffet,
                                                     uint32_t ANumeroCours,
                                                     const TypeDomaine& ADomaine,
                                                     TValeursPlaces& AValeursPlaces,
                                                     const TypeDiagnostics& ADiagnosticsInactifs,
                                                     TypeModeAuto AModeAutomatique) {
  TXiCours& tc = *FBaseXiSco->XiCours();
  const TypeCours& cours = tc.Article(ANumeroCours);
  // Only the requested weeks in which the course really takes place are diagnosed: weeks {1,2,3}
  // asked for a course of {2,3,4} give {2,3}.
  const TypeDomaine domaine = ADomaine * cours.DomaineCours;
  const uint32_t place = tc.PlaceReelle(cours);
  DiagnosticCoursAPlaceUnique(ADateEffet, ANumeroCours, domaine, place, AValeursPlaces,
                              ADiagnosticsInactifs, nullptr, nullptr, AModeAutomatique, nullptr);
}

void TJeuDeContraintesCours::DiagnosticCoursAPlaceUnique(
    const TypeDateEffet& ADateEffet, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
    uint32_t APlace, TValeursPlaces& AValeursPlaces, const TypeDiagnostics& ADiagnosticsInactifs,
    TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli, TypeModeAuto AModeAutomatique,
    const TypeNbOccurrencesSalles* ANbOccurrencesSalles) {
  TContexteContraintesCours& c = *ContexteCours();
  // Written before the worker runs; the worker keeps the place only if the single-place option is
  // finally set.
  c.CoursAEvaluer.PlaceUnique = APlace;
  // Whole days before the place: with 48 places a day, place 53 gives day 1. A grid without places
  // gives day 0 and avoids a division by zero.
  c.CoursAEvaluerPlus.JourUnique = c.InfoBase.PlacesParJour ? APlace / c.InfoBase.PlacesParJour : 0;
  c.CoursAEvaluerPlus.DomaineUnique = ADomaine;
  TypeDomaine application;
  if (c.PourSubstitut) {
    // The weeks evaluated may differ from DomaineUnique, which keeps the weeks asked for. A
    // substitute is limited to its potential weeks, another course goes through the calculation
    // domains when the base has them, and otherwise the request is taken as it is.
    application = ADomaine * FBaseXiSco->XiCours()->Article(ANumeroCours).DomainePotentiel;
  } else if (const TDomainesPourCalcul* d = TDomainesPourCalcul::DeLaBase(*FBaseXiSco)) {
    application =
        d->DomainePourEvaluationCours(ANumeroCours, ADomaine, TypeModeAuto::cModeAutomatique);
  } else {
    application = ADomaine;
  }
  AppliquerContraintesCoursNumero(ADateEffet, ANumeroCours, application, meEvaluerCoursPlaceUnique,
                                  AAvecDiagnostic, AAvecDiagAssoupli, ADiagnosticsInactifs,
                                  AValeursPlaces, 0, TypeDomaine(), AModeAutomatique,
                                  ANbOccurrencesSalles);
}

// --- C. The evaluation pass.

void TJeuDeContraintesCours::EvaluerCoursCourant(const TypeDomaine& ADomaine,
                                                 TValeursPlaces& AValeursPlaces) {
  TContexteContraintesCours& c = *ContexteCours();
  const bool placeUnique = c.AvecOption(oeAvecPlaceUnique);
  const bool meilleure = c.AvecOption(oeAvecMeilleurePlace);
  // Single-place evaluations are not timed.
  const bool profils = !placeUnique && TraceCalculActive(tcProfilage, true);
  const bool traces = OptionsLibrairies().trace.actif;
  struct TCoursEnTest {
    bool Actif;
    ~TCoursEnTest() {
      if (Actif) TracesCalculateur().PopCoursEnTest(jc::KTracesEvaluation);
    }
  } enTest{traces};
  if (traces) TracesCalculateur().PushCoursEnTest(jc::KTracesEvaluation, c.CoursAEvaluer.Numero);
  jc::TChrono general(FProfilGeneral, profils);
  if (TraceCalculActive(tcEvaluationAppel, true) ||
      TraceCalculActive(tcEvaluationContraintes, true))
    EcrireTraceCalculFormat(
        u"APPLICATION CONTRAINTES cours %u%s dom %s options %s %s ",
        {c.CoursAEvaluer.Numero,
         UString(c.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere ? u" (père)" : u""),
         ADomaine.ToString(), c.StrOptionsEvaluation(),
         UString(c.DiagnosticsInactifs().EstVide() ? u"tous diagnostics"
                                                   : u"diagnostics partiels")});

  // Declared before anything it has to close, and destroyed before the timer and the trace guard.
  TCacheFeries fermeture(*this);
  if (c.PourSubstitut) {
    FDomainePourCache = ADomaine;
    // One slot per place and one more for courses without a place, marked as known with no holiday
    // weeks. With 240 places, slot 240 answers for every unplaced course. The slots are renewed at
    // each evaluation because they are worked out for FDomainePourCache only.
    FCacheJoursFeries.assign(size_t(c.InfoBase.PlacesParSemaine) + 1, TypeFerieEnCache());
    FCacheJoursFeries.back().EnCache = true;
    FCacheFeriesOuvert = true;
  }
  // The initialisation level comes first, then the constraints of the course itself; those of its
  // resources follow on the same place values.
  AppliquerNiveau(ncContrainteDInitialisation, AValeursPlaces, ADomaine);
  AppliquerNiveau(ncContrainteDeCours, AValeursPlaces, ADomaine);
  if (meilleure) {
    jc::TChrono chrono(FProfilEvaluerRessource, profils, false);
    FCoursIncompatiblesDejaTraites.Clear();
    // Created with a placeholder resource (teacher 0); AppliquerContraintesRessource resets it for
    // each resource that is scored.
    FEvaluationRessource.emplace(FBaseXiSco, c.InfoBase.PlacesParSemaine, ADomaine,
                                 TypeGenreRessource::Professeur, 0u, false,
                                 AValeursPlaces.PourNbRessources);
  }
  // The resource passes reach the place values through this member instead of a parameter, so it
  // must be set before the loop below.
  FValeursPlacesPourParcours = &AValeursPlaces;

  // The resources in (genre, number) order.
  RessourcesDuCoursTriees(*FBaseXiSco, c.CoursAEvaluer.Numero, ADomaine, FRessources);
  for (size_t i = 0; i < FRessources.size(); ++i) {
    // The pair is copied, so the resource and its weeks do not depend on FRessources staying
    // unchanged during the pass.
    const auto [r, d] = FRessources[i];
    EvaluerRessourceDuCours(r.Genre, r.Numero, d, ADomaine);
  }

  if (profils) {
    // These profiles were only stopped after each resource; closing them here makes one pass per
    // evaluated course.
    FProfilRechercheCousinsCours.ClorePassage();
    if (meilleure) FProfilEvaluerRessource.ClorePassage();
  }
  if (TraceCalculActive(tcEvaluationAppel, true) ||
      TraceCalculActive(tcEvaluationContraintes, true))
    EcrireTraceCalculFormat(u"FIN APPLICATION CONTRAINTES cours %u", {c.CoursAEvaluer.Numero});
  // Comes last, once every constraint and score has been applied.
  AValeursPlaces.ValiderSurContexte();
}

// --- D. One resource of the course.

void TJeuDeContraintesCours::EvaluerRessourceDuCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     const TypeDomaine& ADomaineRessource,
                                                     const TypeDomaine& ADomaineApplication) {
  TContexteContraintesCours& c = *ContexteCours();
  const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
  // A resource to replace is looked for over the whole application domain, whatever the weeks of
  // the resource passed. Otherwise only the weeks both have in common count, and a resource with
  // none is skipped, as are groups.
  const TypeDomaine semaines =
      remplacer ? ADomaineApplication : ADomaineApplication * ADomaineRessource;
  if (AGenre == TypeGenreRessource::Groupe || semaines.EstVide()) return;
  const uint32_t cours = c.CoursAEvaluer.Numero;
  // The direct route is left only for the class of a heterogeneous father outside replacement:
  // there the sons may use different parts of the class, and judging the whole class would be too
  // coarse.
  if (AGenre != TypeGenreRessource::Classe || remplacer ||
      c.CoursAEvaluerPlus.Parente != TypeParenteCours::CoursPere ||
      !EstCoursPereHeterogene(cours)) {
    AppliquerContraintesRessource(AGenre, ANumero, ADomaineRessource, ADomaineApplication);
    return;
  }
  // A heterogeneous father's class: its sons' non-phantom parts of it, and
  // the class itself when no such part or some son holds the class.
  TXiRelationCoursRessource& relations = *FBaseXiSco->XiRelationCoursRessource();
  TXiPartieDeClasse& parties = *FBaseXiSco->XiPartieDeClasse();
  const bool optimiseur = TOptimisationsCoursPeres::AvecOptimisationCoursPeres(FOptimPere);
  FPartiesCollectees.Clear();
  bool filsAvecClasse = false;
  TTamponNumeros LFils, LRelations;
  CoursFilsEnPlace(*FBaseXiSco->XiCours(), cours, *LFils);
  for (uint32_t f : *LFils) {
    RelationsDuCoursSurDomaineEnPlace(relations, f, semaines, *LRelations);
    for (uint32_t n : *LRelations) {
      const TypeRelationCoursRessource& r = relations.Article(n);
      // A son that holds the whole class keeps the class itself in the evaluation, beside the
      // parts.
      if (r.GenreRessource == TypeGenreRessource::Classe && r.NumeroRessource == ANumero)
        filsAvecClasse = true;
      if (r.GenreRessource != TypeGenreRessource::PartieDivision) continue;
      if (parties.Article(r.NumeroRessource).NumeroClasse != ANumero) continue;
      // Phantom parts can be told apart only with the optimiser; without it every part of the
      // class is kept.
      if (optimiseur && FOptimPere->Fantomitude(r.NumeroRessource) != fPartieNonFantome) continue;
      // A set, so a part used by several sons is evaluated once.
      FPartiesCollectees.Add(r.NumeroRessource);
    }
  }
  // If the sons hold parts 71 and 72 of class 7, only 71 and 72 are evaluated. If another son
  // holds class 7 itself, the class is evaluated first and the parts follow.
  if (FPartiesCollectees.Count() == 0 || filsAvecClasse)
    AppliquerContraintesRessource(AGenre, ANumero, ADomaineRessource, ADomaineApplication);
  FParties.clear();
  for (uint32_t p : FPartiesCollectees) FParties.push_back(p);
  // Indexed: the passes below may not touch FParties.
  for (size_t i = 0; i < FParties.size(); ++i)
    AppliquerContraintesRessource(TypeGenreRessource::PartieDivision, FParties[i],
                                  ADomaineRessource, ADomaineApplication);
}

// --- E. Constraints over one resource.

int32_t TJeuDeContraintesCours::NbOccurrencesNecessaires(TypeGenreRessource AGenre,
                                                         uint32_t ANumero,
                                                         const TypeDomaine& ADomaine) {
  TContexteContraintesCours& c = *ContexteCours();
  // Counts given by the caller take precedence for rooms and give at least 1: a listed 0 becomes
  // 1, and so does a room that is not listed. This comes before the test on empty weeks, which
  // gives 0 in the other cases.
  if (AGenre == TypeGenreRessource::Salle &&
      !c.NbOccurrencesSallesNecessairesPrecalculees.empty()) {
    for (const auto& [salle, nombre] : c.NbOccurrencesSallesNecessairesPrecalculees)
      if (salle == ANumero) return nombre == 0 ? 1 : int32_t(nombre);
    return 1;
  }
  if (ADomaine.EstVide()) return 0;
  return FBaseXiSco->RequetesCoursDeRessource()->NombreMaxCoursParSemaine(
      AGenre, ANumero, c.CoursAEvaluer.Numero, ADomaine, true);
}

void TJeuDeContraintesCours::JournaliserCycleSalles(uint32_t ASalle) {
  const UString texte = Format(
      u"Les salles contenant la salle %u reviennent sur elles-mêmes : parcours arrêté", {ASalle});
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", u"Salles", 1, texte, u"");
  if (OptionsLibrairies().trace.actif) EcrireTraceCalcul(texte);
}

void TJeuDeContraintesCours::SallesContenantes(uint32_t ASalle, std::vector<uint32_t>& ASalles) {
  ASalles.clear();
  TXiRelationSalles& rs = *FBaseXiSco->XiRelationSalles();
  // Climbs from a room to the group that contains it, nearest first, and leaves ASalle itself out.
  // With links 3 to 8, 8 to 12 and 12 back to 8, room 3 gives {8, 12}: the repetition is logged
  // and the climb stops, where it would otherwise never end. The groups found so far are kept.
  for (uint32_t s = rs.ChercherGroupeDeSalle(ASalle); s != 0; s = rs.ChercherGroupeDeSalle(s)) {
    if (s == ASalle || std::find(ASalles.begin(), ASalles.end(), s) != ASalles.end()) {
      JournaliserCycleSalles(ASalle);
      return;
    }
    ASalles.push_back(s);
  }
}

bool TJeuDeContraintesCours::SalleDansChaineDuRemplace(uint32_t ASalle) {
  const TContexteContraintesCours& c = *ContexteCours();
  // Without a known replaced room nothing can be in its chain.
  if (c.RessourceARemplacer.Genre != TypeGenreRessource::Salle || c.RessourceARemplacer.Numero == 0)
    return false;
  if (ASalle == c.RessourceARemplacer.Numero) return true;
  // Uses a buffer of its own: PasseGroupesDeSalles calls this method while it walks FSalles, which
  // would be overwritten otherwise.
  SallesContenantes(c.RessourceARemplacer.Numero, FChaineRemplacee);
  return std::find(FChaineRemplacee.begin(), FChaineRemplacee.end(), ASalle) !=
         FChaineRemplacee.end();
}

void TJeuDeContraintesCours::AppliquerContraintesRessource(TypeGenreRessource AGenre,
                                                           uint32_t ANumero,
                                                           const TypeDomaine& ADomaineRessource,
                                                           const TypeDomaine& ADomaineApplication) {
  TContexteContraintesCours& c = *ContexteCours();
  const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
  const bool placeUnique = c.AvecOption(oeAvecPlaceUnique);
  const bool profils = !placeUnique && TraceCalculActive(tcProfilage, true);
  const uint32_t cours = c.CoursAEvaluer.Numero;
  TypeDomaine semaines = ADomaineApplication;

  c.RessourceAEvaluer = {AGenre, ANumero};
  c.NbOccurrencesRessourceNecessaires = NbOccurrencesNecessaires(AGenre, ANumero, semaines);
  c.IncrementNbSallesNecessaire = 0;
  if (remplacer) {
    const TypeRessourceContexte& ar = c.RessourceARemplacer;
    const bool meme = ar.Genre == AGenre && ar.Numero == ANumero;
    const bool contenante = AGenre == TypeGenreRessource::Salle &&
                            ar.Genre == TypeGenreRessource::Salle &&
                            SalleDansChaineDuRemplace(ANumero);
    // The new resource needs one more occurrence than it already uses, so a need of 1 becomes 2.
    // The replaced resource itself, or a group that contains the replaced room, already carries
    // this course and gets no extra one.
    if (!meme && !contenante) {
      ++c.NbOccurrencesRessourceNecessaires;
      c.IncrementNbSallesNecessaire = 1;
    }
  }

  // Subjects belong to one resource; those of the previous resource must not reach its
  // constraints.
  c.NumerosMatieresAEvaluer.Clear();
  const TypeCours& enr = FBaseXiSco->XiCours()->Article(cours);
  {
    jc::TChrono chrono(FProfilMasqueCours, profils);
    const bool avecRemplace = remplacer;
    TMasqueCours& masque = c.MasqueAReconstruire();
    // The mask takes a replaced and an evaluated resource. Outside replacement both are the same
    // one.
    masque.Construire(*FBaseXiSco, c.DateEffet(), cours,
                      avecRemplace ? c.RessourceARemplacer.Numero : ANumero, ANumero,
                      avecRemplace ? c.RessourceARemplacer.Genre : AGenre, AGenre, enr.Duree == 1,
                      semaines);
  }
  // Removes the mask on every return below and when a constraint raises; TerminerEvaluation covers
  // a failure during the construction above.
  struct TMasqueRetire {
    TContexteContraintesCours& C;
    ~TMasqueRetire() { C.RetirerMasque(); }
  } retrait{c};
  TMasqueCours& masque = *c.Masque();
  // An empty mask leaves nothing to evaluate for this resource.
  if (masque.EstVide()) return;
  {
    TypeDomaine u;
    // Joins the weeks of each position of the course, then keeps those of the resource. For a
    // course of length 2 with weeks {1,2} and {2,3} and a resource present in {2,3,4}, the joined
    // weeks {1,2,3} become {2,3}. The loop stops at the shorter of the two lengths.
    for (int32_t p = 0; p < int32_t(enr.Duree) && p < masque.Duree(); ++p)
      u.AjouterDomaine(masque.GetDomaine(p));
    semaines = u * ADomaineRessource;
  }
  // May raise the occurrence count set above, so it has to run before the constraints read it.
  DeterminerMatieresEtOccurrences(semaines);
  if (c.NbOccurrencesRessourceNecessaires > 1 && TraceCalculActive(tcEvaluationContraintes, true))
    EcrireTraceCalculFormat(u"   Occurrences nécessaire pour %s : %u",
                            {jc::NomRessource(FBaseXiSco, AGenre, ANumero),
                             uint32_t(c.NbOccurrencesRessourceNecessaires)});
  // Rooms take no part in the scoring, nor do other kinds of resources.
  const bool scoree =
      c.AvecOption(oeAvecMeilleurePlace) && FEvaluationRessource &&
      (AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe ||
       AGenre == TypeGenreRessource::PartieDivision);
  // Must come before the cousins are prepared, because that step adds their occupation to the
  // evaluator.
  if (scoree) FEvaluationRessource->ReInitialiser(AGenre, ANumero);

  std::span<uint32_t> cousins;
  {
    jc::TChrono parRessource(FProfilRechercheCousinsRessource, profils);
    jc::TChrono parCours(FProfilRechercheCousinsCours, profils, false);
    // The span looks into FCousins and holds until the next call of RechercherCousins. The only
    // later call in this method is in the pass over room groups, after the constraints have used
    // the span.
    cousins = RechercherCousins(AGenre, ANumero, semaines);
    PreparerCousins(cousins, false, semaines);
  }

  {
    // The constraints run with the course table and the table of the resource positioned on the
    // right records; the saved positions last as long as this block.
    TCourantSauve<TypeCours> courantCours(*FBaseXiSco->XiCours());
    TCourantSauve<TypeProfesseur> prof;
    TCourantSauve<TypeClasse> classe;
    TCourantSauve<TypePartieDeClasse> partie;
    TCourantSauve<TypeSalle> salle;
    switch (AGenre) {
      case TypeGenreRessource::Professeur:
        prof.Sauver(*FBaseXiSco->XiProfesseur()).Acceder(ANumero);
        break;
      case TypeGenreRessource::Classe:
        classe.Sauver(*FBaseXiSco->XiClasse()).Acceder(ANumero);
        break;
      case TypeGenreRessource::PartieDivision:
        partie.Sauver(*FBaseXiSco->XiPartieDeClasse()).Acceder(ANumero);
        break;
      case TypeGenreRessource::Salle:
        salle.Sauver(*FBaseXiSco->XiSalle()).Acceder(ANumero);
        break;
      default:
        break;
    }
    courantCours.Acceder(cours);
    // Applied with the narrowed weeks, not with the whole application domain.
    AppliquerContraintesRessourceEtCousins(*FValeursPlacesPourParcours, semaines, cousins);
    // The pass rebuilds the context's mask for each group. This does not disturb the scoring
    // below, which concerns teachers, classes and parts, never rooms.
    if (AGenre == TypeGenreRessource::Salle) PasseGroupesDeSalles(ANumero, semaines);
  }
  if (scoree) EvaluerRessourceScoree(semaines);
}

void TJeuDeContraintesCours::PasseGroupesDeSalles(uint32_t ASalle, const TypeDomaine& ADomaine) {
  TContexteContraintesCours& c = *ContexteCours();
  const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
  // A room inside groups also consumes the capacity of each of them, so every group up the chain
  // gets its own count, mask and cousins.
  SallesContenantes(ASalle, FSalles);
  if (FSalles.empty()) return;
  const TypeCours& enr = FBaseXiSco->XiCours()->Article(c.CoursAEvaluer.Numero);
  const bool traces = OptionsLibrairies().trace.actif;
  TCourantSauve<TypeSalle> courant(*FBaseXiSco->XiSalle());
  for (size_t i = 0; i < FSalles.size(); ++i) {
    const uint32_t groupe = FSalles[i];
    courant.Acceder(groupe);
    struct TEnTest {
      bool Actif;
      // Two pops for the two pushes below: the room, then its group.
      ~TEnTest() {
        if (!Actif) return;
        TracesCalculateur().PopRessourceEnTest({tcEvaluationContraintes});
        TracesCalculateur().PopRessourceEnTest({tcEvaluationContraintes});
      }
    } enTest{traces};
    if (traces) {
      TracesCalculateur().PushRessourceEnTest({tcEvaluationContraintes}, TypeGenreRessource::Salle,
                                              ASalle);
      TracesCalculateur().PushRessourceEnTest({tcEvaluationContraintes}, TypeGenreRessource::Salle,
                                              groupe);
    }
    c.NbOccurrencesRessourceNecessaires =
        NbOccurrencesNecessaires(TypeGenreRessource::Salle, groupe, ADomaine);
    c.IncrementNbSallesNecessaire = 0;
    // A group that already contains the replaced room does not gain a course by the exchange; any
    // other group needs one more place.
    if (remplacer && !SalleDansChaineDuRemplace(groupe)) {
      ++c.NbOccurrencesRessourceNecessaires;
      c.IncrementNbSallesNecessaire = 1;
    }
    c.MasqueAReconstruire().Construire(*FBaseXiSco, c.DateEffet(), c.CoursAEvaluer.Numero,
                                       remplacer ? c.RessourceARemplacer.Numero : 0, groupe,
                                       TypeGenreRessource::Salle, TypeGenreRessource::Salle,
                                       enr.Duree == 1, ADomaine);
    const std::span<uint32_t> trouves =
        RechercherCousins(TypeGenreRessource::Salle, groupe, ADomaine);
    // Copied out of FCousins so that the list survives a new search while the constraints run.
    FCousinsGroupe.assign(trouves.begin(), trouves.end());
    PreparerCousins(FCousinsGroupe, false, ADomaine);
    if (TraceCalculActive(tcEvaluationContraintes, true)) {
      UString liste;
      for (uint32_t k : FCousinsGroupe) liste += Format(u"%u ", {k});
      EcrireTraceCalculFormat(
          u"     Et pour le groupe de la salle évaluée, %s (%u), cousins %s ",
          {jc::NomRessource(FBaseXiSco, TypeGenreRessource::Salle, groupe), groupe, liste});
    }
    // Only the resource-group level is applied here; the room's own constraints have already run.
    AppliquerNiveauSurCousins(ncContrainteDeGroupeDeRessources, *FValeursPlacesPourParcours,
                              FCousinsGroupe, ADomaine);
  }
}

void TJeuDeContraintesCours::EvaluerRessourceScoree(const TypeDomaine& ADomaine) {
  TContexteContraintesCours& c = *ContexteCours();
  const bool profils = !c.AvecOption(oeAvecPlaceUnique) && TraceCalculActive(tcProfilage, true);
  if (TraceCalculActive(tcEvaluationContraintes, true))
    EcrireTraceCalcul(u"      Evaluation ressources");
  jc::TChrono chrono(FProfilEvaluerRessource, profils, false);
  // The course's own mask scores the place (a son's places are its own);
  // a son also gives its father's, over the same resource.
  TypeCoursAScorer a;
  // The scorer receives the single place and its weeks along with the flag that says whether they
  // apply.
  a.NumeroCours = c.CoursAEvaluer.Numero;
  a.AvecPlaceUnique = c.AvecOption(oeAvecPlaceUnique);
  a.PlaceUnique = c.CoursAEvaluer.PlaceUnique;
  a.DomaineUnique = c.CoursAEvaluerPlus.DomaineUnique;
  a.Masque = c.Masque();
  const TMasqueCours* aRetirer = a.Masque;
  const uint32_t pere = c.CoursAEvaluerPlus.NumeroPere;
  if (c.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursFils && pere != 0 &&
      !FBaseXiSco->XiCours()->ArticleAbsent(pere)) {
    // The father's mask is allocated at the first need and rebuilt for each son afterwards. A
    // father number without a record is passed over, and the course's own mask is then used for
    // both roles.
    if (!FMasquePere) FMasquePere = std::make_unique<TMasqueCours>();
    const TypeRessourceContexte& r = c.RessourceAEvaluer;
    FMasquePere->Construire(*FBaseXiSco, c.DateEffet(), pere, r.Numero, r.Numero, r.Genre, r.Genre,
                            FBaseXiSco->XiCours()->Article(pere).Duree == 1, ADomaine);
    aRetirer = FMasquePere.get();
  }
  TValeursPlacesScorees valeurs(*FValeursPlacesPourParcours);
  FEvaluationRessource->Appliquer(valeurs, a, ADomaine, aRetirer);
}

// --- F. Cousins.

TypeDomaine TJeuDeContraintesCours::DomaineAbsenceCoursNominal(uint32_t ANumeroCours,
                                                               const TypeDomaine& ADomaine) {
  TRequetesSubstituts* q = FBaseXiSco->RequetesSubstituts();
  TypeDomaine r;
  // Without the substitute queries no absence is known, so the course counts as present in every
  // week.
  if (!q) return r;
  TypeCausesAnnulationCours causes;
  for (int32_t k = 0; k <= int32_t(cacMalveroSuperposition); ++k)
    causes.Inclure(TypeCauseAnnulationCours(k));
  if (!FCacheFeriesOuvert) {
    q->DomaineAnnulationsCours(ANumeroCours, ADomaine, r, causes);
    return r;
  }
  // With the cache open, holidays are left out of the query and added from the cache: they depend
  // on the place only, and many cousins share the same places.
  causes.Exclure(cacJourFerie);
  q->DomaineAnnulationsCours(ANumeroCours, ADomaine, r, causes);
  TXiCours& tc = *FBaseXiSco->XiCours();
  const TypeCours& cours = tc.Article(ANumeroCours);
  const uint32_t pps = ContexteCours()->InfoBase.PlacesParSemaine;
  uint32_t place = jc::EstPlace(cours.Etat) ? tc.PlaceReelle(cours) : pps;
  // A course that is not placed, or whose place lies outside the grid, uses the extra last slot,
  // which has no holidays. With 240 places, a stored place of 300 becomes 240.
  if (place > pps) place = pps;
  TypeFerieEnCache& e = FCacheJoursFeries[place];
  if (!e.EnCache) {
    e.EnCache = true;
    e.Domaine = TypeDomaine();
    if (TRequetesJourFerie* jf = FBaseXiSco->RequetesJourFerie()) {
      // Looks at one place with length 1, so the place alone is enough as a key whatever the
      // length of the course.
      const TypePlaceEtDuree p =
          PlaceEtDuree(place, 1, TypeGenrePeriode::SemaineAB, FDomainePourCache);
      e.Domaine = jf->SemainesFerieesSurPlaces(p) * FDomainePourCache;
    }
  }
  // The slot covers all weeks of the evaluation and is cut to ADomaine at each use, so one entry
  // serves requests for different weeks.
  r.AjouterDomaine(e.Domaine * ADomaine);
  return r;
}

bool TJeuDeContraintesCours::CousinAIgnorer(uint32_t ANumeroCours,
                                            const TypeDomaine& ADomaine) const {
  const TContexteContraintesCours& c = *ContexteCours();
  const uint32_t evalue = c.CoursAEvaluer.Numero;
  // The evaluated course does not compete with itself, nor does a father with its own sons.
  if (ANumeroCours == evalue) return true;
  const TypeCours& k = FBaseXiSco->XiCours()->Article(ANumeroCours);
  if (k.Parente == TypeParenteCours::CoursFils && k.NumeroCoursPere == evalue) return true;
  if (const TTableauIndices* ignores = c.NumerosCousinsAIgnorer())
    if ((ADomaine - c.DomaineCousinAIgnorer).EstVide() &&
        (ignores->Contient(ANumeroCours) ||
         (k.NumeroCoursPere != 0 && ignores->Contient(k.NumeroCoursPere))))
      return true;
  // Under a waiting father only the brothers matter, and a waiting brother is kept. In the other
  // case every waiting course is ignored.
  if (c.CoursAEvaluerPlus.FilsDePereNonPlace) {
    if (!(k.Parente == TypeParenteCours::CoursFils &&
          k.NumeroCoursPere == c.CoursAEvaluerPlus.NumeroPere))
      return true;
  } else if (jc::EstEnAttente(k.Etat)) {
    return true;
  }
  // A course that is not placed has no weeks to compare and stays a cousin; a placed one must
  // share at least one real week with ADomaine.
  if (!jc::EstPlace(k.Etat)) return false;
  return (c.DomaineVraiCousin(k) * ADomaine).EstVide();
}

bool TJeuDeContraintesCours::CousinAEcarter(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  const bool substitut = PourSubstitut();
  const TypeCours& k = FBaseXiSco->XiCours()->Article(ANumeroCours);
  if (!substitut && k.StatutCours != TypeStatutCours::EnseignementNormal) return true;
  // When a substitute is evaluated, a normal course counts only if it is present in some week
  // asked for. With weeks {3,4}, an absence in {3,4} drops it, while an absence in {3} alone keeps
  // it.
  if (substitut &&
      (k.StatutCours == TypeStatutCours::EnseignementNormal ||
       k.StatutCours == TypeStatutCours::EnseignementHistorique) &&
      (ADomaine - DomaineAbsenceCoursNominal(ANumeroCours, ADomaine)).EstVide())
    return true;
  // A heterogeneous father is dropped because its sons are judged one by one; the next line does
  // the reverse for sons represented by their father.
  if (k.Parente == TypeParenteCours::CoursPere && EstCoursPereHeterogene(ANumeroCours)) return true;
  if (EstFilsDePereHomogene(k)) return true;
  return CousinAIgnorer(ANumeroCours, ADomaine);
}

std::span<uint32_t> TJeuDeContraintesCours::RechercherCousins(TypeGenreRessource AGenre,
                                                              uint32_t ANumero,
                                                              const TypeDomaine& ADomaine) {
  TContexteContraintesCours& c = *ContexteCours();
  const bool substitut = c.PourSubstitut;
  TypeStatutsCours statuts;
  if (substitut) {
    // A substitute competes with every status up to the historical one except class councils;
    // otherwise only normal courses are asked for, as CousinAEcarter also requires.
    for (int32_t s = 0; s <= int32_t(TypeStatutCours::EnseignementHistorique); ++s)
      if (TypeStatutCours(s) != TypeStatutCours::ConseilDeClasse)
        statuts.Inclure(TypeStatutCours(s));
  } else {
    statuts.Inclure(TypeStatutCours::EnseignementNormal);
  }
  FCousins.clear();
  TXiRelationCoursRessource& relations = *FBaseXiSco->XiRelationCoursRessource();
  // Reads FCandidats as it stands at the call, so it runs after each search and adds to FCousins.
  auto Filtrer = [&] {
    for (const TypeCardinalDomaine& k : FCandidats)
      if (!CousinAEcarter(relations.Article(k.Numero).NumeroCours, k.Domaine))
        FCousins.push_back(k.Numero);
  };
  RechercherRelationsCousines(*FBaseXiSco, c.DateEffet(), AGenre, FCandidats, false, ADomaine,
                              statuts, ANumero);
  Filtrer();
  // Two parts may share pupils without being the same resource. This second search concerns only
  // the part of a son course, for a date that is not annual and when the option asks for it.
  if (OptionsNebrix().GestionSemaines.EmpecherElevesEnCommunCoursFreres && !substitut &&
      !c.DateEffet().EstAnnuel() && AGenre == TypeGenreRessource::PartieDivision &&
      c.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursFils) {
    RechercherRelationsCousinesParEleves(*FBaseXiSco, ANumero, c.CoursAEvaluer.Numero, FCandidats,
                                         ADomaine);
    Filtrer();
  }
  // Both searches may return the same relation: {12, 7, 12} becomes {7, 12}. Without this a cousin
  // would be counted twice.
  std::sort(FCousins.begin(), FCousins.end());
  FCousins.erase(std::unique(FCousins.begin(), FCousins.end()), FCousins.end());
  // A view of the member buffer, left writable so that PreparerCousins can zero an entry.
  return FCousins;
}

// --- G. Cousin preparation.

void TJeuDeContraintesCours::PreparerCousins(std::span<uint32_t> ARelations, bool AFiltrer,
                                             const TypeDomaine& ADomaine) {
  TContexteContraintesCours& c = *ContexteCours();
  TXiRelationCoursRessource& relations = *FBaseXiSco->XiRelationCoursRessource();
  TXiCours& tc = *FBaseXiSco->XiCours();
  TCourantSauve<TypeCours> courantCours(tc);
  TCourantSauve<TypeRelationCoursRessource> courantRelation(relations);
  const TypeGenreRessource genre = c.RessourceAEvaluer.Genre;
  const bool scoree =
      c.AvecOption(oeAvecMeilleurePlace) && FEvaluationRessource &&
      (genre == TypeGenreRessource::Professeur || genre == TypeGenreRessource::Classe ||
       genre == TypeGenreRessource::PartieDivision);
  const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
  // Places in the way are worked out only when something uses them: a diagnostic, a failure
  // solution, the forced option of substitutes, or a father. They are not in replacement mode.
  const bool genants = (c.AvecOption(oeAvecDiagnostic) || c.AvecOption(oeAvecSolutionEchec) ||
                        c.AvecOption(oeAvecPlacesGenantesForcees) ||
                        c.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere) &&
                       !remplacer && c.GerePlacesOuCousinGenant();
  const bool optimiseur = TOptimisationsCoursPeres::AvecOptimisationCoursPeres(FOptimPere);
  const uint32_t pereEvalue = c.CoursAEvaluerPlus.NumeroPere;
  // Taken by reference on purpose: a cousin filtered out is set to 0 in the caller's list, which
  // keeps its length, and zeros are skipped here.
  for (uint32_t& n : ARelations) {
    if (n == 0 || relations.ArticleAbsent(n)) continue;
    const TypeRelationCoursRessource& r = relations.Article(n);
    if (tc.ArticleAbsent(r.NumeroCours)) continue;
    courantRelation.Acceder(n);
    courantCours.Acceder(r.NumeroCours);
    if (AFiltrer && CousinAIgnorer(r.NumeroCours, ADomaine)) {
      n = 0;
      continue;
    }
    const TypeCours& k = tc.Article(r.NumeroCours);
    const TypeDomaine semaines = ADomaine * c.DomaineVraiCousin(k);
    const uint32_t debut = c.PlaceVraieCousin(k);
    // The occupation is an inclusive range: place 10 with length 3 covers 10 to 12. A zero length
    // is refused because the end would fall before the start, and a place outside the week means
    // the course occupies nothing.
    if (scoree && debut < c.InfoBase.PlacesParSemaine && k.Duree > 0)
      FEvaluationRessource->AjouterOccupation(debut, debut + k.Duree - 1, r.NumeroCours, semaines);
    // Searched only if the context has no entry yet for this relation and course, which avoids
    // repeating the work for a cousin already met.
    if (genants &&
        !c.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(n, r.NumeroCours)) {
      // True for a brother, and also when neither course has a father, both numbers being 0. The
      // search then bears on the cousin itself without the optimiser. A son of another father is
      // represented by that father, with the optimiser when there is one.
      const bool memePere = k.NumeroCoursPere == pereEvalue;
      const uint32_t qui = !memePere && k.NumeroCoursPere != 0 ? k.NumeroCoursPere : r.NumeroCours;
      c.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(r, qui,
                                                                     memePere ? false : optimiseur);
    }
  }
}

// --- H. Subjects and occurrences.

void TJeuDeContraintesCours::DeterminerMatieresEtOccurrences(const TypeDomaine& ADomaine) {
  TContexteContraintesCours& c = *ContexteCours();
  const bool remplacer = c.AvecOption(oeAvecRessourceARemplacer);
  const bool avecRemplace = remplacer && c.RessourceARemplacer.Numero != 0;
  // Occurrences are counted on the resource being replaced when it is known, otherwise on the one
  // being evaluated.
  const TypeRessourceContexte compte = avecRemplace ? c.RessourceARemplacer : c.RessourceAEvaluer;
  const uint32_t cours = c.CoursAEvaluer.Numero;
  TXiCours& tc = *FBaseXiSco->XiCours();
  TXiRelationCoursRessource& relations = *FBaseXiSco->XiRelationCoursRessource();
  const bool pere = tc.Article(cours).Parente == TypeParenteCours::CoursPere;

  FFreres.clear();
  if (!pere) {
    FFreres.push_back(cours);
  } else {
    TTamponNumeros LFils, LRelations;
    CoursFilsEnPlace(tc, cours, *LFils);
    for (uint32_t f : *LFils) {
      // Replacing without a known resource gives nothing to filter on, so every placed son is
      // kept. Otherwise a son is kept only if it holds the counted resource in these weeks.
      if (remplacer && !avecRemplace) {
        FFreres.push_back(f);
        continue;
      }
      RelationsDuCoursEtRessourceSurDomaineEnPlace(relations, f, compte.Genre, compte.Numero,
                                                   ADomaine, *LRelations);
      if (!LRelations->empty()) FFreres.push_back(f);
    }
  }
  // Stays 0 for classes, parts and other kinds, which the test below then leaves out: only a
  // teacher or a room with at least two occurrences can raise the need.
  int32_t nbOccurrences = 0;
  if (compte.Genre == TypeGenreRessource::Professeur && compte.Numero != 0)
    nbOccurrences = FBaseXiSco->XiProfesseur()->Article(compte.Numero).NombreDOccurences;
  else if (compte.Genre == TypeGenreRessource::Salle && compte.Numero != 0)
    nbOccurrences = FBaseXiSco->XiSalle()->Article(compte.Numero).NombreDOccurences;
  for (uint32_t f : FFreres) {
    if (remplacer) c.NumerosMatieresAEvaluer.Add(tc.Article(f).NumeroMatiere);
    if (nbOccurrences < 2) continue;
    int32_t n = NbOccurrencesNecessaires(compte.Genre, compte.Numero, ADomaine);
    // One more for the course to come, since no replaced resource already carries it: a room used
    // by 2 courses in a week needs 3.
    if (remplacer && !avecRemplace) ++n;
    // Only ever raises the count set by AppliquerContraintesRessource, so the extra occurrence
    // added there is not lost.
    c.NbOccurrencesRessourceNecessaires = std::max(c.NbOccurrencesRessourceNecessaires, n);
  }
  // In replacement mode the subjects came from the courses themselves in the loop above; here they
  // come from the resource's relations, for the father and then for each son kept. The number 0
  // means no subject and is left out.
  if (!remplacer && compte.Numero != 0) {
    FTampon.clear();
    TRequetesCoursDeRessource& q = *FBaseXiSco->RequetesCoursDeRessource();
    q.MatieresDeCoursPourRessource(c.DateEffet(), cours, compte.Genre, compte.Numero, true,
                                   ADomaine, FTampon);
    if (pere)
      for (uint32_t f : FFreres)
        q.MatieresDeCoursPourRessource(c.DateEffet(), f, compte.Genre, compte.Numero, true,
                                       ADomaine, FTampon);
    for (uint32_t m : FTampon)
      if (m != 0) c.NumerosMatieresAEvaluer.Add(m);
  }
}

}  // namespace tessaron
