// The teacher constraints table.
#include "school/model/people/TableSco_ContraintesProfesseur.h"

namespace tessaron {

void TXiContraintesProfesseur::ValeursParDefaut(TypeContraintesProfesseur& AEnregistrement) {
  // The base defaults go in first, so the assignments below have the last word on the fields they
  // touch.
  TXiContraintesProfesseur_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.MaxMatinsTravailles = CMaxDemiJourneesTravailleesProfesseur;
  AEnregistrement.MaxApresMidisTravailles = CMaxDemiJourneesTravailleesProfesseur;
  // Without a grid both shortenings get 0; with a grid of 4 places per sequence, both get 4.
  const uint32_t LPlaces = FGrille ? FGrille->GetPlacesParSequence() : 0;
  AEnregistrement.NombreHeuresEcourteesAuPlusTot = LPlaces;
  AEnregistrement.NombreHeuresEcourteesAuPlusTard = LPlaces;
  AEnregistrement.JoursConcernesDemiPension =
      FGrille ? FGrille->JoursConcernesDemiPensionEnEnsemble() : 0;
}

}  // namespace tessaron
