// What the evaluation asks the violation manager of a base: whether violations
// are managed or potential ones retained, the fixed forced violations, and the
// violations already stored for a resource. The manager registers itself in
// the base's registry under this class (the base frees it); a base without a
// manager answers none, and then nothing is relaxed. Thread of the base only.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/engine/TypesViolation.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/timetable/Type_IdentiteViolation.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

class TRequetesViolations : public TObjetInterfacable {
 public:
  TS_CLASSE(TRequetesViolations, TObjetInterfacable)

  // The base's manager, none when it has none.
  static TRequetesViolations* DeLaBase(const TBaseXiSco& ABase);

  // Violations are switched on in the calculator parameters.
  virtual bool GestionActive() const = 0;
  // Potential violations are kept even while management is off.
  virtual bool RetenirViolationsPotentielles() const = 0;

  // A table of fixed forced violations exists.
  virtual bool ViolationsForceesFixees() const = 0;
  // The fixed forced violation of that exact identity; none when there is
  // no table or no such entry.
  virtual const TypeViolationForcee* ViolationForceeFixee(
      const TypeIdentiteViolation& AIdentite) const = 0;
  // The fixed forced violations of the resource with that diagnostic whose
  // forced weeks meet ADomaine (only while a table exists).
  virtual int32_t NombreDeViolationsForceesFixees(TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroRessource,
                                                  TypeDiagnostic ADiagnostic,
                                                  const TypeDomaine& ADomaine) const = 0;

  // Stored violations like AIdentite (same resource and diagnostic) over
  // ADomaine; with ASaufCours not 0, AIdentite itself and that course's
  // weeks are left out.
  virtual int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                               const TypeDomaine& ADomaine,
                                               uint32_t ASaufCours) const = 0;
  // A stored violation like AIdentite on overlapping days in a week of ADomaine.
  virtual bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                            const TypeDomaine& ADomaine,
                                            uint32_t ASaufCours) const = 0;
  // The diagnostics of the resource's stored violations over ADomaine.
  virtual TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre,
                                                         uint32_t ANumero,
                                                         const TypeDomaine& ADomaine,
                                                         uint32_t ASaufCours) const = 0;

  // Between the two, the base's tables do not change: the three queries
  // above may read the resources they examine once per resource. Nested
  // calls count; the default does nothing.
  virtual void DebutRequetesGroupees() const {}
  virtual void FinRequetesGroupees() const {}

  // DebutRequetesGroupees and FinRequetesGroupees of a manager (none
  // allowed) over a scope.
  class TPorteeRequetesGroupees {
   public:
    explicit TPorteeRequetesGroupees(const TRequetesViolations* ARequetes) : FRequetes(ARequetes) {
      if (FRequetes) FRequetes->DebutRequetesGroupees();
    }
    ~TPorteeRequetesGroupees() {
      if (FRequetes) FRequetes->FinRequetesGroupees();
    }
    TPorteeRequetesGroupees(const TPorteeRequetesGroupees&) = delete;
    TPorteeRequetesGroupees& operator=(const TPorteeRequetesGroupees&) = delete;

   private:
    const TRequetesViolations* FRequetes;
  };

 protected:
  // Registered in ABase under this class (a second manager replaces and
  // frees the first).
  explicit TRequetesViolations(TBaseXiSco* ABase);
};

}  // namespace tessaron
