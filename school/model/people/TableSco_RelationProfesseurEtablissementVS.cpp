// The teachers' school-life establishments.
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"

#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Etablissement.h"

namespace tessaron {

TXiRelationProfesseurEtablissementVS_Base::TXiRelationProfesseurEtablissementVS_Base(
    TXiEtablissement* AEtablissements, TXiProfesseur* AProfesseurs)
    : FEtablissements(AEtablissements), FProfesseurs(AProfesseurs) {
  FIndexProfesseurEtablissement = CreerIndex(true, {u"NumeroProfesseur", u"NumeroEtablissement"});
  FIndexEtablissementProfesseur = CreerIndex(false, {u"NumeroEtablissement", u"NumeroProfesseur"});
}

void TXiRelationProfesseurEtablissementVS_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfesseurEtablissementVS>::DeclarerReferencements();
  if (FEtablissements) DeclarerReference({u"NumeroEtablissement"}, FEtablissements, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

void TXiRelationProfesseurEtablissementVS_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationProfesseurEtablissementVS>::DeclarerValeursInterdites();
  if (FProfesseurs)
    if (const uint32_t n = FProfesseurs->NumeroProfesseurVide())
      AjouterValeurInterdite(u"NumeroProfesseur", n);
}

uint32_t TXiRelationProfesseurEtablissementVS::TrouverRelation(uint32_t AProfesseur,
                                                               uint32_t AEtablissement) {
  TypeRelationProfesseurEtablissementVS LCle;
  LCle.NumeroProfesseur = AProfesseur;
  LCle.NumeroEtablissement = AEtablissement;
  return FIndexProfesseurEtablissement->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationProfesseurEtablissementVS::ListerParProfesseur(
    uint32_t AProfesseur) {
  TypeRelationProfesseurEtablissementVS LCle;
  LCle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseurEtablissement->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfesseurEtablissementVS::ListerParEtablissement(
    uint32_t AEtablissement) {
  TypeRelationProfesseurEtablissementVS LCle;
  LCle.NumeroEtablissement = AEtablissement;
  return FIndexEtablissementProfesseur->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
