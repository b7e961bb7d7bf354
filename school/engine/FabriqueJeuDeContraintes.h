// The factory of the course constraint set: a context, the set (ordinary or
// for substitutes) with the diagnostics it eliminates, and one instance of
// each course constraint class, admitted at its level with the diagnostics
// it can give and the diagnostic its violations are recorded under. The
// rows are a table in application order; a row whose class is not built
// has no creator and is passed over.
#pragma once

#include <memory>
#include <span>

#include "school/engine/Contraintes.h"
#include "school/model/settings/ParametresCalculateur.h"

namespace tessaron {

class TBaseXiSco;
class TJeuDeContraintesCours;
class TOptimisationsCoursPeres;

// Makes a row's constraint (its set admits it or frees it).
using TCreateurContrainte =
    std::unique_ptr<TContrainte> (*)(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                     TypeDiagnostic ADiagnosticPourViolation, bool APourSubstitut);

struct TypeLigneFabrique {
  TypeNiveauContrainte Niveau;
  const char16_t* Classe;
  TCreateurContrainte Creer;  // none while the class is not built
  TypeDiagnostics Diagnostics;
  TypeDiagnostic DiagnosticPourViolation;
};

// The rows, level by level, in the order they are added.
std::span<const TypeLigneFabrique> LignesFabriqueJeuDeContraintes();
// The half-day and lunch diagnostics (27) and the subject diagnostics (17).
const TypeDiagnostics& DiagnosticsDemiJourneesEtDemiPension();
const TypeDiagnostics& DiagnosticsMatieres();
// What each kind of set eliminates.
const TypeDiagnostics& DiagnosticsAEliminerJeuDeContraintes(bool APourSubstitut);

// The set of a base, owned by the caller; a TJeuDeContraintesSubstitut with
// APourSubstitut.
std::unique_ptr<TJeuDeContraintesCours> CreerJeuDeContraintesCours(
    TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptimPere, bool APourSubstitut);
// The rows' constraints offered to the set in order; a row without creator
// takes ACreateurParDefaut (none: passed over).
void RemplirJeuDeContraintesCours(TJeuDeContraintesCours& AJeu,
                                  std::span<const TypeLigneFabrique> ALignes, bool APourSubstitut,
                                  TCreateurContrainte ACreateurParDefaut = nullptr);

}  // namespace tessaron
