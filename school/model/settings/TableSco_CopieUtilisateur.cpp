// The copies of the users and of their groups.
#include "school/model/settings/TableSco_CopieUtilisateur.h"

#include <vector>

#include "database/InfosChamps.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeCopieUtilisateur, u"Nom", u"Prenom");

namespace {

// Of the copies found, the first one bound to nothing, else the first one.
template <class TTable>
uint32_t PremiereCopieLibre(const TTable& ATable, const std::vector<uint32_t>& ACopies) {
  // Copies are tried in the order the index returned them. With copies 4, 7 and 9, where 4 is
  // bound and the others hold 0, the result is 7; if all three are bound, it is 4.
  for (uint32_t n : ACopies)
    if (ATable.Article(n).NumeroOriginal == 0) return n;
  // Emptiness is tested first because front() on an empty vector is undefined; 0 then means no
  // copy.
  return ACopies.empty() ? 0 : ACopies.front();
}

}  // namespace

// --- TXiCopieGroupeUtilisateur

TXiCopieGroupeUtilisateur::TXiCopieGroupeUtilisateur() {
  FIndexNom = CreerIndex(false, {u"Nom"});
  // The filter decides row by row whether this index takes the copy, so uniqueness applies to
  // bound copies alone.
  FIndexNumeroOriginal =
      CreerIndexDeclare({u"NumeroOriginal"}, &TXiCopieGroupeUtilisateur::FiltreIndexNumeroOriginal);
}

TypeModeIndexation TXiCopieGroupeUtilisateur::FiltreIndexNumeroOriginal(
    const TypeCopieGroupeUtilisateur& AEnregistrement) const {
  // Rows holding 0 stay out of the index, so many unbound copies can coexist, while two copies
  // both holding 25 would collide.
  return AEnregistrement.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
}

uint32_t TXiCopieGroupeUtilisateur::TrouverParNumeroOriginal(uint32_t ANumeroOriginal) {
  TypeCopieGroupeUtilisateur LCle;
  LCle.NumeroOriginal = ANumeroOriginal;
  // Since the filter leaves rows holding 0 unindexed, a search for 0 has nothing to match.
  return ChercherSiUnique(FIndexNumeroOriginal, LCle);
}

uint32_t TXiCopieGroupeUtilisateur::TrouverParNom(UStringView ANom) {
  TypeCopieGroupeUtilisateur LCle;
  LCle.Nom = UString(ANom);
  // Names are not unique, so the search can return several copies and the helper has to choose
  // one.
  return PremiereCopieLibre(*this, FIndexNom->ChercherNumeros(&LCle, 1));
}

// --- TXiCopieUtilisateur

TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* AGroupes)
    : FGroupes(AGroupes) {
  // Not unique: two users may share both name and first name.
  FIndexNomPrenom = CreerIndex(false, {u"Nom", u"Prenom"});
  FIndexNumeroOriginal =
      CreerIndexDeclare({u"NumeroOriginal"}, &TXiCopieUtilisateur_Base::FiltreIndexNumeroOriginal);
  FIndexCopieGroupe = CreerIndex(false, {u"NumeroCopieGroupe"});
}

void TXiCopieUtilisateur_Base::DeclarerReferencements() {
  TXiSco<TypeCopieUtilisateur>::DeclarerReferencements();
  // Without a table of groups no reference is declared, and NumeroCopieGroupe can then hold any
  // number.
  if (FGroupes) DeclarerReference({u"NumeroCopieGroupe"}, FGroupes, true);
}

TypeModeIndexation TXiCopieUtilisateur_Base::FiltreIndexNumeroOriginal(
    const TypeCopieUtilisateur& AEnregistrement) const {
  return AEnregistrement.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
}

uint32_t TXiCopieUtilisateur::TrouverParNumeroOriginal(uint32_t ANumeroOriginal) {
  TypeCopieUtilisateur LCle;
  LCle.NumeroOriginal = ANumeroOriginal;
  return ChercherSiUnique(FIndexNumeroOriginal, LCle);
}

std::vector<uint32_t> TXiCopieUtilisateur::ListerParCopieGroupe(uint32_t ACopieGroupe) {
  TypeCopieUtilisateur LCle;
  LCle.NumeroCopieGroupe = ACopieGroupe;
  // This index has no filter, unlike the one on NumeroOriginal, so 0 is searched like any other
  // group number.
  return FIndexCopieGroupe->ChercherNumeros(&LCle, 1);
}

uint32_t TXiCopieUtilisateur::TrouverParNomEtPrenom(UStringView ANom, UStringView APrenom) {
  TypeCopieUtilisateur LCle;
  LCle.Nom = UString(ANom);
  LCle.Prenom = UString(APrenom);
  // The count of 2 makes both key fields take part; with 1, everyone sharing the name would match.
  return PremiereCopieLibre(*this, FIndexNomPrenom->ChercherNumeros(&LCle, 2));
}

}  // namespace tessaron
