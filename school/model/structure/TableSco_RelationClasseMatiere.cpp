// The class-subject relations.
#include "school/model/structure/TableSco_RelationClasseMatiere.h"

namespace tessaron {

TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base(TypeCibleAvecVide AClasses,
                                                             TXiMatiere* AMatieres)
    : TXiSco<TypeRelationClasseMatiere>(0), FClasses(std::move(AClasses)), FMatieres(AMatieres) {
  FIndexClasseMatiere = CreerIndex(true, {u"NumeroClasse", u"NumeroMatiere"});
  FIndexMatiereClasse = CreerIndex(false, {u"NumeroMatiere", u"NumeroClasse"});
}

void TXiRelationClasseMatiere_Base::DeclarerReferencements() {
  TXiSco<TypeRelationClasseMatiere>::DeclarerReferencements();
  if (FClasses.Table) DeclarerReference({u"NumeroClasse"}, FClasses.Table, false);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
}

void TXiRelationClasseMatiere_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationClasseMatiere>::DeclarerValeursInterdites();
  if (FClasses.Table)
    if (const uint32_t n = FClasses.LireNumeroVide()) AjouterValeurInterdite(u"NumeroClasse", n);
  if (FMatieres)
    if (const uint32_t n = FMatieres->NumeroMatiereVide())
      AjouterValeurInterdite(u"NumeroMatiere", n);
}

uint32_t TXiRelationClasseMatiere_Base::ChercherRelation(uint32_t AClasse, uint32_t AMatiere) {
  TypeRelationClasseMatiere LCle;
  LCle.NumeroClasse = AClasse;
  LCle.NumeroMatiere = AMatiere;
  return FIndexClasseMatiere->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationClasseMatiere_Base::ListerRelationsDeClasse(uint32_t AClasse) {
  TypeRelationClasseMatiere LCle;
  LCle.NumeroClasse = AClasse;
  return FIndexClasseMatiere->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClasseMatiere_Base::ListerRelationsDeMatiere(uint32_t AMatiere) {
  TypeRelationClasseMatiere LCle;
  LCle.NumeroMatiere = AMatiere;
  return FIndexMatiereClasse->ChercherNumeros(&LCle, 1);
}

void TXiRelationClasseMatiere::ValeursParDefaut(TypeRelationClasseMatiere& AEnregistrement) {
  TXiRelationClasseMatiere_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.Poids = 1;
}

}  // namespace tessaron
