// The divisions of the national staging data.
#include "school/model/structure/TableSco_DivisionGEP.h"

#include <utility>

namespace tessaron {

TXiDivisionGEP_Base::TXiDivisionGEP_Base(TXiClientServeur_* AContrats,
                                         TXiClientServeur_* AEtablissementsBase,
                                         TXiClientServeur_* AProfesseursGEP)
    : FContrats(AContrats),
      FEtablissementsBase(AEtablissementsBase),
      FProfesseursGEP(AProfesseursGEP) {
  FIndexEtablissementPartieNom = CreerIndex(true, {u"NumeroEtablissementBase", u"Partie", u"Nom"});
  FIndexPartieNom = CreerIndex(false, {u"Partie", u"Nom"});
  FIndexContrat = CreerIndex(false, {u"NumeroContrat"});
  FIndexProfPrincipal = CreerIndex(false, {u"NumeroProfPrincipal"});
}

void TXiDivisionGEP_Base::DeclarerReferencements() {
  TXiSco<TypeDivisionGEP>::DeclarerReferencements();
  if (FContrats) DeclarerReference({u"NumeroContrat"}, FContrats, false);
  if (FEtablissementsBase)
    DeclarerReference({u"NumeroEtablissementBase"}, FEtablissementsBase, false);
  if (FProfesseursGEP) DeclarerReference({u"NumeroProfPrincipal"}, FProfesseursGEP, true);
}

TXiDivisionGEP::TXiDivisionGEP(TXiClientServeur_* AContrats, TXiClientServeur_* AEtablissementsBase,
                               TXiClientServeur_* AProfesseursGEP,
                               std::function<uint32_t()> AContratParDefaut,
                               std::function<uint32_t()> AEtablissementPrincipal)
    : TXiDivisionGEP_Base(AContrats, AEtablissementsBase, AProfesseursGEP),
      FContratParDefaut(std::move(AContratParDefaut)),
      FEtablissementPrincipal(std::move(AEtablissementPrincipal)) {}

void TXiDivisionGEP::ValeursParDefaut(TypeDivisionGEP& AEnregistrement) {
  TXiDivisionGEP_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroContrat = FContratParDefaut ? FContratParDefaut() : 0;
  AEnregistrement.NumeroEtablissementBase = FEtablissementPrincipal ? FEtablissementPrincipal() : 0;
}

uint32_t TXiDivisionGEP::GetNumeroParNom(uint32_t AEtablissement, bool APartie, UStringView ANom) {
  TypeDivisionGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  LCle.Partie = APartie;
  LCle.Nom = UString(ANom);
  return IndexEtablissementPartieNom()->Chercher(&LCle, 3);
}

uint32_t TXiDivisionGEP::ChercherParNom(UStringView ANom, bool APartie) {
  TypeDivisionGEP LCle;
  LCle.Partie = APartie;
  LCle.Nom = UString(ANom);
  return IndexPartieNom()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiDivisionGEP::ListerParEtablissementBase(uint32_t AEtablissement) {
  TypeDivisionGEP LCle;
  LCle.NumeroEtablissementBase = AEtablissement;
  return IndexEtablissementPartieNom()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiDivisionGEP::ListerParContrat(uint32_t AContrat) {
  TypeDivisionGEP LCle;
  LCle.NumeroContrat = AContrat;
  return IndexContrat()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiDivisionGEP::ListerParProfPrincipal(uint32_t AProfesseurGEP) {
  TypeDivisionGEP LCle;
  LCle.NumeroProfPrincipal = AProfesseurGEP;
  return IndexProfPrincipal()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
