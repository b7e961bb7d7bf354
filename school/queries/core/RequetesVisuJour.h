// The display query of the days of the grid: it holds the grid's parameter
// set for the display queries that name days and offers no text of its own.
#pragma once

#include "database/BaseXi.h"
#include "school/model/settings/ParametresGrille.h"

namespace tessaron {

class TRequetesVisuJour : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuJour, TRequetesVisu)
  // Not owned; it outlives the query.
  explicit TRequetesVisuJour(TParametresGrille* AGrille) : FGrille(AGrille) {}

  TParametresGrille* Grille() const { return FGrille; }

 protected:
  ~TRequetesVisuJour() override = default;

 private:
  TParametresGrille* FGrille;
};

}  // namespace tessaron
