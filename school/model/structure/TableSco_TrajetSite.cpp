// The travel times between sites.
#include "school/model/structure/TableSco_TrajetSite.h"

namespace tessaron {

// Indexes each pair of sites in both orders, so that the trips of either site can be listed by a
// leading field. The pair (3, 7) can occur once, yet (7, 3) is a separate row.
TXiTrajetSite_Base::TXiTrajetSite_Base(TXiSite* ASites) : FSites(ASites) {
  FIndexSiteA = CreerIndex(true, {u"NumeroSiteA", u"NumeroSiteB"});
  FIndexSiteB = CreerIndex(false, {u"NumeroSiteB", u"NumeroSiteA"});
}

void TXiTrajetSite_Base::DeclarerReferencements() {
  TXiSco<TypeTrajetSite>::DeclarerReferencements();
  if (FSites) DeclarerReference({u"NumeroSiteA", u"NumeroSiteB"}, FSites, false);
}

std::vector<uint32_t> TXiTrajetSite::ListerTrajetsDeSiteA(uint32_t ASite) {
  TypeTrajetSite LCle;
  LCle.NumeroSiteA = ASite;
  // One field is compared, so the NumeroSiteB left at 0 does not narrow the result.
  return IndexSiteA()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiTrajetSite::ListerTrajetsDeSiteB(uint32_t ASite) {
  TypeTrajetSite LCle;
  LCle.NumeroSiteB = ASite;
  return IndexSiteB()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
