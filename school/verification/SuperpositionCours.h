// The course checks that look at the timetable as a whole: no week in both
// fortnight frequencies (TVerificateurDomaineFrequence), and the search of
// courses that hold the same resources at the same time, with its
// correction (TVerificateurSuperposition): clashing sons made simple
// courses, clashing normal courses cancelled on the clashing weeks,
// clashing substitutes cancelled or deleted.
//
// The search runs in a transaction it always rolls back, the base's locked
// weeks emptied for its time; both are held by guards, so that a failure in
// any phase leaves the base as it was. Main thread only, as the passes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "database/VerificateurTable.h"
#include "foundation/noyau/Ensembles.h"
#include "school/base/ConvertisseurRelationGroupeEleve.h"
#include "school/engine/AnalyseurSuperposition.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;

// Course number -> weeks.
using TDicCoursDomaine = TDicoDomainesCours;
void AjouterUneSemaineAuCours(TDicCoursDomaine& ADic, uint32_t ANumeroCours, int32_t ASemaine);
void AjouterUnDomaineAuCours(TDicCoursDomaine& ADic, uint32_t ANumeroCours,
                             const TypeDomaine& ADomaine);

// The analyser as the search asks it; the engine's TAnalyseurSuperposition
// by default, replaceable by the tests.
class IAnalyseurSuperpositionCours {
 public:
  virtual ~IAnalyseurSuperpositionCours() = default;
  virtual void SetPereEnPersonnalisation(uint32_t APere) = 0;
  virtual TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours,
                                                     const TypePlaceEtDuree& AEmplacement,
                                                     TypeObstaclesSuperposition AArret) = 0;
};
using TFabriqueAnalyseurSuperposition = std::function<std::unique_ptr<IAnalyseurSuperpositionCours>(
    TBaseXiSco*, const TypeDateEffet&, TypeModeAnalyseSuperposition, TypePriseEnCompteAnnulations)>;
// Installs AFabrique (none: the engine's analyser); returns the previous one.
TFabriqueAnalyseurSuperposition RemplacerFabriqueAnalyseurSuperposition(
    TFabriqueAnalyseurSuperposition AFabrique);

// What the search found, by kind of correction.
struct TSuperpositionsCours {
  std::vector<uint32_t> PeresASuperpositionInterne;
  TDicCoursDomaine SubstitutsASupprimer;
  TDicCoursDomaine CoursAnnulablesSupKIVSemaine;
  TDicCoursDomaine CoursNormauxSupHistoriquesKIVSemaine;
  TDicCoursDomaine CoursNormauxSupKIVAnnuel;
  bool EstVide() const;
  void Vider();
};

// TVerificateurCours.TrouverSuperpositionCours: fills AResultats, attaches
// one report per phase with findings to AErreurMere and counts the findings
// in ANbErreur; beyond ANbErreurMax findings are only counted. With
// ACoursKIVAnnuelACorriger the clashes of the annual timetable are
// cancelled too (inside the rolled-back transaction, as every step). A
// service's refusal is skipped (the next course); any other failure passes
// once the base is restored.
void TrouverSuperpositionCours(TBaseXiSco* ABaseXi, int32_t ANbErreurMax,
                               TSuperpositionsCours& AResultats, IPtr<IErreur>& AErreurMere,
                               int32_t& ANbErreur, bool ACoursKIVAnnuelACorriger);

class TVerificateurSuperposition : public TVerificationTable {
 public:
  TS_CLASSE(TVerificateurSuperposition, TVerificationTable)
  void Tester(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override;

  // False in the whole-base verifier, true when run alone.
  bool FCorrigerSuperpositionsKIVAnnuel = false;
  // Kept from a Tester that found something with correction to Corriger.
  TSuperpositionsCours FTrouvees;
};

class TVerificateurDomaineFrequence : public TVerificationTable {
 public:
  TS_CLASSE(TVerificateurDomaineFrequence, TVerificationTable)
  void Tester(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override;

  TypeDomaine FDomaineCommun;
};

// TVerificateurCours.VerifierSuperpositionCours: the superposition check
// alone, the annual clashes cancelled, its report under AErreurMere.
void VerifierSuperpositionCours(TBaseXiSco* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace tessaron
