// The record that the served base attaches to every base transaction for
// the violation manager of the base. It copies, when the transaction opens,
// the manager's state that a transaction may disturb (whether potential
// violations are retained, the depth of the lunch re-evaluation, the
// identity of the forced-violation table); its rollback changes nothing.
// While the base has no manager the copy is zeros.
#pragma once

#include <cstdint>
#include <vector>

#include "database/I_TransactionBase.h"

namespace tessaron {

class TBaseXiSco;

class TInfosRollbackGestionViolations : public TInfosTransactionSupplementaire {
 public:
  // ABase outlives the transaction.
  explicit TInfosRollbackGestionViolations(TBaseXiSco* ABase);
  // A record kept by its owner for a new level: a new copy of ABase's
  // manager (zeros without one).
  void Reprendre(TBaseXiSco* ABase);
  void Rollback(bool AEtaitSimulation) override;

  TBaseXiSco* Base() const { return FBase; }
  bool OldRetenirViolationsPotentielles() const { return FOldRetenirViolationsPotentielles; }
  int32_t OldEnCoursMajDJ() const { return FOldEnCoursMajDJ; }
  const std::vector<uint32_t>& OldCoursDejaRevusSiRepasTouche() const {
    return FOldCoursDejaRevusSiRepasTouche;
  }
  // An identity only, never dereferenced.
  const void* OldTableViolations() const { return FOldTableViolations; }

 private:
  TBaseXiSco* FBase;
  bool FOldRetenirViolationsPotentielles = false;
  int32_t FOldEnCoursMajDJ = 0;
  std::vector<uint32_t> FOldCoursDejaRevusSiRepasTouche;
  const void* FOldTableViolations = nullptr;
};

}  // namespace tessaron
