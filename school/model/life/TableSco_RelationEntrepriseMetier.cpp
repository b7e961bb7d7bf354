// The trades of the companies.
#include "school/model/life/TableSco_RelationEntrepriseMetier.h"

namespace tessaron {

// --- TXiRelationEntrepriseMetier_Base

TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base(TXiClientServeur_* AEntreprises,
                                                                   TXiClientServeur_* AMetiers)
    : FEntreprises(AEntreprises), FMetiers(AMetiers) {
  // Led by the company, this index serves both the uniqueness of the pair and the listing of a
  // company's trades.
  FIndex[0] = CreerIndex(true, {u"NumeroEntreprise", u"NumeroMetier"});
  // Holds the trade alone, so the key sets no order by company among the relations of one trade.
  FIndex[1] = CreerIndex(false, {u"NumeroMetier"});
}

void TXiRelationEntrepriseMetier_Base::DeclarerReferencements() {
  TXiSco<TypeRelationEntrepriseMetier>::DeclarerReferencements();
  // A null target leaves its field undeclared, and thus unchecked, without affecting the other
  // one.
  if (FEntreprises) DeclarerReference({u"NumeroEntreprise"}, FEntreprises, false);
  if (FMetiers) DeclarerReference({u"NumeroMetier"}, FMetiers, false);
}

// --- TXiRelationEntrepriseMetier

std::vector<uint32_t> TXiRelationEntrepriseMetier::ListerParEntreprise(uint32_t AEntreprise) {
  TypeRelationEntrepriseMetier LCle;
  LCle.NumeroEntreprise = AEntreprise;
  // Matching stops after NumeroEntreprise, so the 0 left in NumeroMetier does not narrow the list.
  return Index1()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationEntrepriseMetier::ListerParMetier(uint32_t AMetier) {
  TypeRelationEntrepriseMetier LCle;
  LCle.NumeroMetier = AMetier;
  return Index2()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
