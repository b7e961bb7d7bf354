// The current record of a table saved and restored on leaving a scope, also
// on an exception: the engine reads tables through their current records
// while its callers keep theirs.
#pragma once

#include <cstdint>

#include "database/Xi.h"

namespace tessaron {

// Saves from the constructor taking a table, or from Sauver; restores on
// destruction what was saved, nothing when nothing was.
template <class T>
class TCourantSauve {
 public:
  TCourantSauve() = default;
  explicit TCourantSauve(TXiClientServeur<T>& ATable) { Sauver(ATable); }
  ~TCourantSauve() {
    if (FGestion) FGestion->Restaurer();
  }
  TCourantSauve(const TCourantSauve&) = delete;
  TCourantSauve& operator=(const TCourantSauve&) = delete;

  TCourantSauve& Sauver(TXiClientServeur<T>& ATable) {
    FGestion = ATable.Courant();
    FGestion->Sauver();
    return *this;
  }
  bool Acceder(uint32_t ANumero) { return FGestion->Acceder(ANumero); }
  const T& Contenu() const { return FGestion->Contenu; }

 private:
  TGestionCourant<T>* FGestion = nullptr;
};

}  // namespace tessaron
