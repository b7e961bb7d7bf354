// The lunch break of a resource (TContrainteDeDemiPension, over the cousins
// of each evaluated class, class part or teacher of one occurrence): the
// evaluated course may not take from the resource the last active lunch
// service of a lunch day, nor the last one that still has room, and the
// starts that leave the least-filled services free gain a little.
//
// Two intermediate value sets of the pool hold, per week and start place,
// the services that stay reachable (set 0: active ones, set 1: free ones);
// a set that becomes empty forbids the start. Finaliser also writes the
// half-day limits of the context (InfosDJ), before and after the course is
// placed at each start, for the resource evaluated: the half-day cumulation
// constraints read them later in the same level for the same resource.
//
// It runs after the initialisation constraint that fills the lunch
// information (InfosDP) of the evaluated days. Caller's thread only;
// nothing is allocated per evaluation once warm.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesCours.h"
#include "school/engine/TableauDomaine.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

class TContrainteDeDemiPension : public TContrainteIndirecteCours {
 public:
  TContrainteDeDemiPension(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                           TypeDiagnostic ADiagnosticPourViolation = DiagDemiPensionPasDeService,
                           TContrainte* AContrainteMere = nullptr);

  // The inherited test, the lunch break switched on, no room, no teacher of
  // several occurrences, and a course that does not overlap every active
  // service wherever it stands. Sets the resource's lunch days.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The services the cousin overlaps leave both sets at every start.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The half-day limits of the resource, then +10 at the starts that leave
  // the priority services free.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // True when every placement of the course in a day overlaps every active
  // service (for a heterogeneous father: in some week of ADomaine).
  bool CoursCouvreTousLesServices(const TypeDomaine& ADomaine) const;
  // ADiagnostic when it is active and the resource lunches on AJour;
  // DiagAucun otherwise.
  TypeDiagnostic DiagnosticSiConcerne(TypeDiagnostic ADiagnostic, uint32_t AJour) const;
  // The limits once the course is placed at each start of the day, and its
  // places per half-day zone there, written into the context's InfosDJ.
  void CalculerLimitesApres(uint32_t AJour, int32_t ASemaine);

  // The days the evaluated resource lunches (bit d for day d), as the last
  // Applicable set them.
  TypeJoursSemaine JoursConcernesRessource() const { return FJoursConcernesRessource; }
  // The services window: in-day places DebutServicesDP..FinServicesDP - 1.
  uint32_t DebutServicesDP() const { return FDebutServicesDP; }
  uint32_t FinServicesDP() const { return FFinServicesDP; }
  // The evaluated course's places per half-day zone at each start of the
  // day, for the resource of the last Finaliser (debug builds assert that
  // it is ARessource); empty outside the lunch days.
  std::span<const TypeDJEmpietees> DJEmpietees(const TypeRessourceContexte& ARessource,
                                               uint32_t AJour, int32_t ASemaine) const;

 private:
  bool EstCoursPereHeterogene() const;
  // The limits of one day and week into the buffers below (count of starts).
  // AHeterogene: EstCoursPereHeterogene(), read once by the caller.
  uint32_t CalculerLimites(uint32_t AJour, int32_t ASemaine, bool AHeterogene);
  void EcrireLimites(uint32_t AJour, int32_t ASemaine, uint32_t ANombre, bool AAvecApres);
  void TracerLimites(const TypeDomaine& ADomaine) const;

  TypeJoursSemaine FJoursConcernesRessource = 0;
  uint32_t FDebutServicesDP = 0;
  uint32_t FFinServicesDP = 0;
  TypeInfosDemiPension FParametresDP;
  TTableauDomaine FExclus;  // the cousin's in-the-way weeks per place of its day; reused
  // One day's limits and counts per start, reused.
  TypeLimitesDemiJournees FAvant;
  std::vector<TypeLimitesDemiJournees> FApres;
  std::vector<TypeDJEmpietees> FEmpietees;
  bool FAvecApres = false;
};

}  // namespace tessaron
