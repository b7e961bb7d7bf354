// The groups of the national staging data.
#include "school/model/structure/TableSco_GroupeGEP.h"

#include <utility>

namespace tessaron {

TXiGroupeGEP_Base::TXiGroupeGEP_Base(TXiClientServeur_* AContrats,
                                     TXiClientServeur_* AEtablissementsBase)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase) {
  FIndexEtablissementNom = CreerIndex(true, {u"NumeroEtablissementBase", u"Nom"});
  FIndexContrat = CreerIndex(false, {u"NumeroContrat"});
}

void TXiGroupeGEP_Base::DeclarerReferencements() {
  TXiSco<TypeGroupeGEP>::DeclarerReferencements();
  if (FContrats) DeclarerReference({u"NumeroContrat"}, FContrats, false);
  if (FEtablissementsBase)
    DeclarerReference({u"NumeroEtablissementBase"}, FEtablissementsBase, false);
}

TXiGroupeGEP::TXiGroupeGEP(TXiClientServeur_* AContrats, TXiClientServeur_* AEtablissementsBase,
                           std::function<uint32_t()> AContratParDefaut,
                           std::function<uint32_t()> AEtablissementPrincipal)
    : TXiGroupeGEP_Base(AContrats, AEtablissementsBase),
      FContratParDefaut(std::move(AContratParDefaut)),
      FEtablissementPrincipal(std::move(AEtablissementPrincipal)) {}

void TXiGroupeGEP::ValeursParDefaut(TypeGroupeGEP& AEnregistrement) {
  TXiGroupeGEP_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroContrat = FContratParDefaut ? FContratParDefaut() : 0;
  AEnregistrement.NumeroEtablissementBase = FEtablissementPrincipal ? FEtablissementPrincipal() : 0;
}

uint32_t TXiGroupeGEP::GetNumeroParNom(uint32_t AEtablissement, UStringView ANom) {
  TypeGroupeGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  LCle.Nom = UString(ANom);
  return IndexEtablissementNom()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiGroupeGEP::ListerParEtablissementBase(uint32_t AEtablissement) {
  TypeGroupeGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  return IndexEtablissementNom()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiGroupeGEP::ListerParContrat(uint32_t AContrat) {
  TypeGroupeGEP LCle;
  LCle.NumeroContrat = AContrat;
  return IndexContrat()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
