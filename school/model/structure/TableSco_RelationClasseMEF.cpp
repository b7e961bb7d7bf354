// The classes of each MEF.
#include "school/model/structure/TableSco_RelationClasseMEF.h"

namespace tessaron {

// Ties classes to MEFs, one row per pair, and answers lookups from either side. Two indexes hold
// the same columns in opposite orders: the unique one serves the exact pair and the lists by
// class, the other the lists by MEF. The references and the forbidden class are declared only for
// the tables supplied.
TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base(TypeCibleAvecVide AClasses, TXiMEF* AMEF)
    : TXiSco<TypeRelationClasseMEF>(0), FClasses(std::move(AClasses)), FMEF(AMEF) {
  FIndexClasseMEF = CreerIndex(true, {u"NumeroClasse", u"NumeroMEF"});
  FIndexMEFClasse = CreerIndex(false, {u"NumeroMEF", u"NumeroClasse"});
}

void TXiRelationClasseMEF_Base::DeclarerReferencements() {
  TXiSco<TypeRelationClasseMEF>::DeclarerReferencements();
  if (FClasses.Table) DeclarerReference({u"NumeroClasse"}, FClasses.Table, false);
  if (FMEF) DeclarerReference({u"NumeroMEF"}, FMEF, false);
}

void TXiRelationClasseMEF_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationClasseMEF>::DeclarerValeursInterdites();
  if (!FClasses.Table) return;
  // A number of 0 means there is no empty class to forbid. Otherwise no relation may name that
  // class.
  if (const uint32_t n = FClasses.LireNumeroVide()) AjouterValeurInterdite(u"NumeroClasse", n);
}

uint32_t TXiRelationClasseMEF_Base::GetNumeroRelation(uint32_t AClasse, uint32_t AMEF) {
  TypeRelationClasseMEF LCle;
  LCle.NumeroClasse = AClasse;
  LCle.NumeroMEF = AMEF;
  return FIndexClasseMEF->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationClasseMEF_Base::ListerParClasse(uint32_t AClasse) {
  TypeRelationClasseMEF LCle;
  LCle.NumeroClasse = AClasse;
  return FIndexClasseMEF->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClasseMEF_Base::ListerParMEF(uint32_t AMEF) {
  TypeRelationClasseMEF LCle;
  LCle.NumeroMEF = AMEF;
  // Needs the index that starts with the MEF, as only leading columns can be searched alone.
  return FIndexMEFClasse->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
