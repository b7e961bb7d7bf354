// The forecast classes.
#include "school/model/forecast/TableSco_ClassePrev.h"

namespace tessaron {

// Finds classes by unique name or by level, and makes both guards refuse a designated number
// before asking the base class. The guards therefore depend on the initial class having been
// designated first.
TXiClassePrev_Base::TXiClassePrev_Base(TXiNiveau* ANiveaux)
    : TXiSco<TypeClassePrev>(1), FNiveaux(ANiveaux) {
  FIndexNom = CreerIndex(true, {u"Nom"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"});
}

void TXiClassePrev_Base::DeclarerReferencements() {
  TXiSco<TypeClassePrev>::DeclarerReferencements();
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, true);
}

bool TXiClassePrev::PeutModifier(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiClassePrev_Base::PeutModifier(ANumero);
}

bool TXiClassePrev::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiClassePrev_Base::PeutSupprimer(ANumero);
}

std::vector<uint32_t> TXiClassePrev::ListerParNiveau(uint32_t ANumeroNiveau) {
  TypeClassePrev LCle;
  LCle.NumeroNiveau = ANumeroNiveau;
  return IndexNiveau()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiClassePrev::ChercherParNom(UStringView ANom) {
  TypeClassePrev LCle;
  LCle.Nom = UString(ANom);
  const uint32_t n = IndexNom()->Chercher(&LCle, 0);
  const TypeClassePrev* r = TrouverArticle(n);
  // The stored name is compared again, so a row that the index matches but whose name is not
  // exactly equal gives 0. The null test covers a search that found no row.
  return r && r->Nom == ANom ? n : 0;
}

uint32_t TXiClassePrev::GetNumeroNiveau(uint32_t ANumero) const {
  return GetArticleExistant(ANumero)->Enregistrement.NumeroNiveau;
}

}  // namespace tessaron
