// The elements placed in sub-families.
#include "school/model/settings/TableSco_RelationFamille.h"

#include <algorithm>

namespace tessaron {

// Links elements to families and sub-families, with one index for each way of looking them up.
// Each listing fills a blank record with the searched fields and passes how many leading index
// fields to compare, so the field order given here must match those counts. The tables received
// decide which references are declared.
TXiRelationFamille_Base::TXiRelationFamille_Base(TXiClientServeur_* AFamilles,
                                                 TXiClientServeur_* ASousFamilles)
    : FFamilles(AFamilles), FSousFamilles(ASousFamilles) {
  FIndexSousFamilleElement =
      CreerIndex(true, {u"NumeroSousFamille", u"NumeroElement", u"GenreFamilleElement"});
  FIndexElementFamille =
      CreerIndex(false, {u"NumeroElement", u"GenreFamilleElement", u"NumeroFamille"});
  FIndexElement = CreerIndex(false, {u"NumeroElement", u"GenreFamilleElement"});
  FIndexFamille = CreerIndex(false, {u"NumeroFamille"});
}

void TXiRelationFamille_Base::DeclarerReferencements() {
  TXiSco<TypeRelationFamille>::DeclarerReferencements();
  // The final false makes the family required, so 0 is refused once the table is given.
  if (FFamilles) DeclarerReference({u"NumeroFamille"}, FFamilles, false);
  if (FSousFamilles) DeclarerReference({u"NumeroSousFamille"}, FSousFamilles, false);
  // NumeroElement has no fixed target: GenreFamilleElement in the same row selects the table it
  // points into, so the two fields must be changed together.
  DeclarerReferenceParGenre(InfoType<TypeGenreFamille>(), false, false, u"GenreFamilleElement",
                            {u"NumeroElement"});
}

std::vector<uint32_t> TXiRelationFamille_Base::ListerRelationsDElement(uint32_t ANumeroElement,
                                                                       TypeGenreFamille AGenre) {
  TypeRelationFamille LCle;
  LCle.NumeroElement = ANumeroElement;
  LCle.GenreFamilleElement = AGenre;
  return FIndexElement->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationFamille_Base::ListerParFamille(uint32_t ANumeroFamille) {
  TypeRelationFamille LCle;
  LCle.NumeroFamille = ANumeroFamille;
  return FIndexFamille->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationFamille_Base::ListerParSousFamille(uint32_t ANumeroSousFamille) {
  TypeRelationFamille LCle;
  LCle.NumeroSousFamille = ANumeroSousFamille;
  // Comparing only the first of the three index fields returns the whole sub-family, so no
  // separate index is needed.
  return FIndexSousFamilleElement->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationFamille_Base::ListerParFamilleEtGenre(uint32_t ANumeroFamille,
                                                                       TypeGenreFamille AGenre) {
  std::vector<uint32_t> r = ListerParFamille(ANumeroFamille);
  // The index on families does not hold the kind, so each row is read to filter on it. Relations
  // 9, 3 and 5 of kinds FAM_Eleve, FAM_Eleve and FAM_Cours, asked for FAM_Eleve, leave 9 and 3,
  // then sorted as 3, 9.
  std::erase_if(r, [&](uint32_t n) { return Article(n).GenreFamilleElement != AGenre; });
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace tessaron
