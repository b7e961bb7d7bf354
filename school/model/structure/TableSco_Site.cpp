// The sites table.
#include "school/model/structure/TableSco_Site.h"

namespace tessaron {

// Builds two unique indexes, on the name and on the origin, and declares the second to the base as
// the origin index. New rows start as users' sites, which the filter keeps out of that index.
TXiSite::TXiSite() {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiSite_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

void TXiSite::ValeursParDefaut(TypeSite& AEnregistrement) {
  TXiSite_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCS_Utilisateur;
}

TypeModeIndexation TXiSite::FiltreIndexOrigineCreation(const TypeSite& AEnregistrement) const {
  // Users' rows all share one origin, so indexing them as unique would make them collide.
  return AEnregistrement.OrigineCreation == OCS_Pre_Principal ? modeUnique : modeNonIndexe;
}

bool TXiSite::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiSite_Base::PeutSupprimer(ANumero);
}

uint32_t TXiSite::ChercherSiteParNom(UStringView ANom) {
  TypeSite LCle;
  LCle.Nom = UString(ANom);
  return FIndexNom->Chercher(&LCle, 0);
}

}  // namespace tessaron
