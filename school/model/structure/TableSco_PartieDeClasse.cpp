// The class parts.
#include "school/model/structure/TableSco_PartieDeClasse.h"

#include <algorithm>

namespace tessaron {

namespace {

// ANumeros in increasing order, ASauf left out.
std::vector<uint32_t> EnsembleSaufPartie(std::vector<uint32_t> ANumeros, uint32_t ASauf) {
  // The list is a copy, so the caller's own stays as it was. Sorting is a promise to the callers:
  // EstPartieSoeur runs a binary search on the result. For instance {7, 3, 5} without 5 gives {3,
  // 7}.
  std::erase(ANumeros, ASauf);
  std::sort(ANumeros.begin(), ANumeros.end());
  return ANumeros;
}

}  // namespace

// --- TXiPartieDeClasse_Base

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse* AClasses,
                                               TXiClientServeur_* ADivisionsGEP,
                                               TXiMatiere* AMatieres, TXiPartition* APartitions)
    : TXiSco<TypePartieDeClasse>(1),
      FClasses(AClasses),
      FDivisionsGEP(ADivisionsGEP),
      FMatieres(AMatieres),
      FPartitions(APartitions) {
  // The partition comes first so that this index serves two searches: by partition and name
  // together, and by partition alone, which then yields the parts in name order.
  FIndexPartitionNom = CreerIndex(true, {u"NumeroPartition", u"Nom"});
  FIndexClassePartitionNom = CreerIndex(false, {u"NumeroClasse", u"NumeroPartition", u"Nom"});
  FIndexClasse = CreerIndex(false, {u"NumeroClasse"});
  FIndexDivisionGEP = CreerIndex(false, {u"NumeroDivisionGEP"});
  FIndexGeneration = CreerIndex(false, {u"GenerationAutomatique", u"ValeurGeneration"});
}

void TXiPartieDeClasse_Base::DeclarerReferencements() {
  TXiSco<TypePartieDeClasse>::DeclarerReferencements();
  // A table passed as null leaves its reference undeclared; the other references do not depend on
  // it.
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FDivisionsGEP) DeclarerReference({u"NumeroDivisionGEP"}, FDivisionsGEP, true);
  if (FPartitions) DeclarerReference({u"NumeroPartition"}, FPartitions, true);
  // ValeurGeneration has no fixed target table: the kind in GenerationAutomatique decides which
  // one its number belongs to. Changing the kind and keeping the old value would make that number
  // point into another table.
  DeclarerReferenceParGenre(InfoType<TypeGenreGenerationAutomatiquePartie>(), false, false,
                            u"GenerationAutomatique", {u"ValeurGeneration"});
}

// --- TXiPartieDeClasse

void TXiPartieDeClasse::ValeursParDefaut(TypePartieDeClasse& AEnregistrement) {
  // The base fills the row first, so that the values below win over its own.
  TXiPartieDeClasse_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroDivisionGEP = 0;
  AEnregistrement.NumeroClasse = 0;
  AEnregistrement.ValeurGeneration = 0;
  AEnregistrement.GenerationAutomatique = GAPAucun;
}

bool TXiPartieDeClasse::PeutModifier(uint32_t ANumero) {
  // The protection rests on the number given to SetNumeroPartieVide, not on the content of the
  // row: until that call, the empty part is an ordinary part here.
  return !EstNumeroDesigne(ANumero) && TXiPartieDeClasse_Base::PeutModifier(ANumero);
}

bool TXiPartieDeClasse::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPartieDeClasse_Base::PeutSupprimer(ANumero);
}

uint32_t TXiPartieDeClasse::ChercherPartieParNom(uint32_t ANumeroPartition, UStringView ANom) {
  TypePartieDeClasse LCle;
  LCle.NumeroPartition = ANumeroPartition;
  LCle.Nom = UString(ANom);
  return FIndexPartitionNom->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiPartieDeClasse::ListerPartiesDePartition(uint32_t ANumeroPartition) {
  TypePartieDeClasse LCle;
  LCle.NumeroPartition = ANumeroPartition;
  return FIndexPartitionNom->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiPartieDeClasse::ListerPartiesDeClasse(uint32_t ANumeroClasse) {
  TypePartieDeClasse LCle;
  LCle.NumeroClasse = ANumeroClasse;
  return FIndexClasse->ChercherNumeros(&LCle, 1);
}

void TXiPartieDeClasse::ListerPartiesDeClasse(uint32_t ANumeroClasse,
                                              std::vector<uint32_t>& AParties) {
  AParties.clear();
  TypePartieDeClasse LCle;
  LCle.NumeroClasse = ANumeroClasse;
  bool LTrouve = false;
  // The index's entries of the class follow its first one, in index order.
  for (int32_t r = FIndexClasse->ChercherPosition(&LCle, 1, LTrouve); LTrouve; ++r) {
    const uint32_t n = FIndexClasse->NumeroDeRang(r);
    // LTrouve does not change inside the loop, so this break is what ends it. Testing n first
    // keeps Article from being asked for number 0. With entries of classes 4, 4, 9 and class 4
    // wanted, two parts are taken and the third entry stops the walk.
    if (n == 0 || Article(n).NumeroClasse != ANumeroClasse) break;
    AParties.push_back(n);
  }
}

std::vector<uint32_t> TXiPartieDeClasse::ListerPartiesDeDivisionGEP(uint32_t ANumeroDivisionGEP) {
  TypePartieDeClasse LCle;
  LCle.NumeroDivisionGEP = ANumeroDivisionGEP;
  return FIndexDivisionGEP->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiPartieDeClasse::ListerPartiesDeMatiere(uint32_t ANumeroMatiere) {
  TypePartieDeClasse LCle;
  // Both key fields are needed, since the same number can stand for something else under another
  // kind: for subject 12, a part of another kind whose ValeurGeneration is also 12 stays out.
  LCle.GenerationAutomatique = GAPMatiere;
  LCle.ValeurGeneration = ANumeroMatiere;
  return FIndexGeneration->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiPartieDeClasse::ListerPartiesDeClasseHorsPartition(
    uint32_t ANumeroClasse, uint32_t ANumeroPartition) {
  std::vector<uint32_t> r = ListerPartiesDeClasse(ANumeroClasse);
  // Passing partition 0 removes the parts without partition and keeps those that have one.
  std::erase_if(r, [&](uint32_t n) { return Article(n).NumeroPartition == ANumeroPartition; });
  return r;
}

uint32_t TXiPartieDeClasse::GetNumeroClasse(uint32_t ANumero) const {
  // The getters take a number from outside and so test for an absent row, whereas the lists call
  // Article directly on numbers just read from an index.
  const TypePartieDeClasse* r = TrouverArticle(ANumero);
  return r ? r->NumeroClasse : 0;
}

uint32_t TXiPartieDeClasse::GetNumeroPartition(uint32_t ANumero) const {
  const TypePartieDeClasse* r = TrouverArticle(ANumero);
  return r ? r->NumeroPartition : 0;
}

UString TXiPartieDeClasse::GetNom(uint32_t ANumero) const {
  const TypePartieDeClasse* r = TrouverArticle(ANumero);
  return r ? r->Nom : UString();
}

bool TXiPartieDeClasse::EstPartieGaev(uint32_t ANumero) const {
  // Without a partitions table no part qualifies. An absent part is looked up as partition 0.
  return FPartitions && FPartitions->EstPartitionGaev(GetNumeroPartition(ANumero));
}

bool TXiPartieDeClasse::EstPartieGenereeMalvero(uint32_t ANumero) const {
  const TypePartieDeClasse* r = TrouverArticle(ANumero);
  // The kind is read from the part itself, not from its partition, and both kinds count, with
  // parts of fixed or variable size.
  return r && (r->GenerationAutomatique == GAPMalveroNonGAEV ||
               r->GenerationAutomatique == GAMalveroGAEV);
}

std::vector<uint32_t> TXiPartieDeClasse::EnsemblePartiesDeLaClasse(uint32_t ANumero) {
  // Without this test an absent part would be taken as being in class 0, and the parts holding
  // that class number would be returned.
  if (!ArticleExiste(ANumero)) return {};
  return EnsembleSaufPartie(ListerPartiesDeClasse(GetNumeroClasse(ANumero)), ANumero);
}

std::vector<uint32_t> TXiPartieDeClasse::EnsemblePartiesSoeurs(uint32_t ANumero) {
  return EnsembleSaufPartie(ListerPartiesDePartition(GetNumeroPartition(ANumero)), ANumero);
}

bool TXiPartieDeClasse::EstPartieSoeur(uint32_t ANumero, uint32_t AAutre) {
  const std::vector<uint32_t> s = EnsemblePartiesSoeurs(ANumero);
  // The set leaves ANumero out, so a part is never its own sister. It is rebuilt at each call; a
  // loop over many candidates does better to call EnsemblePartiesSoeurs once.
  return std::binary_search(s.begin(), s.end(), AAutre);
}

std::vector<uint32_t> TXiPartieDeClasse::EnsemblePartiesGaevDeClasse(uint32_t ANumeroClasse) {
  std::vector<uint32_t> r = ListerPartiesDeClasse(ANumeroClasse);
  std::erase_if(r, [&](uint32_t n) { return !EstPartieGaev(n); });
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace tessaron
