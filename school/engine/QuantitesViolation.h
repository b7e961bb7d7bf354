// The routines with which the violation manager measures a violation: the
// variant of the weekly quantity that a diagnostic uses, one course's
// contribution added to or removed from a quantity, a threshold distance
// compared with another, overlapping place ranges, and the short texts of
// quantities, threshold distances and ranges written in traces and checks.
// Also the best layouts of the volatile sons of a father course that the
// course-placement service keeps. Plain values; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/engine/TypesViolation.h"
#include "school/model/timetable/Type_QuantiteViolation.h"

namespace tessaron {

// Which reading of TypeQuantiteViolation a diagnostic measures with.
enum class TypeQuantiteUtilisee : uint8_t { Aucune, Places, DemiJours, LimitesAuPlus, ServicesOqp };
TypeQuantiteUtilisee QuantiteUtilisee(TypeDiagnostic ADiagnostic);

// True when both lengths are non-zero and the ranges share a place.
bool PlagesSeChevauchent(uint32_t ADebut1, uint32_t ALongueur1, uint32_t ADebut2,
                         uint32_t ALongueur2);

// The contribution added to (removed from) AQuantite by the diagnostic's
// reading: totals day by day, services joined (taken out), places summed.
void AjouterQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution);
void RetirerQuantiteViolation(TypeDiagnostic ADiagnostic, TypeQuantiteViolation& AQuantite,
                              const TypeQuantiteViolation& AContribution);

// Whether ADelta stays within ASeuil by the diagnostic's family: every
// compared integer of ADelta at most its counterpart; true for diagnostics
// without a threshold.
bool DeltaDansSeuil(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADelta,
                    const TypeDeltaSeuilViolation& ASeuil);

// Every field equal (through the identities' canonical images).
bool IdentitesViolationEgales(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B);

UString TexteQuantiteViolation(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation& AQuantite);
// "respecté" or "violé", followed by the places over for the families that
// count places against a limit.
UString TexteDeltaSeuilViolation(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADelta);
UString LibellePlageViolation(TypePlageViolation APlage);

// --- Best layouts of the volatile sons of a father course.

struct TypeDispositionFils {
  uint32_t Numero = 0;
  uint32_t PlaceRelative = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  friend bool operator==(const TypeDispositionFils&, const TypeDispositionFils&) = default;
};
using TypeAgencementPere = std::vector<TypeDispositionFils>;

struct TypeMeilleureDispositionsFilsVolatiles {
  std::vector<TypeAgencementPere> DispositionsParPlaceEtSemaine[2];
  uint32_t NumeroPere = 0;  // 0: none

  // Row 0 becomes ANombre (at least 1) copies of AAgencement, row 1 a copy
  // of row 0.
  static void Initialiser(TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                          uint32_t ANumeroPere, const TypeAgencementPere& AAgencement,
                          int32_t ANombre);
  void Vider();
  bool EstRenseignePour(uint32_t ANumeroPere) const { return NumeroPere == ANumeroPere; }
  static void Copier(const TypeMeilleureDispositionsFilsVolatiles& ASource,
                     TypeMeilleureDispositionsFilsVolatiles& ADestination) {
    ADestination = ASource;
  }
  // Entry AColonne of row 1 when ALigne is 1, of row 0 otherwise; the
  // column is the caller's to keep in range.
  const TypeAgencementPere& GetAgencement(int32_t AColonne, int32_t ALigne) const;
  void SetAgencement(int32_t AColonne, int32_t ALigne, const TypeAgencementPere& AAgencement);
  // "; %u p %u %s" for each son (number, relative place, period name).
  static UString TexteAgencement(const TypeAgencementPere& AAgencement);
};

}  // namespace tessaron
