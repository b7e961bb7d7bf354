// The contracts table.
#include "school/model/structure/TableSco_Contrat.h"

namespace tessaron {

bool TXiContrat::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiContrat_Base::PeutSupprimer(ANumero);
}

uint32_t TXiContrat::GetNumeroParCode(UStringView ACode) {
  TypeContrat LCle;
  LCle.Code = UString(ACode);
  return IndexCode()->Chercher(&LCle, 0);
}

}  // namespace tessaron
