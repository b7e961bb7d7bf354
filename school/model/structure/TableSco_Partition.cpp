// The partitions of classes.
#include "school/model/structure/TableSco_Partition.h"

#include <algorithm>

namespace tessaron {

TXiPartition_Base::TXiPartition_Base(TXiClasse* AClasses) : FClasses(AClasses) {
  // The class leads the key, so one index finds a partition by class and name and also lists a
  // class's partitions by name. Two classes may each have a partition of the same name.
  FIndexClasseNom = CreerIndex(true, {u"NumeroClasse", u"Nom"});
  FIndexGeneration = CreerIndex(false, {u"GenerationAutomatique"});
}

void TXiPartition_Base::DeclarerReferencements() {
  TXiSco<TypePartition>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
}

void TXiPartition_Base::DeclarerValeursInterdites() {
  TXiSco<TypePartition>::DeclarerValeursInterdites();
  // The number is read when this runs, so a later change of the empty class is not followed until
  // the next run. At 0 there is no empty class and nothing is forbidden.
  if (FClasses && FClasses->NumeroClasseVide() != 0)
    AjouterValeurInterdite(u"NumeroClasse", FClasses->NumeroClasseVide());
}

void TXiPartition::ValeursParDefaut(TypePartition& AEnregistrement) {
  TXiPartition_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroClasse = FClasses ? FClasses->NumeroClasseVide() : 0;
  AEnregistrement.GenerationAutomatique = GAPAucun;
  AEnregistrement.Gaev = false;
}

uint32_t TXiPartition::ChercherPartitionParNom(uint32_t ANumeroClasse, UStringView ANom) {
  TypePartition LCle;
  LCle.NumeroClasse = ANumeroClasse;
  LCle.Nom = UString(ANom);
  return FIndexClasseNom->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiPartition::ListerPartitionsDeClasse(uint32_t ANumeroClasse) {
  TypePartition LCle;
  LCle.NumeroClasse = ANumeroClasse;
  return FIndexClasseNom->ChercherNumeros(&LCle, 1);
}

uint32_t TXiPartition::GetNumeroClasse(uint32_t ANumero) const {
  const TypePartition* r = TrouverArticle(ANumero);
  return r ? r->NumeroClasse : 0;
}

TypeGenreGenerationAutomatiquePartie TXiPartition::GetGenerationAutomatique(
    uint32_t ANumero) const {
  const TypePartition* r = TrouverArticle(ANumero);
  // GAPAucun does not tell an absent partition from one that exists and was not generated.
  return r ? r->GenerationAutomatique : GAPAucun;
}

bool TXiPartition::EstPartitionGaev(uint32_t ANumero) const {
  const TypePartition* r = TrouverArticle(ANumero);
  return r && r->Gaev;
}

UString TXiPartition::GetNom(uint32_t ANumero) const {
  const TypePartition* r = TrouverArticle(ANumero);
  return r ? r->Nom : UString();
}

uint32_t TXiPartition::PremierePartitionGeneree(uint32_t ANumeroClasse,
                                                TypeGenreGenerationAutomatiquePartie AGeneration) {
  // The list comes in name order, which decides between several matches: with A (GAPSconet), B and
  // C (both GAPMalveroNonGAEV), a search for GAPMalveroNonGAEV returns B.
  for (uint32_t n : ListerPartitionsDeClasse(ANumeroClasse))
    if (Article(n).GenerationAutomatique == AGeneration) return n;
  return 0;
}

uint32_t TXiPartition::PartitionMalveroDeClasse(uint32_t ANumeroClasse) {
  // Only this kind is searched: a partition of kind GAMalveroGAEV is not returned, though
  // EstPartieGenereeMalvero accepts that kind for a part.
  return PremierePartitionGeneree(ANumeroClasse, GAPMalveroNonGAEV);
}

uint32_t TXiPartition::PartitionSconetDeClasse(uint32_t ANumeroClasse) {
  return PremierePartitionGeneree(ANumeroClasse, GAPSconet);
}

std::vector<uint32_t> TXiPartition::EnsemblePartitionsDedoublementDeClasse(uint32_t ANumeroClasse) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerPartitionsDeClasse(ANumeroClasse)) {
    const TypeGenreGenerationAutomatiquePartie g = Article(n).GenerationAutomatique;
    if (g == GAPDedoublement || g == GAPDedoublementManuel) r.push_back(n);
  }
  // The loop collects in name order, so the numbers still need sorting: A with number 9 and B with
  // number 4 give {4, 9}.
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace tessaron
