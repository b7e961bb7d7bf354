// The internship offers of the companies.
#include "school/model/life/TableSco_OffreDeStage.h"

namespace tessaron {

// --- TXiOffreDeStage_Base

TXiOffreDeStage_Base::TXiOffreDeStage_Base(TXiClientServeur_* AEntreprises,
                                           TXiClientServeur_* ASujets, TXiClientServeur_* ATypes)
    : FEntreprises(AEntreprises), FSujets(ASujets), FTypes(ATypes) {
  // The first two indexes hold the same fields in opposite order, because a search on one field
  // needs that field in front. The second field then orders the offers found.
  FIndex[0] = CreerIndex(false, {u"NumeroEntreprise", u"NumeroTypeDeStage"});
  FIndex[1] = CreerIndex(false, {u"NumeroTypeDeStage", u"NumeroEntreprise"});
  FIndex[2] = CreerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiOffreDeStage_Base::DeclarerReferencements() {
  TXiSco<TypeOffreDeStage>::DeclarerReferencements();
  // The false makes the company required, and likewise the two targets below. A null table skips
  // its declaration, and with it that requirement.
  if (FEntreprises) DeclarerReference({u"NumeroEntreprise"}, FEntreprises, false);
  if (FSujets) DeclarerReference({u"NumeroSujetDeStage"}, FSujets, false);
  if (FTypes) DeclarerReference({u"NumeroTypeDeStage"}, FTypes, false);
}

// --- TXiOffreDeStage

std::vector<uint32_t> TXiOffreDeStage::ListerParEntreprise(uint32_t AEntreprise) {
  TypeOffreDeStage LCle;
  LCle.NumeroEntreprise = AEntreprise;
  // Only the company is compared; the type, still 0 in the key, does not restrict the result.
  return Index1()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiOffreDeStage::ListerParTypeDeStage(uint32_t AType) {
  TypeOffreDeStage LCle;
  LCle.NumeroTypeDeStage = AType;
  return Index2()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiOffreDeStage::ListerParSujetDeStage(uint32_t ASujet) {
  TypeOffreDeStage LCle;
  LCle.NumeroSujetDeStage = ASujet;
  // The subject is the whole key of this index, so it sets no further order.
  return Index3()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
