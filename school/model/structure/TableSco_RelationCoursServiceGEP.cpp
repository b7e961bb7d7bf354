// The courses of the base that carry each national service.
#include "school/model/structure/TableSco_RelationCoursServiceGEP.h"

namespace tessaron {

TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base(TXiClientServeur_* ACours,
                                                                 TXiClientServeur_* AServicesGEP)
    : FCours(ACours), FServicesGEP(AServicesGEP) {
  FIndexCoursService = CreerIndex(true, {u"NumeroCoursKiv", u"NumeroServiceGEP"});
  FIndexServiceCours = CreerIndex(false, {u"NumeroServiceGEP", u"NumeroCoursKiv"});
}

void TXiRelationCoursServiceGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationCoursServiceGEP>::DeclarerReferencements();
  if (FCours) DeclarerReference({u"NumeroCoursKiv"}, FCours, false);
  if (FServicesGEP) DeclarerReference({u"NumeroServiceGEP"}, FServicesGEP, false);
}

TCardinalDynArray TXiRelationCoursServiceGEP::ListerParCours(uint32_t ACours) {
  TypeRelationCoursServiceGEP LCle;
  LCle.NumeroCoursKiv = ACours;
  return IndexCoursService()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationCoursServiceGEP::ListerParServiceGEP(uint32_t AServiceGEP) {
  TypeRelationCoursServiceGEP LCle;
  LCle.NumeroServiceGEP = AServiceGEP;
  return IndexServiceCours()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
