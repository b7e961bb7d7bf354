// The forecast alignments.
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"

namespace tessaron {

// Indexes the alignments by subject, without uniqueness, so that a subject may have several. The
// subject reference is declared only when a subject table was given, and the listing searches the
// index with a record holding just the subject.
TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres)
    : TXiSco<TypeAlignementPrevisionnel>(0), FMatieres(AMatieres) {
  FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"});
}

void TXiAlignementPrevisionnel_Base::DeclarerReferencements() {
  TXiSco<TypeAlignementPrevisionnel>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
}

std::vector<uint32_t> TXiAlignementPrevisionnel::ListerParMatiere(uint32_t AMatiere) {
  TypeAlignementPrevisionnel LCle;
  LCle.NumeroMatiere = AMatiere;
  return IndexMatiere()->ChercherNumeros(&LCle, 1);
}

}  // namespace tessaron
