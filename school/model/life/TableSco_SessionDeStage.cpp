// The internship sessions of the current school year.
#include "school/model/life/TableSco_SessionDeStage.h"

namespace tessaron {

// --- TXiSessionDeStage_Base

TXiSessionDeStage_Base::TXiSessionDeStage_Base(TXiTypeDeStage* ATypes) : FTypes(ATypes) {
  // With the type leading, a search on the type alone finds its sessions already in label order.
  FIndexTypeLibelle = CreerIndex(false, {u"NumeroTypeDeStage", u"Libelle"});
  FIndexLibelle = CreerIndex(false, {u"Libelle"});
}

void TXiSessionDeStage_Base::DeclarerReferencements() {
  TXiSco<TypeSessionDeStage>::DeclarerReferencements();
  // The last argument accepts 0, which the default type may be.
  if (FTypes) DeclarerReference({u"NumeroTypeDeStage"}, FTypes, true);
}

// --- TXiSessionDeStage

void TXiSessionDeStage::ValeursParDefaut(TypeSessionDeStage& AEnregistrement) {
  TXiSessionDeStage_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroTypeDeStage = GetNumeroTypeDeStageParDefaut();
}

std::vector<uint32_t> TXiSessionDeStage::ListerParTypeDeStage(uint32_t ANumeroTypeDeStage) {
  TypeSessionDeStage LCle;
  LCle.NumeroTypeDeStage = ANumeroTypeDeStage;
  // Only the first key field, the type, is compared; the label left unset in LCle does not
  // restrict the search.
  return IndexTypeLibelle()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiSessionDeStage::GetNumeroTypeDeStageParDefaut() const {
  // Without a types' table the default is 0, a session without type.
  return FTypes ? FTypes->GetNumeroTypeStandard() : 0;
}

}  // namespace tessaron
