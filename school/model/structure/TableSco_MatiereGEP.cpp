// The national subjects of the staging data.
#include "school/model/structure/TableSco_MatiereGEP.h"

#include <utility>

namespace tessaron {

TXiMatiereGEP_Base::TXiMatiereGEP_Base(TXiClientServeur_* AEtablissementsBase)
    : FEtablissementsBase(AEtablissementsBase) {
  // Uniqueness holds within an establishment: 3 and 5 may both have the same code, but neither may
  // have it twice. The same goes for Matricule below.
  FIndexEtablissementCode = CreerIndex(true, {u"NumeroEtablissementBase", u"Code"});
  FIndexEtablissementMatricule = CreerIndex(true, {u"NumeroEtablissementBase", u"Matricule"});
  FIndexLibelleLong = CreerIndex(false, {u"LibelleLong"});
  FIndexLibelle = CreerIndex(false, {u"Libelle"});
}

void TXiMatiereGEP_Base::DeclarerReferencements() {
  TXiSco<TypeMatiereGEP>::DeclarerReferencements();
  if (FEtablissementsBase)
    DeclarerReference({u"NumeroEtablissementBase"}, FEtablissementsBase, false);
}

// The function is kept and called later, so whatever it captures by reference must outlive the
// table.
TXiMatiereGEP::TXiMatiereGEP(TXiClientServeur_* AEtablissementsBase,
                             std::function<uint32_t()> AEtablissementPrincipal)
    : TXiMatiereGEP_Base(AEtablissementsBase),
      FEtablissementPrincipal(std::move(AEtablissementPrincipal)) {}

void TXiMatiereGEP::ValeursParDefaut(TypeMatiereGEP& AEnregistrement) {
  TXiMatiereGEP_Base::ValeursParDefaut(AEnregistrement);
  // Calling an empty std::function throws, hence the test before the call.
  AEnregistrement.NumeroEtablissementBase = FEtablissementPrincipal ? FEtablissementPrincipal() : 0;
}

uint32_t TXiMatiereGEP::GetNumeroParCode(uint32_t AEtablissement, UStringView ACode) {
  TypeMatiereGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  LCle.Code = UString(ACode);
  // Both fields are compared, so a row with the same code in another establishment is not
  // returned.
  return IndexEtablissementCode()->Chercher(&LCle, 2);
}

uint32_t TXiMatiereGEP::GetNumeroParMatricule(uint32_t AEtablissement, UStringView AMatricule) {
  TypeMatiereGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  LCle.Matricule = UString(AMatricule);
  return IndexEtablissementMatricule()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiMatiereGEP::ListerParEtablissementBase(uint32_t AEtablissement) {
  TypeMatiereGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  // Only the leading field is compared, and the index's second field puts the rows in Matricule
  // order. IndexEtablissementCode would order them by code.
  return IndexEtablissementMatricule()->ChercherNumeros(&LCle, 1);
}

UString TXiMatiereGEP::GetCode(uint32_t ANumero) const {
  const TypeMatiereGEP* r = TrouverArticle(ANumero);
  return r ? r->Code : UString();
}

UString TXiMatiereGEP::GetLibelle(uint32_t ANumero, bool AVersLibelleLong) const {
  const TypeMatiereGEP* r = TrouverArticle(ANumero);
  if (!r) return UString();
  // Only a zero-length Libelle gives way to LibelleLong; one made of blanks is returned as it is.
  // When both are empty the result is the same as for an absent row.
  return r->Libelle.empty() && AVersLibelleLong ? r->LibelleLong : r->Libelle;
}

}  // namespace tessaron
