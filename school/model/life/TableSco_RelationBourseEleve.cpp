// The grants given to pupils.
#include "school/model/life/TableSco_RelationBourseEleve.h"

namespace tessaron {

// --- TXiRelationBourseEleve_Base

TXiRelationBourseEleve_Base::TXiRelationBourseEleve_Base(TXiClientServeur_* ABourses,
                                                         TXiClientServeur_* AEleves)
    : FBourses(ABourses), FEleves(AEleves) {
  // Both indexes hold the same pair in opposite orders, so that rows can be found from the grant
  // or from the pupil by the leading field alone. Being unique, they also keep a pupil from having
  // the same grant twice.
  FIndexBourseEleve = CreerIndex(true, {u"NumeroBourse", u"NumeroEleve"});
  FIndexEleveBourse = CreerIndex(true, {u"NumeroEleve", u"NumeroBourse"});
}

void TXiRelationBourseEleve_Base::DeclarerReferencements() {
  TXiSco<TypeRelationBourseEleve>::DeclarerReferencements();
  // A null target is skipped; a declared one does not accept none, so a relation needs both its
  // grant and its pupil.
  if (FBourses) DeclarerReference({u"NumeroBourse"}, FBourses, false);
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
}

// --- TXiRelationBourseEleve

uint32_t TXiRelationBourseEleve::TrouverRelation(uint32_t ANumeroEleve, uint32_t ANumeroBourse) {
  TypeRelationBourseEleve LCle;
  LCle.NumeroEleve = ANumeroEleve;
  LCle.NumeroBourse = ANumeroBourse;
  return IndexEleveBourse()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationBourseEleve::ListerParBourse(uint32_t ANumeroBourse) {
  TypeRelationBourseEleve LCle;
  LCle.NumeroBourse = ANumeroBourse;
  return IndexBourseEleve()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationBourseEleve::ListerParEleve(uint32_t ANumeroEleve) {
  TypeRelationBourseEleve LCle;
  LCle.NumeroEleve = ANumeroEleve;
  return IndexEleveBourse()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationBourseEleve::ListerBoursesDEleve(uint32_t ANumeroEleve) {
  std::vector<uint32_t> r;
  // The numbers come from the index just searched, so each row is read directly. No grant appears
  // twice, since the pair is unique.
  for (uint32_t n : ListerParEleve(ANumeroEleve)) r.push_back(Article(n).NumeroBourse);
  return r;
}

}  // namespace tessaron
