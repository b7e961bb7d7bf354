// The display texts of the workbook: the titles of progressions and of
// their folders. Reads the two tables only.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TXiDossierProgression;
class TXiProgression;

class TRequetesVisuCahierDeTexte : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesVisuCahierDeTexte, TRequetesXi)
  // None owned; both outlive the query.
  TRequetesVisuCahierDeTexte(TXiProgression* AProgressions, TXiDossierProgression* ADossiers)
      : FProgressions(AProgressions), FDossiers(ADossiers) {}

  // Empty for a number that is no record.
  UString TitreProgression(uint32_t AProgression) const;
  UString TitreDossierProgression(uint32_t ADossier) const;

 protected:
  ~TRequetesVisuCahierDeTexte() override = default;

 private:
  TXiProgression* FProgressions;
  TXiDossierProgression* FDossiers;
};

}  // namespace tessaron
