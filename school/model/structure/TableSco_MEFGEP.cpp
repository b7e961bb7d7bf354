// The national MEF of the staging data.
#include "school/model/structure/TableSco_MEFGEP.h"

namespace tessaron {

// Looks up national MEF by code pair or by statistical code, using a unique index for the first
// and a non-unique one for the second, since many MEF may share a statistical code.
TXiMEFGEP_Base::TXiMEFGEP_Base(TXiClientServeur_* AMEFStat4) : FMEFStat4(AMEFStat4) {
  FIndexCodes = CreerIndex(true, {u"Code", u"Code2"});
  FIndexMEFStat4 = CreerIndex(false, {u"NumeroMEFStat4"});
}

void TXiMEFGEP_Base::DeclarerReferencements() {
  TXiSco<TypeMEFGEP>::DeclarerReferencements();
  // Skipped without a target table, leaving NumeroMEFStat4 unchecked.
  if (FMEFStat4) DeclarerReference({u"NumeroMEFStat4"}, FMEFStat4, true);
}

uint32_t TXiMEFGEP::GetNumeroParCodes(UStringView ACode, UStringView ACode2) {
  TypeMEFGEP LCle;
  LCle.Code = UString(ACode);
  LCle.Code2 = UString(ACode2);
  return IndexCodes()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiMEFGEP::ListerParMEFStat4(uint32_t AMEFStat4) {
  TypeMEFGEP LCle;
  LCle.NumeroMEFStat4 = AMEFStat4;
  return IndexMEFStat4()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
