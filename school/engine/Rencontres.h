// Parent-teacher meetings on the constraint frame (Contraintes.h). A meeting
// joins one teacher with one pupil's responsibles for a number of minutes
// inside a session (one day, a first minute, a length). Its grid is one day
// of 24 sequences of 60 places, one place per minute (place p is minute p,
// 1440 is no place), evaluated over the one week {1}.
//
// The set (TJeuDeContraintesRencontres) applies seven constraints: at the
// course level the session's end, the full hours a meeting may not straddle
// and the session's unavailabilities; at the resource level the teacher's or
// responsible's hard unavailabilities; at the cousin level, over the other
// placed meetings of the teacher and then of each responsible in the session,
// non-simultaneity, the breaks wanted between two meetings, and a preference
// for meetings that close up the resource's day. The context's resource
// under evaluation is (Salle, 0) for the meeting's own levels, (Professeur,
// teacher) in the teacher pass and (Groupe, responsible) in a responsible's.
//
// The evaluator (TEvaluateurRencontre) owns one set, one place-value object
// and one diagnostics store, reused by every evaluation: a warm evaluation
// allocates nothing. Only EvaluerRencontre and MeilleurePlaceRencontre write
// the meeting's urgency (NonUrgence) back, in the caller's transaction; the
// two checks leave it alone.
//
// Current records of the meeting, session and availability tables are left
// as found, also on an exception. Caller's thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/engine/Contraintes.h"
#include "school/engine/TableauDomaine.h"
#include "school/model/settings/ParametresGrille.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;
class TContexteContraintes;
class TDiagnostics;
class TValeursPlaces;

inline constexpr uint32_t KPlacesRencontre = 1440;  // minutes of the day; also "no place"

// The meeting grid: one day of 24 sequences of 60 minutes, 45 bitsets.
TypeInfoGrilleCalcul GrilleRencontres();

// The week of every meeting evaluation: {1}.
TypeDomaine DomaineRencontres();

// Asked during one evaluation for a placed cousin ACandidate in the way of
// the evaluated meeting ADeposeePar: true makes the overlapping starts
// possible, at AIncrementValeur.
using TypeTestSolutionEchec =
    std::function<bool(uint32_t ACandidate, uint32_t ADeposeePar, int32_t& AIncrementValeur)>;

class TJeuDeContraintesRencontres : public TJeuDeContraintes {
 public:
  // Takes the context; no diagnostic is eliminated.
  TJeuDeContraintesRencontres(TBaseXiSco* ABaseXiSco,
                              std::unique_ptr<TContexteContraintes> AContexte);

  TContexteContraintes* ContexteRencontres() const { return Contexte(); }
  // The test method of the application running; none outside one.
  const TypeTestSolutionEchec* ModeSolutionEchec() const { return FModeSolutionEchec; }

  // Fills AValeursPlaces (and ADiagnostics when given) for every start
  // minute of the meeting: the meeting's levels, the teacher's pass, then
  // one pass per responsible of the meeting. A missing meeting or session
  // raises the table's missing-article error.
  void AppliquerContraintesRencontreNumero(uint32_t ARencontre, TDiagnostics* ADiagnostics,
                                           TValeursPlaces& AValeursPlaces,
                                           const TypeDiagnostics& ADiagnosticsInactifs,
                                           const TypeTestSolutionEchec* AModeSolutionEchec);

 private:
  const TypeTestSolutionEchec* FModeSolutionEchec = nullptr;
  std::vector<uint32_t> FRencontres;  // work lists, reused
  std::vector<uint32_t> FCousins;
  std::vector<uint32_t> FResponsables;
};

// The base of the meeting cousin constraints: the walk over the cousins
// (other placed meetings of the resource evaluated, in the session), each
// current in the meeting table while Appliquer runs; the evaluated meeting
// is the context's CoursAEvaluer.
class TContrainteIndirecteRencontre : public TContrainteIndirecte {
 public:
  void AppliquerSurCousins(std::span<const uint32_t> ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;

 protected:
  using TContrainteIndirecte::TContrainteIndirecte;
};

// The run-past-the-end starts of a meeting: E - D + 1 .. E - 1.
class TContrainteHorsGrille : public TContrainte {
 public:
  explicit TContrainteHorsGrille(TBaseXiSco* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The starts whose meeting would straddle a full hour up to the session's end.
class TContrainteChevauchementHeures : public TContrainte {
 public:
  explicit TContrainteChevauchementHeures(TBaseXiSco* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The session's unavailable minutes (DiagIndisponibiliteCours).
class TContrainteIndisponibilitesSessionRencontre : public TContrainte {
 public:
  explicit TContrainteIndisponibilitesSessionRencontre(TBaseXiSco* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The evaluated teacher's or responsible's unavailable minutes
// (DiagIndisponibiliteDureRessource).
class TContrainteIndisponibilitesRessourceRencontre : public TContrainte {
 public:
  explicit TContrainteIndisponibilitesRessourceRencontre(TBaseXiSco* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// No overlap with a cousin: DiagOccupeVerrouilleDure for an imposed one,
// DiagOccupe for a placed one; the test method may turn the forbid into an
// increment.
class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  explicit TContrainteNonSimultaneiteRessourceRencontre(TBaseXiSco* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The session's break between two meetings of a teacher or of a
// responsible, before and after each cousin.
class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
 public:
  explicit TContrainteSuccessionRencontre(TBaseXiSco* ABase);
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // The starts overlapping the cousin, left to non-simultaneity.
  TTableauDomaine FGenants;
};

// Prefers the starts that close up the resource's day: penalties before its
// first cousin, after its last one, and by the idle gaps between cousins.
class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  explicit TContrainteQualiteRessourceRencontre(TBaseXiSco* ABase);
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  static constexpr uint32_t KNonFixe = 0xFFFFFFFF;
  // Per start minute: before - 1 idle minutes since the previous cousin's
  // end, after - 1 until the next cousin's start; (0, 0) overlaps a cousin.
  struct TypeDistance {
    uint32_t Avant = KNonFixe;
    uint32_t Apres = KNonFixe;
  };
  const TypeDistance& Distance(uint32_t APlace) const { return FDistance[APlace]; }
  uint32_t PlaceDebutPresence() const { return FPlaceDebutPresence; }
  uint32_t PlaceLiberation() const { return FPlaceLiberation; }

 private:
  uint32_t FPlaceDebutPresence = KPlacesRencontre;
  uint32_t FPlaceLiberation = 0;  // 0: no cousin seen
  std::array<TypeDistance, KPlacesRencontre> FDistance;
};

// A new context on the meeting grid, the set over it and the seven
// constraints, level by level.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres(
    TBaseXiSco* ABaseXiSco);

// The meetings of the meeting's session with its teacher or with one of its
// responsibles, whatever their state, ascending and without repeats; the
// meeting itself only when AAvecElle. A missing meeting raises.
std::vector<uint32_t> RencontresLiees(TBaseXiSco* ABase, uint32_t ARencontre, bool AAvecElle);

// Adds to AGenantes the linked meetings (RencontresLiees, without it) that
// the meeting would overlap at APlace; false at the first imposed one when
// AAccepterImposees is false (what was added stays).
bool RencontresGenantes(TBaseXiSco* ABase, uint32_t ARencontre, uint32_t APlace,
                        TypeEnsembleCardinal& AGenantes, bool AAccepterImposees);

class TEvaluateurRencontre {
 public:
  struct TypeOptionsEvaluation {
    int32_t CoefNonUrgenceDernierePlace = -10;
    int32_t CoefNonUrgencePartieValeurs = 10;
    int32_t CoefNonUrgenceNombrePlaces = 1;
    // Entry p: p x 1000000 - 5000000.
    std::array<int32_t, 8> IncrementNonUrgenceParPriorite{-5000000, -4000000, -3000000, -2000000,
                                                          -1000000, 0,        1000000,  2000000};
  };

  explicit TEvaluateurRencontre(TBaseXiSco* ABase);
  ~TEvaluateurRencontre();
  TEvaluateurRencontre(const TEvaluateurRencontre&) = delete;
  TEvaluateurRencontre& operator=(const TEvaluateurRencontre&) = delete;

  const TypeOptionsEvaluation& OptionsEval() const { return FOptionsEval; }
  TJeuDeContraintesRencontres& Contraintes() const { return *FContraintes; }

  // Every start of the session; the best start (1440: none). The objects
  // handed out stay the evaluator's and are overwritten by its next
  // evaluation (ADiagnostics none without diagnostics). Writes NonUrgence.
  uint32_t EvaluerRencontre(uint32_t ARencontre, bool AAvecDiagnostic, TDiagnostics*& ADiagnostics,
                            TValeursPlaces*& AValeursPlaces,
                            const TypeDiagnostics& ADiagnosticsInactifs);
  // The starts APlaceDebut .. APlaceFin without diagnostics; with a test
  // method a start qualifies only above twice the stored urgency. Writes
  // NonUrgence.
  uint32_t MeilleurePlaceRencontre(uint32_t ARencontre, uint32_t APlaceDebut,
                                   const TypeDiagnostics& ADiagnosticsInactifs,
                                   const TypeTestSolutionEchec* AModeSolutionEchec,
                                   uint32_t APlaceFin);
  // True when the meeting or the responsible does not exist; false when the
  // meeting is not placed; else whether the responsible is busy or
  // unavailable at the meeting's place.
  bool PlaceRencontreImpossiblePourResponsable(uint32_t ANumeroRencontre,
                                               uint32_t ANumeroResponsable);
  // Whether a resource of the meeting is unavailable (hard) at APlace.
  bool PresenceIndisponibiliteDure(uint32_t ANumeroRencontre, uint32_t APlace);
  // The place values kept for another meeting than ARencontre are dropped.
  void InvaliderSaufRencontre(uint32_t ARencontre);

 private:
  // The evaluation core over APlaceDebut .. APlaceFin: the best start, the
  // urgency written back only when AEcrireNonUrgence.
  uint32_t EvaluerPlacesRencontre(uint32_t ARencontre, uint32_t APlaceDebut,
                                  const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic,
                                  const TypeTestSolutionEchec* AModeSolutionEchec,
                                  uint32_t APlaceFin, bool AEcrireNonUrgence);

  TBaseXiSco* FBaseXiSco;  // not owned
  TypeOptionsEvaluation FOptionsEval;
  std::unique_ptr<TJeuDeContraintesRencontres> FContraintes;
  std::unique_ptr<TValeursPlaces> FValeursPlaces;
  std::unique_ptr<TDiagnostics> FDiagnostics;
  std::vector<uint32_t> FResponsables;  // reused
};

}  // namespace tessaron
