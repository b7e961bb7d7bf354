// The constraints rows of classes.
#include "school/model/structure/TableSco_ContraintesClasse.h"

namespace tessaron {

void TXiContraintesClasse::ValeursParDefaut(TypeContraintesClasse& AEnregistrement) {
  TXiContraintesClasse_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.MaxMatinsTravailles = CMaxDemiJourneesTravailleesDefaut;
  AEnregistrement.MaxApresMidisTravailles = CMaxDemiJourneesTravailleesDefaut;
  if (!FGrille) return;
  AEnregistrement.NombreHeuresEcourteesAuPlusTot = FGrille->GetPlacesParSequence();
  AEnregistrement.NombreHeuresEcourteesAuPlusTard = FGrille->GetPlacesParSequence();
  AEnregistrement.JoursConcernesDemiPension = FGrille->JoursConcernesDemiPensionEnEnsemble();
}

}  // namespace tessaron
