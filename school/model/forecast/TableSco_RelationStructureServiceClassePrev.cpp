// The forecast services of the class-level forecast structures.
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"

namespace tessaron {

// Links class-level forecast structures to the forecast services they gather, with one index for
// each direction of search. Listings from a structure give rows or service numbers, while
// ListerStructures gives structure numbers for a service. The two filtered lookups start from
// ListerStructures and read each structure's own record, so they find nothing without the
// structures table.
TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base(
    TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures)
    : TXiSco<TypeRelationStructureServiceClassePrev>(0),
      FServices(AServices),
      FStructures(AStructures) {
  // A service can appear once only in a given structure, though it may belong to several
  // structures.
  FIndexStructure = CreerIndex(true, {u"NumeroStructure", u"NumeroService"});
  FIndexService = CreerIndex(false, {u"NumeroService", u"NumeroStructure"});
}

void TXiRelationStructureServiceClassePrev_Base::DeclarerReferencements() {
  TXiSco<TypeRelationStructureServiceClassePrev>::DeclarerReferencements();
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, false);
  if (FStructures) DeclarerReference({u"NumeroStructure"}, FStructures, false);
}

uint32_t TXiRelationStructureServiceClassePrev_Base::ChercherRelation(uint32_t AStructure,
                                                                      uint32_t AService) {
  TypeRelationStructureServiceClassePrev LCle;
  LCle.NumeroStructure = AStructure;
  LCle.NumeroService = AService;
  return FIndexStructure->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev_Base::ListerParStructure(
    uint32_t AStructure) {
  TypeRelationStructureServiceClassePrev LCle;
  LCle.NumeroStructure = AStructure;
  return FIndexStructure->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev_Base::ListerServices(
    uint32_t AStructure) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParStructure(AStructure)) r.push_back(Article(n).NumeroService);
  return r;
}

// Row numbers are resolved to structure numbers here, so callers can pass the results straight to
// the structures table.
std::vector<uint32_t> TXiRelationStructureServiceClassePrev_Base::ListerStructures(
    uint32_t AService) {
  TypeRelationStructureServiceClassePrev LCle;
  LCle.NumeroService = AService;
  std::vector<uint32_t> r;
  for (uint32_t n : FIndexService->ChercherNumeros(&LCle, 1))
    r.push_back(Article(n).NumeroStructure);
  return r;
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev_Base::ListerStructuresDeDiscipline(
    uint32_t AService, uint32_t ADiscipline) {
  std::vector<uint32_t> r;
  if (!FStructures) return r;
  for (uint32_t s : ListerStructures(AService))
    if (const auto* x = FStructures->TrouverArticle(s); x && x->NumeroDiscipline == ADiscipline)
      r.push_back(s);
  return r;
}

uint32_t TXiRelationStructureServiceClassePrev_Base::GetStructureDeGenreDuree(
    uint32_t AService, TypeGenreDureePrev AGenreDuree) {
  uint32_t r = 0;
  if (!FStructures) return r;
  // Since r starts at 0, the first match is taken and then only a higher number replaces it:
  // matches 5, 9 and 7 end with 9. The result therefore does not depend on the order of the list.
  for (uint32_t s : ListerStructures(AService))
    if (const auto* x = FStructures->TrouverArticle(s); x && x->GenreDuree == AGenreDuree && s > r)
      r = s;
  return r;
}

}  // namespace tessaron
