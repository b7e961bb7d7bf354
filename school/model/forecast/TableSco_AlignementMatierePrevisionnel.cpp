// The subjects of each forecast alignment.
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"

namespace tessaron {

// Links subjects to alignments and finds the links from either side. The constructor builds two
// indexes over the same pair of fields in opposite orders, and the searches fill a blank record as
// the key for the index whose leading field they know. The two target tables are optional, and
// each declaration that depends on one is skipped when it is null.
TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base(
    TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres)
    : TXiSco<TypeAlignementMatierePrevisionnel>(0),
      FAlignements(AAlignements),
      FMatieres(AMatieres) {
  FIndexMatiereAlignement = CreerIndex(true, {u"NumeroMatiere", u"NumeroAlignementPrev"});
  FIndexAlignementMatiere = CreerIndex(false, {u"NumeroAlignementPrev", u"NumeroMatiere"});
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerReferencements() {
  TXiSco<TypeAlignementMatierePrevisionnel>::DeclarerReferencements();
  if (FAlignements) DeclarerReference({u"NumeroAlignementPrev"}, FAlignements, false);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerValeursInterdites() {
  TXiSco<TypeAlignementMatierePrevisionnel>::DeclarerValeursInterdites();
  if (!FMatieres) return;
  // The number is read once, at this call, so the subject table must know its empty subject by
  // then; 0 adds no forbidden value.
  if (const uint32_t n = FMatieres->NumeroMatiereVide())
    AjouterValeurInterdite(u"NumeroMatiere", n);
}

std::vector<uint32_t> TXiAlignementMatierePrevisionnel::ListerParMatiere(uint32_t AMatiere) {
  TypeAlignementMatierePrevisionnel LCle;
  LCle.NumeroMatiere = AMatiere;
  // The 1 limits the comparison to the leading field, so the alignment left at 0 in the key does
  // not narrow the search.
  return IndexMatiereAlignement()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiAlignementMatierePrevisionnel::ListerParAlignement(uint32_t AAlignement) {
  TypeAlignementMatierePrevisionnel LCle;
  LCle.NumeroAlignementPrev = AAlignement;
  return IndexAlignementMatiere()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiAlignementMatierePrevisionnel::Chercher(uint32_t AMatiere, uint32_t AAlignement) {
  TypeAlignementMatierePrevisionnel LCle;
  LCle.NumeroMatiere = AMatiere;
  LCle.NumeroAlignementPrev = AAlignement;
  return IndexMatiereAlignement()->Chercher(&LCle, 0);
}

}  // namespace tessaron
