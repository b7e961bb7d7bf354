// The level-wide forecast structures.
#include "school/model/forecast/TableSco_StructurePRV.h"

namespace tessaron {

// The table pointers are only stored here and may be null; the two declaring methods below test
// them before use. The index columns are given as text, so renaming a record field also means
// changing these strings, which the compiler does not check.
TXiStructurePRV_Base::TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres,
                                           TXiNiveau* ANiveaux, TXiPonderation* APonderations)
    : TXiSco<TypeStructurePRV>(0),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FNiveaux(ANiveaux),
      FPonderations(APonderations) {
  // Column order matters: ListerParNiveau searches this index on its first column alone, so
  // NumeroNiveau must stay in front. The other columns cannot be searched alone this way, hence
  // the separate indexes below.
  FIndexCle =
      CreerIndex(true, {u"NumeroNiveau", u"NumeroMatiere", u"Modalite", u"NumeroSousMatiere",
                        u"NumeroDiscipline", u"GenreDuree", u"DureeMEF", u"NumeroPonderation"});
  FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"});
  FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"});
  FIndexSousMatiere = CreerIndex(false, {u"NumeroSousMatiere"});
  FIndexPonderation = CreerIndex(false, {u"NumeroPonderation"});
}

void TXiStructurePRV_Base::DeclarerReferencements() {
  TXiSco<TypeStructurePRV>::DeclarerReferencements();
  if (FDisciplines) DeclarerReference({u"NumeroDiscipline"}, FDisciplines, true);
  // Subject and sub-subject both refer to the same table, so one null test covers the two
  // declarations.
  if (FMatieres) {
    DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
    DeclarerReference({u"NumeroSousMatiere"}, FMatieres, false);
  }
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, true);
  if (FPonderations) DeclarerReference({u"NumeroPonderation"}, FPonderations, false);
}

// Bars the number returned by NumeroMatiereVide from both subject fields. Without a subject table,
// or when that number is 0, nothing is added to what the base class forbids.
void TXiStructurePRV_Base::DeclarerValeursInterdites() {
  TXiSco<TypeStructurePRV>::DeclarerValeursInterdites();
  if (!FMatieres) return;
  if (const uint32_t n = FMatieres->NumeroMatiereVide()) {
    AjouterValeurInterdite(u"NumeroMatiere", n);
    AjouterValeurInterdite(u"NumeroSousMatiere", n);
  }
}

// Fills the eight columns of FIndexCle in a probe record and searches on the whole key. A column
// added to that index must be set here too, or the search would use its default value. Counts and
// EffectifReel are not part of the key and stay at their defaults.
uint32_t TXiStructurePRV_Base::ChercherParCle(uint32_t ANiveau, uint32_t AMatiere,
                                              TypeModaliteDElection AModalite,
                                              uint32_t ASousMatiere, uint32_t ADiscipline,
                                              TypeGenreDureePrev AGenreDuree, TypeDuree ADureeMEF,
                                              uint32_t APonderation) {
  TypeStructurePRV LCle;
  LCle.NumeroNiveau = ANiveau;
  LCle.NumeroMatiere = AMatiere;
  LCle.Modalite = AModalite;
  LCle.NumeroSousMatiere = ASousMatiere;
  LCle.NumeroDiscipline = ADiscipline;
  LCle.GenreDuree = AGenreDuree;
  LCle.DureeMEF = ADureeMEF;
  LCle.NumeroPonderation = APonderation;
  return FIndexCle->Chercher(&LCle, 0);
}

// Uses the key index with a one-column prefix, so the other probe fields do not affect the result.
std::vector<uint32_t> TXiStructurePRV_Base::ListerParNiveau(uint32_t ANiveau) {
  TypeStructurePRV LCle;
  LCle.NumeroNiveau = ANiveau;
  return FIndexCle->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiStructurePRV_Base::ListerParMatiere(uint32_t AMatiere) {
  TypeStructurePRV LCle;
  LCle.NumeroMatiere = AMatiere;
  return FIndexMatiere->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiStructurePRV_Base::ListerParDiscipline(uint32_t ADiscipline) {
  TypeStructurePRV LCle;
  LCle.NumeroDiscipline = ADiscipline;
  return FIndexDiscipline->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiStructurePRV_Base::ListerParSousMatiere(uint32_t ASousMatiere) {
  TypeStructurePRV LCle;
  LCle.NumeroSousMatiere = ASousMatiere;
  return FIndexSousMatiere->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiStructurePRV_Base::ListerParPonderation(uint32_t APonderation) {
  TypeStructurePRV LCle;
  LCle.NumeroPonderation = APonderation;
  return FIndexPonderation->ChercherNumeros(&LCle, 1);
}

// A result of 0 is ambiguous: the row may be absent, or may exist with no classes or groups.
uint32_t TXiStructurePRV_Base::GetNombreClassesOuGroupes(uint32_t ANumero, bool AGroupes) const {
  const TypeStructurePRV* r = TrouverArticle(ANumero);
  if (!r) return 0;
  return AGroupes ? r->NombreGroupes : r->NombreClasses;
}

void TXiStructurePRV::ValeursParDefaut(TypeStructurePRV& AEnregistrement) {
  // The base class runs first, so the discipline is 0 whatever it put there.
  TXiStructurePRV_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.NumeroDiscipline = 0;
}

}  // namespace tessaron
