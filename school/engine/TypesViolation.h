// The records a relaxable constraint carries while it is applied: the
// pre-violation it prepares before decrementing (identity, weeks, lunch and
// complicity windows), the excess over a threshold per family, how a
// placement is tested, and a forced violation with its weekly excesses.
// Plain values; the identity and the weekly quantity are the stored ones
// (school/model).
#pragma once

#include <array>
#include <cstdint>

#include "school/model/timetable/Type_IdentiteViolation.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypePreViolation {
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaine;
  uint32_t FDebutDP = 0;  // the grid's places per week: no lunch window
  uint32_t FDureeDP = 0;
  uint32_t FDebutComplicite = 0;
  uint32_t FDureeComplicite = 0;
  // Variant part: the master and slave courses, or (over the master's first
  // byte) whether the accomplices are the first subject's.
  uint32_t FCoursMaitre = 0;
  uint32_t FCoursEsclave = 0;

  bool ComplicesSontMat1() const { return (FCoursMaitre & 0xFF) != 0; }
  void SetComplicesSontMat1(bool AValeur) {
    FCoursMaitre = (FCoursMaitre & ~uint32_t(0xFF)) | (AValeur ? 1u : 0u);
  }
};

// The excess over a threshold: positive means over by that much. The
// variant's four integers are read by each family under its own names.
struct TypeDeltaSeuilViolation {
  bool FRespecte = false;
  std::array<int32_t, 4> FVariante{};

  // Places or couples.
  int32_t FPlacesSupp() const { return FVariante[0]; }
  void SetPlacesSupp(int32_t A) { FVariante[0] = A; }
  // Worked half-days (FDJT): mornings, afternoons, half-days, full days.
  int32_t FDeltaMatinsTravailles() const { return FVariante[0]; }
  int32_t FDeltaSoirsTravailles() const { return FVariante[1]; }
  int32_t FDeltaDemiJoursTravailles() const { return FVariante[2]; }
  int32_t FDeltaJoursPleinsTravailles() const { return FVariante[3]; }
  // Guaranteed free range (FPLG): days and half-days outside the guarantee.
  int32_t FNbJoursHorsGarantie() const { return FVariante[0]; }
  int32_t FNbDemiJoursHorsGarantie() const { return FVariante[1]; }
  // Guaranteed shortened days (FJEG).
  int32_t FNbJoursHorsGarantieAuPlusTot() const { return FVariante[0]; }
  int32_t FNbJoursHorsGarantieAuPlusTard() const { return FVariante[1]; }

  friend bool operator==(const TypeDeltaSeuilViolation&, const TypeDeltaSeuilViolation&) = default;
};

struct TypeInfosPoseViolation {
  bool PereEstDepose = false;  // the father is tested, the course itself has no place
  uint32_t PlaceTestee = 0;
  TypeGenrePeriode FrequenceTestee = TypeGenrePeriode::SemaineA;
};

struct TypeViolationForcee {
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineForce;
  TTableauParSemaine<TypeDeltaSeuilViolation> FDeltaHebdo{};  // weeks 1..52
};

}  // namespace tessaron
