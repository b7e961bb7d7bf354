// The national MEF of the staging divisions.
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"

namespace tessaron {

TXiRelationDivisionMEFGEP_Base::TXiRelationDivisionMEFGEP_Base(TXiClientServeur_* ADivisionsGEP,
                                                               TXiClientServeur_* AMEFGEP)
    : FDivisionsGEP(ADivisionsGEP), FMEFGEP(AMEFGEP) {
  FIndexDivisionMEF = CreerIndex(true, {u"NumeroDivision", u"NumeroMEF"});
  FIndexMEFDivision = CreerIndex(false, {u"NumeroMEF", u"NumeroDivision"});
}

void TXiRelationDivisionMEFGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationDivisionMEFGEP>::DeclarerReferencements();
  if (FDivisionsGEP) DeclarerReference({u"NumeroDivision"}, FDivisionsGEP, false);
  if (FMEFGEP) DeclarerReference({u"NumeroMEF"}, FMEFGEP, false);
}

TCardinalDynArray TXiRelationDivisionMEFGEP::ListerParDivision(uint32_t ADivision) {
  TypeRelationDivisionMEFGEP LCle;
  LCle.NumeroDivision = ADivision;
  return IndexDivisionMEF()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationDivisionMEFGEP::ListerParMEF(uint32_t AMEF) {
  TypeRelationDivisionMEFGEP LCle;
  LCle.NumeroMEF = AMEF;
  return IndexMEFDivision()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationDivisionMEFGEP::ListerMEFDeDivision(uint32_t ADivision) {
  TCardinalDynArray r;
  for (uint32_t n : ListerParDivision(ADivision)) r.push_back(Article(n).NumeroMEF);
  return r;
}

}  // namespace tessaron
