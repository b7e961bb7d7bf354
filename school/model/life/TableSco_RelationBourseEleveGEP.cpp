// The grants of the pupil copies.
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"

namespace tessaron {

// Stores links between grants and pupil copies and looks them up from either side. The constructor
// builds two unique indexes over the same pair with the fields swapped, so a list method fills the
// leading field of a key and matches on that field alone. Listing the grants themselves goes
// through the relation list first, then reads the row behind each number.
TXiRelationBourseEleveGEP_Base::TXiRelationBourseEleveGEP_Base(TXiClientServeur_* ABourses,
                                                               TXiClientServeur_* AElevesGEP)
    : FBourses(ABourses), FElevesGEP(AElevesGEP) {
  FIndexBourseEleve = CreerIndex(true, {u"NumeroBourse", u"NumeroEleveGEP"});
  FIndexEleveBourse = CreerIndex(true, {u"NumeroEleveGEP", u"NumeroBourse"});
}

void TXiRelationBourseEleveGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationBourseEleveGEP>::DeclarerReferencements();
  if (FBourses) DeclarerReference({u"NumeroBourse"}, FBourses, false);
  if (FElevesGEP) DeclarerReference({u"NumeroEleveGEP"}, FElevesGEP, false);
}

TXiRelationBourseEleveGEP::TXiRelationBourseEleveGEP(TXiClientServeur_* ABourses,
                                                     TXiClientServeur_* AElevesGEP)
    : TXiRelationBourseEleveGEP_Base(ABourses, AElevesGEP) {}

TCardinalDynArray TXiRelationBourseEleveGEP::ListerParBourse(uint32_t ABourse) {
  TypeRelationBourseEleveGEP LCle;
  LCle.NumeroBourse = ABourse;
  return FIndexBourseEleve->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationBourseEleveGEP::ListerParEleveGEP(uint32_t AEleveGEP) {
  TypeRelationBourseEleveGEP LCle;
  LCle.NumeroEleveGEP = AEleveGEP;
  return FIndexEleveBourse->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationBourseEleveGEP::ListerBoursesDEleveGEP(uint32_t AEleveGEP) {
  TCardinalDynArray r;
  // For copy 7 linked to grants 9 and 4, the index puts grant 4 first and the result is 4, 9. The
  // unique pair rules out repeats.
  for (uint32_t n : ListerParEleveGEP(AEleveGEP)) r.push_back(Article(n).NumeroBourse);
  return r;
}

}  // namespace tessaron
