// The sub-families of a family.
#include "school/model/settings/TableSco_SousFamille.h"

namespace tessaron {

// Keeps sub-family names unique within their family through one index on family then name, which
// also serves to list a family's sub-families by comparing its first field alone.
TXiSousFamille_Base::TXiSousFamille_Base(TXiClientServeur_* AFamilles) : FFamilles(AFamilles) {
  FIndexFamilleNom = CreerIndex(true, {u"NumeroFamille", u"Nom"});
}

void TXiSousFamille_Base::DeclarerReferencements() {
  TXiSco<TypeSousFamille>::DeclarerReferencements();
  // Required reference: 0 is not accepted as a family.
  if (FFamilles) DeclarerReference({u"NumeroFamille"}, FFamilles, false);
}

std::vector<uint32_t> TXiSousFamille::ListerParFamille(uint32_t ANumeroFamille) {
  TypeSousFamille LCle;
  LCle.NumeroFamille = ANumeroFamille;
  return IndexFamilleNom()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiSousFamille::GetNumeroFamille(uint32_t ANumeroSousFamille) const {
  // The row may not exist, hence the null test before reading its family.
  const TypeSousFamille* r = TrouverArticle(ANumeroSousFamille);
  return r ? r->NumeroFamille : 0;
}

}  // namespace tessaron
