// The objects an evaluation fills, wrapped for the course services whose
// operations take them as TObjetInterfacable (IServiceSubstitut's
// EvaluerSubstitut): the place values and a diagnostics store, not owned.
// The service reads them back with ValeursPlacesDe / DiagnosticsDe.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TDiagnostics;
class TValeursPlaces;

class TPorteurValeursPlaces final : public TObjetInterfacable {
 public:
  TS_CLASSE(TPorteurValeursPlaces, TObjetInterfacable)
  explicit TPorteurValeursPlaces(TValeursPlaces* AValeurs)
      : TObjetInterfacable(true), FValeurs(AValeurs) {}
  TValeursPlaces* Valeurs() const { return FValeurs; }

 private:
  TValeursPlaces* FValeurs;
};

class TPorteurDiagnostics final : public TObjetInterfacable {
 public:
  TS_CLASSE(TPorteurDiagnostics, TObjetInterfacable)
  explicit TPorteurDiagnostics(TDiagnostics* ADiagnostics)
      : TObjetInterfacable(true), FDiagnostics(ADiagnostics) {}
  TDiagnostics* Diagnostics() const { return FDiagnostics; }

 private:
  TDiagnostics* FDiagnostics;
};

// What the carriers hold; none for nil or another class.
inline TValeursPlaces* ValeursPlacesDe(const TObjetInterfacable* AObjet) {
  const auto* p = dynamic_cast<const TPorteurValeursPlaces*>(AObjet);
  return p ? p->Valeurs() : nullptr;
}
inline TDiagnostics* DiagnosticsDe(const TObjetInterfacable* AObjet) {
  const auto* p = dynamic_cast<const TPorteurDiagnostics*>(AObjet);
  return p ? p->Diagnostics() : nullptr;
}

}  // namespace tessaron
