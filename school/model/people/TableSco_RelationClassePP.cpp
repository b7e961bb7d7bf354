// The head teachers of the classes.
#include "school/model/people/TableSco_RelationClassePP.h"

namespace tessaron {

namespace {

TypeRelationClassePP CleRelationClassePP(uint32_t AClasse, uint32_t AProfesseur) {
  TypeRelationClassePP r;
  r.NumeroClasse = AClasse;
  r.NumeroProfesseur = AProfesseur;
  return r;
}

}  // namespace

TXiRelationClassePP_Base::TXiRelationClassePP_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
  FIndexClasseProfesseur = CreerIndex(true, {u"NumeroClasse", u"NumeroProfesseur"});
  FIndexProfesseurClasse = CreerIndex(false, {u"NumeroProfesseur", u"NumeroClasse"});
}

void TXiRelationClassePP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationClassePP>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

void TXiRelationClassePP_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationClassePP>::DeclarerValeursInterdites();
  if (FClasses && FClasses->NumeroClasseVide() != 0)
    AjouterValeurInterdite(u"NumeroClasse", FClasses->NumeroClasseVide());
  if (FProfesseurs && FProfesseurs->NumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->NumeroProfesseurVide());
}

uint32_t TXiRelationClassePP::ChercherRelationClassePP(uint32_t ANumeroClasse,
                                                       uint32_t ANumeroProfesseur) {
  const TypeRelationClassePP LCle = CleRelationClassePP(ANumeroClasse, ANumeroProfesseur);
  return FIndexClasseProfesseur->Chercher(&LCle, 0);
}

bool TXiRelationClassePP::EstProfesseurPrincipal(uint32_t ANumeroProfesseur,
                                                 uint32_t ANumeroClasse) {
  return ChercherRelationClassePP(ANumeroClasse, ANumeroProfesseur) != 0;
}

std::vector<uint32_t> TXiRelationClassePP::ListerRelationsDeClasse(uint32_t ANumeroClasse) {
  const TypeRelationClassePP LCle = CleRelationClassePP(ANumeroClasse, 0);
  return FIndexClasseProfesseur->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClassePP::ListerRelationsDeProfesseur(uint32_t ANumeroProfesseur) {
  const TypeRelationClassePP LCle = CleRelationClassePP(0, ANumeroProfesseur);
  return FIndexProfesseurClasse->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationClassePP::ListerProfesseursPrincipaux(uint32_t ANumeroClasse) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDeClasse(ANumeroClasse))
    r.push_back(Article(n).NumeroProfesseur);
  return r;
}

std::vector<uint32_t> TXiRelationClassePP::ListerClassesDeProfesseurPrincipal(
    uint32_t ANumeroProfesseur) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDeProfesseur(ANumeroProfesseur))
    r.push_back(Article(n).NumeroClasse);
  return r;
}

}  // namespace tessaron
