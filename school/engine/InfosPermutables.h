// The courses that can swap places with a dated course (a substitute, a
// moved or replacement course, or a normal course of the week), or that can
// be put at a given place, for the course-permutation builder: for each
// answer the diagnostics left on both sides and whether the swap only works
// once the rooms are given up. Courses are evaluated through the base's
// substitute service (IServiceSubstitut::EvaluerSubstitut, places possible)
// and the overlap analysis; every trial that changes the base (the source
// set aside, a temporary substitute without rooms) runs in a transaction
// of kind 1 that is always rolled back, also when the trial raises.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "school/engine/Diagnostics.h"
#include "school/engine/ValeursPlaces.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

// The diagnostics of the source at the candidate's place and of the
// candidate at the source's place; either may be none.
struct TypePaireDiags {
  std::unique_ptr<TDiagnostics> DiagSource;
  std::unique_ptr<TDiagnostics> DiagCible;
};

class TInfosPermutables {
 public:
  // Every evaluation and trial is limited to the weeks ADomaine.
  TInfosPermutables(TBaseXiSco* ABase, const TypeDomaine& ADomaine);
  ~TInfosPermutables();
  TInfosPermutables(const TInfosPermutables&) = delete;
  TInfosPermutables& operator=(const TInfosPermutables&) = delete;

  // The courses that can swap with ACours, increasing. EArgumentInvalide
  // "Cours non conforme pour chercher permutables substituts" for a father,
  // a course failed or to place, or a class council.
  TCardinalDynArray ChercherPermutablesCours(uint32_t ACours,
                                             const TypeDiagnostics& ADiagnosticsAcceptablesSource,
                                             const TypeDiagnostics& ADiagnosticsAcceptablesCible);
  // The courses of AParmiCours that can be put at APlace, increasing.
  TCardinalDynArray ChercherPermutablesPlace(uint32_t APlace, std::span<const uint32_t> AParmiCours,
                                             const TypeDiagnostics& ADiagnosticsAcceptables);
  // For a course of the last answer: its diagnostics (owned by the finder,
  // alive until the next search), whether the candidate goes without rooms,
  // and whether the initial course does. None and false for another course.
  void GetDiagPermutable(uint32_t APermutable, TDiagnostics*& ADiagSurCoursInitial,
                         TDiagnostics*& ADiagSurPermutable, bool& AInitialEstHorsSalles,
                         bool& APermutableEstHorsSalles) const;
  // Sets the course aside for the running trial: a substitute-like course
  // loses the weeks (even locked) and its normal course, if any, is the one
  // cancelled for them. To be called inside a transaction.
  void IgnorerCours(uint32_t ACours);

  const TypeDomaine& Domaine() const { return FDomaine; }
  TValeursPlaces& ValeursPlaces() { return *FValPlaces; }
  TDiagnostics& Diagnostics() { return *FDiags; }
  // Evaluates the course into the place values and the store (the
  // finder's, or AStore).
  void Evaluer(uint32_t ACours) { Evaluer(ACours, *FDiags); }
  void Evaluer(uint32_t ACours, TDiagnostics& AStore);

  // The sets of the search.
  static const TypeDiagnostics& DiagnosticsOccupation();

 private:
  using TypeTable = std::map<uint32_t, TypePaireDiags>;

  bool Accepte(uint32_t APlace, const TypeDiagnostics& AAcceptables) const;
  void CandidatsALaPlace(uint32_t ACours, uint32_t APlace, uint32_t AExclusSubstitutsDe,
                         TCardinalDynArray& AResultat);
  void RechercherPermutables(uint32_t ACours, uint32_t APlaceInitiale, uint32_t AExclusSubstitutsDe,
                             const TypeDiagnostics& AAcceptablesSource,
                             const TypeDiagnostics& AAcceptablesCible);
  void EvaluerCandidats(uint32_t APlace, std::span<const uint32_t> ACours,
                        const TypeDiagnostics& AAcceptables);
  uint32_t CreerSubstitutSansSalle(uint32_t ACours);
  void FusionnerResultats(TypeTable& APremiereAvecSalles, TypeTable& APremiereHorsSalles);
  void Vider();
  TCardinalDynArray Resultat() const;

  TBaseXiSco* FBase;
  TypeDomaine FDomaine;
  TypeTable FDiagsParCours;
  TypeTable FDiagsParCoursHorsSalle;
  TypeEnsembleCardinal FPbSalleSurInitial;
  std::unique_ptr<TDiagnostics> FDiags;
  std::unique_ptr<TValeursPlaces> FValPlaces;
};

}  // namespace tessaron
