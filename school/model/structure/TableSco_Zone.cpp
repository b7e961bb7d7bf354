// The zones table.
#include "school/model/structure/TableSco_Zone.h"

namespace tessaron {

// Indexes zones by label, by display order then label, and by origin, where a filter decides which
// rows enter. The same origin decides whether a zone may be changed or deleted.
TXiZone_Base::TXiZone_Base() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrdreLibelle = CreerIndex(false, {u"Ordre", u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiZone_Base::FiltreIndexOrigineCreation);
}

void TXiZone::ValeursParDefaut(TypeZone& AEnregistrement) {
  TXiZone_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCZ_Utilisateur;
}

TypeModeIndexation TXiZone::FiltreIndexOrigineCreation(const TypeZone& AEnregistrement) const {
  // Users' zones share one origin and would collide in a unique index.
  return AEnregistrement.OrigineCreation == OCZ_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiZone::PeutModifier(uint32_t ANumero) {
  // Sharing the deletion rule means that a refusal by the base's PeutSupprimer also blocks
  // modification.
  return PeutSupprimer(ANumero);
}

bool TXiZone::PeutSupprimer(uint32_t ANumero) {
  const TypeZone* r = TrouverArticle(ANumero);
  return r && r->OrigineCreation == OCZ_Utilisateur && TXiZone_Base::PeutSupprimer(ANumero);
}

}  // namespace tessaron
