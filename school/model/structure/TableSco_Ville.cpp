// The table of towns: its lookups.
#include "school/model/structure/TableSco_Ville.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

// Finds towns through the index on name and department, either by both fields or by name alone
// with a tolerant comparison. A tolerant match counts only if the next row of the index has
// another name.
uint32_t TXiVille::TrouverParLibelleEtDepartement(UStringView ALibelle, uint32_t ADepartement) {
  TypeVille LCle;
  LCle.Libelle = UString(ALibelle);
  LCle.NumeroDepartement = ADepartement;
  return IndexLibelleDepartement()->Chercher(&LCle, 2);
}

uint32_t TXiVille::TrouverParLibelle(UStringView ALibelle, bool ASansDepartement) {
  TIndexComparaison_* LIndex = IndexLibelleDepartement();
  TypeVille LCle;
  LCle.Libelle = NormaliserSelonEncodage(ALibelle, TEncodage::ASCII());
  bool LTrouve = false;
  const int32_t p = LIndex->ChercherPosition(&LCle, 1, LTrouve);
  const uint32_t n = LIndex->NumeroDeRang(p);
  const TypeVille* r = TrouverArticle(n);
  // The position is only a candidate, so the name is compared again; a position without a row
  // gives 0.
  if (!r || ComparerSansAccentsNiCasse(r->Libelle, ALibelle) != 0) return 0;
  if (ASansDepartement && r->NumeroDepartement != 0) return 0;
  // The next town of the index bears the name too: ambiguous.
  const TypeVille* s = TrouverArticle(LIndex->NumeroDeRang(p + 1));
  // With one name in departments 4 and 9, p gives the first row and p + 1 the second, so the
  // result is 0.
  return s && ComparerSansAccentsNiCasse(s->Libelle, ALibelle) == 0 ? 0 : n;
}

std::vector<uint32_t> TXiVille::ListerParDepartement(uint32_t ADepartement) {
  TypeVille LCle;
  LCle.NumeroDepartement = ADepartement;
  return IndexDepartement()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
