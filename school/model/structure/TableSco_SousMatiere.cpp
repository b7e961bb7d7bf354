// The sub-subjects table.
#include "school/model/structure/TableSco_SousMatiere.h"

namespace tessaron {

namespace {

// Looks up sub-subjects by filling a partial row as a search key and handing it to the index on
// subject and label. Exact and approximate searches return a row number or 0, while the listing
// uses the subject alone.
TypeSousMatiere CleSousMatiere(uint32_t AMatiere, UStringView ALibelle) {
  TypeSousMatiere r;
  r.NumeroMatiereMere = AMatiere;
  r.Libelle = UString(ALibelle);
  return r;
}

}  // namespace

TXiSousMatiere_Base::TXiSousMatiere_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres) {
  // Uniqueness covers the pair, so two subjects may each have a label such as Oral; the index on
  // the label alone must therefore accept duplicates.
  FIndexMatiereLibelle = CreerIndex(true, {u"NumeroMatiereMere", u"Libelle"});
  FIndexLibelle = CreerIndex(false, {u"Libelle"});
}

void TXiSousMatiere_Base::DeclarerReferencements() {
  TXiSco<TypeSousMatiere>::DeclarerReferencements();
  DeclarerReference({u"NumeroMatiereMere"}, FMatieres, false);
}

TXiSousMatiere::TXiSousMatiere(TXiMatiere* AMatieres) : TXiSousMatiere_Base(AMatieres) {}

uint32_t TXiSousMatiere::ChercherParMatiereEtLibelle(uint32_t AMatiere, UStringView ALibelle) {
  const TypeSousMatiere LCle = CleSousMatiere(AMatiere, ALibelle);
  return IndexMatiereLibelle()->Chercher(&LCle, 0);
}

uint32_t TXiSousMatiere::ChercherSousMatiere(uint32_t AMatiere, UStringView ALibelle,
                                             bool AApproche) {
  if (!AApproche) return ChercherParMatiereEtLibelle(AMatiere, ALibelle);
  const TypeSousMatiere LCle = CleSousMatiere(AMatiere, CleLibelleApproche(ALibelle));
  bool LTrouve = false;
  const uint32_t n = IndexMatiereLibelle()->NumeroDeRang(
      IndexMatiereLibelle()->ChercherPosition(&LCle, 0, LTrouve));
  const TypeSousMatiere* r = TrouverArticle(n);
  // LTrouve is not consulted, as the position may land on a neighbouring row. If every label of
  // subject 5 sorts before the one sought, that row can belong to subject 6, which the subject
  // test turns into 0.
  return r && r->NumeroMatiereMere == AMatiere && LibellesApprochesEgaux(r->Libelle, ALibelle) ? n
                                                                                               : 0;
}

std::vector<uint32_t> TXiSousMatiere::ListerSousMatieres(uint32_t AMatiere) {
  const TypeSousMatiere LCle = CleSousMatiere(AMatiere, u"");
  // Only the first index field is compared, so the label in the key plays no part.
  return IndexMatiereLibelle()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiSousMatiere::GetNumeroMatiereMere(uint32_t ANumero) const {
  const TypeSousMatiere* r = TrouverArticle(ANumero);
  return r ? r->NumeroMatiereMere : 0;
}

UString TXiSousMatiere::GetLibelle(uint32_t ANumero) const {
  const TypeSousMatiere* r = TrouverArticle(ANumero);
  return r ? r->Libelle : UString();
}

}  // namespace tessaron
