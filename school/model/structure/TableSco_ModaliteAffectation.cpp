// The table of assignment modalities of posts.
#include "school/model/structure/TableSco_ModaliteAffectation.h"

namespace tessaron {

TXiModaliteAffectation_Base::TXiModaliteAffectation_Base() = default;

TXiModaliteAffectation::TXiModaliteAffectation() = default;

void TXiModaliteAffectation::ValeursParDefaut(TypeModaliteAffectation& AEnregistrement) {
  TXiModaliteAffectation_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCMA_Utilisateur;
}

}  // namespace tessaron
