// The subjects of the substitute teachers.
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"

namespace tessaron {

namespace {

TypeRelationRemplacantMatiere CleRelationRemplacantMatiere(uint32_t ARemplacant,
                                                           uint32_t AMatiere) {
  TypeRelationRemplacantMatiere r;
  r.NumeroRemplacant = ARemplacant;
  r.NumeroMatiere = AMatiere;
  return r;
}

}  // namespace

TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres,
                                                                     TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  FIndexRemplacantMatiere = CreerIndex(true, {u"NumeroRemplacant", u"NumeroMatiere"});
  FIndexMatiereRemplacant = CreerIndex(false, {u"NumeroMatiere", u"NumeroRemplacant"});
}

void TXiRelationRemplacantMatiere_Base::DeclarerReferencements() {
  TXiSco<TypeRelationRemplacantMatiere>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  if (FProfesseurs) DeclarerReference({u"NumeroRemplacant"}, FProfesseurs, false);
}

void TXiRelationRemplacantMatiere_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationRemplacantMatiere>::DeclarerValeursInterdites();
  if (FMatieres && FMatieres->NumeroMatiereVide() != 0)
    AjouterValeurInterdite(u"NumeroMatiere", FMatieres->NumeroMatiereVide());
  if (FProfesseurs && FProfesseurs->NumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroRemplacant", FProfesseurs->NumeroProfesseurVide());
}

std::vector<uint32_t> TXiRelationRemplacantMatiere::ListerParRemplacant(
    uint32_t ANumeroRemplacant) {
  const TypeRelationRemplacantMatiere LCle = CleRelationRemplacantMatiere(ANumeroRemplacant, 0);
  return FIndexRemplacantMatiere->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationRemplacantMatiere::ListerParMatiere(uint32_t ANumeroMatiere) {
  const TypeRelationRemplacantMatiere LCle = CleRelationRemplacantMatiere(0, ANumeroMatiere);
  return FIndexMatiereRemplacant->ChercherNumeros(&LCle, 1);
}

uint32_t TXiRelationRemplacantMatiere::ChercherRelation(uint32_t ANumeroRemplacant,
                                                        uint32_t ANumeroMatiere) {
  const TypeRelationRemplacantMatiere LCle =
      CleRelationRemplacantMatiere(ANumeroRemplacant, ANumeroMatiere);
  return FIndexRemplacantMatiere->Chercher(&LCle, 0);
}

}  // namespace tessaron
