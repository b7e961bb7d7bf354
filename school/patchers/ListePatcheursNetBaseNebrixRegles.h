// The school list's members that run one or two rules of the base verifiers
// alone on one table, with correction on, and the registry through which
// they reach those rules: keyed by verifier class and rule name, filled by
// the verifiers with their rule runs. A member whose rule is not registered
// writes one line under "RÉSUMÉ CORRECTIONS" naming the rule that could not
// run, never a correction.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/Resultat.h"
#include "school/patchers/ListePatcheursNetBase.h"

namespace tessaron {

class TBaseXiSco;

// One rule run: checks and corrects its table of ABase alone (through
// TVerificateurTable::CorrigerUnitaire) and appends its summary under
// AErreurs, created "RÉSUMÉ CORRECTIONS" when nil; adds nothing when it
// finds nothing.
using TypeExecutionRegleVerification =
    std::function<void(TBaseXiSco* ABase, IPtr<IErreur>& AErreurs)>;

// The process-wide registry of the rule runs (safe across threads).
class TRegistreReglesVerification {
 public:
  // Replaces the run registered under the same key.
  static void Enregistrer(UStringView AClasse, UStringView ARegle,
                          TypeExecutionRegleVerification AExecution);
  static void Retirer(UStringView AClasse, UStringView ARegle);
  // Empty when none is registered.
  static TypeExecutionRegleVerification Trouver(UStringView AClasse, UStringView ARegle);
};

// Runs the rule registered under (AClasse, ARegle) on ABase; without one,
// writes under AErreurs the line that it is not available. Catches nothing.
void ExecuterRegleVerification(TBaseXiSco* ABase, UStringView AClasse, UStringView ARegle,
                               IPtr<IErreur>& AErreurs);

// A registration for the life of the object.
class TInscriptionRegleVerification {
 public:
  TInscriptionRegleVerification(UString AClasse, UString ARegle,
                                TypeExecutionRegleVerification AExecution);
  ~TInscriptionRegleVerification();
  TInscriptionRegleVerification(const TInscriptionRegleVerification&) = delete;
  TInscriptionRegleVerification& operator=(const TInscriptionRegleVerification&) = delete;

 private:
  UString FClasse, FRegle;
};

// One member of the list and the rules it runs, in order (the second one
// absent for a member of one rule).
struct TypeReglesPatcheur {
  TypeProcedurePatch Membre;
  const char16_t* Nom;
  const char16_t* Classe1;
  const char16_t* Regle1;
  const char16_t* Classe2 = nullptr;
  const char16_t* Regle2 = nullptr;
};
// The members in list order.
std::span<const TypeReglesPatcheur> ReglesDesPatcheursNebrix();

}  // namespace tessaron
