// The constraint set of the course engine and the one entry through which a
// course is evaluated: for a course, a set of weeks and a mode, it fills a
// TValeursPlaces with the weeks in which the course may stand at every
// place of the grid, its values and, when asked, its diagnostics. Levels 0
// and 1 act on the course; then, for each of its resources in (genre,
// number) order, the resource level and the cousin level over the courses
// that compete for it, and for a room the room-group level over the rooms
// that contain it, nearest first.
//
// One evaluation is one call of the worker (AppliquerContraintesCoursNumero).
// Its state (in-the-way table, cousins to ignore, room counts, holiday
// cache, resource evaluator, father bracket) lives in one scope object: an
// exception from a constraint reaches the caller with the base's current
// records, the bracket, the cousins to ignore and the holiday cache
// restored, and the next evaluation starts clean. Buffers are the set's and
// kept between evaluations.
//
// Caller's thread only; evaluations are not re-entrant (the set, its
// context and the thread's pool of course resources are shared).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/Contraintes.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/EvaluationRessource.h"
#include "school/engine/ProfilCalcul.h"
#include "school/engine/TypesEvaluation.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/ListesModele.h"

namespace tessaron {

class TBaseXiSco;
class TDiagnostics;
class TOptimisationsCoursPeres;
class TTableauIndices;
class TValeursPlaces;

// The one question the set and the non-simultaneity ask of the permutable
// courses of a substitute.
class ICoursPermutables {
 public:
  virtual bool EstCoursNumeroPermutable(uint32_t ANumeroCours) const = 0;

 protected:
  ~ICoursPermutables() = default;
};

// Room number -> occurrences needed, computed by the caller.
using TypeNbOccurrencesSalles = std::vector<std::pair<uint32_t, uint32_t>>;

// The place values as the resource scoring sees them: the score adds to the
// value without a diagnostic.
class TValeursPlacesScorees final : public IValeursPlacesScorees {
 public:
  explicit TValeursPlacesScorees(TValeursPlaces& AValeurs) : FValeurs(AValeurs) {}
  bool Possible(int32_t ASemaine, uint32_t APlace) const override;
  void IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur) override;

 private:
  TValeursPlaces& FValeurs;
};

// The options of a mode (AAvecDiagnostic: some diagnostics object given;
// AFilsDePereNonPlace: a son whose father is not placed).
TypeOptionsEvaluation OptionsDuMode(TypeModeEvaluationCours AMode, bool AAvecDiagnostic,
                                    bool AFilsDePereNonPlace);
// The diagnostics that stay active for a son of an unplaced father.
const TypeDiagnostics& DiagnosticsActifsFilsDePereNonPlace();

class TJeuDeContraintesCours : public TJeuDeContraintes, public IJeuContraintesMatieres {
 public:
  // The context is owned. The optimiser (may be none) is not.
  TJeuDeContraintesCours(TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptimPere,
                         std::unique_ptr<TContexteContraintesCours> AContexteCours,
                         const TypeDiagnostics& ADiagnosticsAEliminer);
  ~TJeuDeContraintesCours() override;

  TContexteContraintesCours* ContexteCours() const;
  TOptimisationsCoursPeres* OptimPere() const { return FOptimPere; }
  TypeModeAuto EnModeAutomatique() const { return FEnModeAutomatique; }
  bool PourSubstitut() const;

  void InitialiserProfils() override;
  void TracerProfils() override;

  // --- Evaluation. Every form fills AValeursPlaces.

  // No cousin to ignore, no precomputed room counts.
  void AppliquerContraintesCoursNumero(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                       const TypeDomaine& ADomaineApplication,
                                       TypeModeEvaluationCours AMode, TDiagnostics* AAvecDiagnostic,
                                       TDiagnostics* AAvecDiagAssoupli,
                                       const TypeDiagnostics& ADiagnosticsInactifs,
                                       TValeursPlaces& AValeursPlaces,
                                       TypeModeAuto AModeAutomatique);
  // One cousin course to ignore (0: none).
  void AppliquerContraintesCoursNumero(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                       const TypeDomaine& ADomaineApplication,
                                       TypeModeEvaluationCours AMode, TDiagnostics* AAvecDiagnostic,
                                       TDiagnostics* AAvecDiagAssoupli,
                                       const TypeDiagnostics& ADiagnosticsInactifs,
                                       TValeursPlaces& AValeursPlaces, uint32_t ACousinAIgnorer,
                                       const TypeDomaine& ADomAnnulationCousin,
                                       TypeModeAuto AModeAutomatique,
                                       const TypeNbOccurrencesSalles* ANbOccurrencesSalles);
  // The worker. An empty ADomAnnulationCousin means ADomaineApplication;
  // zero cousin numbers are not kept.
  void AppliquerContraintesCoursNumero(
      const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
      const TypeDomaine& ADomaineApplication, TypeModeEvaluationCours AMode,
      TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
      const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
      std::span<const uint32_t> ACousinsAIgnorer, const TypeDomaine& ADomAnnulationCousin,
      TypeModeAuto AModeAutomatique, const TypeNbOccurrencesSalles* ANbOccurrencesSalles);
  // The permutations mode with APermutables set for the call only.
  void AppliquerContraintesCoursPermutables(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                            const TypeDomaine& ADomaineApplication,
                                            TDiagnostics* AAvecDiagnostic,
                                            const TypeDiagnostics& ADiagnosticsInactifs,
                                            TValeursPlaces& AValeursPlaces,
                                            const ICoursPermutables* APermutables);
  // The course at its real place over ADomaine and its weeks.
  void DiagnosticCoursASaPlace(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                               const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                               const TypeDiagnostics& ADiagnosticsInactifs,
                               TypeModeAuto AModeAutomatique);
  // The course at APlace only (single-place mode).
  void DiagnosticCoursAPlaceUnique(const TypeDateEffet& ADateEffet, uint32_t ANumeroCours,
                                   const TypeDomaine& ADomaine, uint32_t APlace,
                                   TValeursPlaces& AValeursPlaces,
                                   const TypeDiagnostics& ADiagnosticsInactifs,
                                   TDiagnostics* AAvecDiagnostic, TDiagnostics* AAvecDiagAssoupli,
                                   TypeModeAuto AModeAutomatique,
                                   const TypeNbOccurrencesSalles* ANbOccurrencesSalles);

  // --- Queries.

  // With an optimiser: not totally homogeneous; without: a father.
  bool EstCoursPereHeterogene(uint32_t ANumeroCours) const override;
  bool EstCoursHomogeneOccupation(uint32_t ANumeroCours) const;
  // Set only inside AppliquerContraintesCoursPermutables.
  const ICoursPermutables* Permutables() const { return FPermutables; }
  // Alive only during an evaluation with the best-place option.
  TEvaluationRessource* EvaluationRessource() {
    return FEvaluationRessource ? &*FEvaluationRessource : nullptr;
  }
  TypeEnsembleCardinal& CoursIncompatiblesDejaTraites() override {
    return FCoursIncompatiblesDejaTraites;
  }

  // --- The steps, public for the services of the set and the tests; they
  // work on the context of the running evaluation.

  // Options, single place, inactive diagnostics, new in-the-way table.
  void PreparerOptionsEvaluation(TypeModeEvaluationCours AMode, TDiagnostics* AAvecDiagnostic,
                                 TDiagnostics* AAvecDiagAssoupli,
                                 const TypeDiagnostics& ADiagnosticsInactifs);
  // The relation of that course over those weeks is dropped from the cousins.
  bool CousinAEcarter(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  bool CousinAIgnorer(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
  // The weeks the nominal course loses to substitute handling.
  TypeDomaine DomaineAbsenceCoursNominal(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The cousin relations of the resource over the weeks, increasing; valid
  // until the next search.
  std::span<uint32_t> RechercherCousins(TypeGenreRessource AGenre, uint32_t ANumero,
                                        const TypeDomaine& ADomaine);
  // Scoring occupation and in-the-way places of the cousins; with AFiltrer
  // the ignored ones are set to 0.
  void PreparerCousins(std::span<uint32_t> ARelations, bool AFiltrer, const TypeDomaine& ADomaine);
  void DeterminerMatieresEtOccurrences(const TypeDomaine& ADomaine);
  int32_t NbOccurrencesNecessaires(TypeGenreRessource AGenre, uint32_t ANumero,
                                   const TypeDomaine& ADomaine);
  // The rooms that contain ASalle, nearest first, into ASalles (emptied);
  // a cycle of the room-relation table ends the walk with a journal line.
  void SallesContenantes(uint32_t ASalle, std::vector<uint32_t>& ASalles);
  void EvaluerCoursCourant(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces);
  void EvaluerRessourceDuCours(TypeGenreRessource AGenre, uint32_t ANumero,
                               const TypeDomaine& ADomaineRessource,
                               const TypeDomaine& ADomaineApplication);
  // The place values the resource passes write into, for a pass run
  // outside EvaluerCoursCourant; none when it ends.
  void SetValeursPlacesPourParcours(TValeursPlaces* AValeursPlaces) {
    FValeursPlacesPourParcours = AValeursPlaces;
  }
  void AppliquerContraintesRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                     const TypeDomaine& ADomaineRessource,
                                     const TypeDomaine& ADomaineApplication);
  // Closes the in-the-way table, empties the subjects, drops the cousins to
  // ignore and the room counts.
  void TerminerEvaluation();

  TProfilCalcul& ProfilGeneral() { return FProfilGeneral; }

 protected:
  // A room met twice walking up the containing rooms: the walk stops. The
  // event journals of the process get a line.
  virtual void JournaliserCycleSalles(uint32_t ASalle);

 private:
  class TEvaluation;
  class TCacheFeries;

  bool EstFilsDePereHomogene(const TypeCours& ACours) const;
  bool SalleDansChaineDuRemplace(uint32_t ASalle);
  void PasseGroupesDeSalles(uint32_t ASalle, const TypeDomaine& ADomaine);
  void EvaluerRessourceScoree(const TypeDomaine& ADomaine);

  TOptimisationsCoursPeres* FOptimPere;
  TValeursPlaces* FValeursPlacesPourParcours = nullptr;
  TypeModeAuto FEnModeAutomatique = TypeModeAuto::cModeManuel;
  // The holiday cache of a substitute evaluation: per week place (plus one
  // for a course without place) the holiday weeks of that place's day.
  TypeDomaine FDomainePourCache;
  struct TypeFerieEnCache {
    TypeDomaine Domaine;
    bool EnCache = false;
  };
  std::vector<TypeFerieEnCache> FCacheJoursFeries;
  bool FCacheFeriesOuvert = false;
  TProfilCalcul FProfilGeneral;
  TProfilCalcul FProfilEvaluerRessource;
  TProfilCalcul FProfilRechercheCousinsCours;
  TProfilCalcul FProfilRechercheCousinsRessource;
  TProfilCalcul FProfilMasqueCours;
  std::optional<TEvaluationRessource> FEvaluationRessource;
  TypeEnsembleCardinal FCoursIncompatiblesDejaTraites;
  const ICoursPermutables* FPermutables = nullptr;
  // The worker's own cousins to ignore, kept for reuse.
  IPtr<TTableauIndices> FCousinsAIgnorer;
  // Buffers kept between evaluations.
  std::vector<TypeCardinalDomaine> FCandidats;
  std::vector<uint32_t> FCousins;
  std::vector<uint32_t> FCousinsGroupe;
  std::vector<std::pair<TypeGenreRessourceEtNumero, TypeDomaine>> FRessources;
  std::vector<uint32_t> FSalles;
  std::vector<uint32_t> FChaineRemplacee;
  std::vector<uint32_t> FFreres;
  std::vector<uint32_t> FTampon;
  std::vector<uint32_t> FParties;
  TypeEnsembleCardinal FPartiesCollectees;
  std::unique_ptr<TMasqueCours> FMasquePere;
};

// The same set for substitute courses; the context says it runs for them.
class TJeuDeContraintesSubstitut : public TJeuDeContraintesCours {
 public:
  using TJeuDeContraintesCours::TJeuDeContraintesCours;
};

}  // namespace tessaron
