// The pupils of each MEF in a forecast class.
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"

namespace tessaron {

// Links forecast classes and MEFs in both directions, each link carrying a number of pupils. Two
// indexes hold the same pair of fields in opposite order, one for each direction of search. The
// searches first give relation row numbers, from which the other methods read the MEF, the class
// or the number of pupils.
TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev,
                                                             TXiMEF* AMEF)
    : TXiSco<TypeRelationClassePrevMEF>(0), FClassesPrev(AClassesPrev), FMEF(AMEF) {
  // Being unique, this index allows one row per pair, so ChercherRelation has a single answer and
  // EffectifTotal counts each MEF once.
  FIndexClassePrevMEF = CreerIndex(true, {u"NumeroClassePrev", u"NumeroMEF"});
  FIndexMEFClassePrev = CreerIndex(false, {u"NumeroMEF", u"NumeroClassePrev"});
}

void TXiRelationClassePrevMEF_Base::DeclarerReferencements() {
  TXiSco<TypeRelationClassePrevMEF>::DeclarerReferencements();
  if (FClassesPrev) DeclarerReference({u"NumeroClassePrev"}, FClassesPrev, false);
  if (FMEF) DeclarerReference({u"NumeroMEF"}, FMEF, false);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::ListerParClassePrev(uint32_t AClassePrev) {
  TypeRelationClassePrevMEF LCle;
  LCle.NumeroClassePrev = AClassePrev;
  return IndexClassePrevMEF()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::ListerParMEF(uint32_t AMEF) {
  TypeRelationClassePrevMEF LCle;
  LCle.NumeroMEF = AMEF;
  return IndexMEFClassePrev()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::ListerMEF(uint32_t AClassePrev) {
  std::vector<uint32_t> r;
  // The numbers come from this table's own index, so Article is called without a test for absence.
  for (uint32_t n : ListerParClassePrev(AClassePrev)) r.push_back(Article(n).NumeroMEF);
  return r;
}

std::vector<uint32_t> TXiRelationClassePrevMEF::ListerClassesPrev(uint32_t AMEF) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParMEF(AMEF)) r.push_back(Article(n).NumeroClassePrev);
  return r;
}

uint32_t TXiRelationClassePrevMEF::ChercherRelation(uint32_t AClassePrev, uint32_t AMEF) {
  TypeRelationClassePrevMEF LCle;
  LCle.NumeroClassePrev = AClassePrev;
  LCle.NumeroMEF = AMEF;
  // Both fields of the index are filled in, unlike in the list methods, which match the first one
  // only.
  return IndexClassePrevMEF()->Chercher(&LCle, 0);
}

uint32_t TXiRelationClassePrevMEF::GetEffectif(uint32_t AClassePrev, uint32_t AMEF) {
  // Without a relation the number looked up is 0, and the null row then gives 0 pupils, the same
  // answer as a row whose Effectif is 0.
  const TypeRelationClassePrevMEF* r = TrouverArticle(ChercherRelation(AClassePrev, AMEF));
  return r ? r->Effectif : 0;
}

int32_t TXiRelationClassePrevMEF::EffectifTotal(uint32_t AClassePrev) {
  int32_t s = 0;
  // Looks each pair up again by its key: MEFs with 12 and 15 pupils give 27.
  for (uint32_t m : ListerMEF(AClassePrev)) s += static_cast<int32_t>(GetEffectif(AClassePrev, m));
  return s;
}

}  // namespace tessaron
