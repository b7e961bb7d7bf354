// The workbook tables' references to lesson contents and homework.
#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

namespace {

// The (GenreElementCDT, NumeroElementCDT) reference of a row that names a
// lesson content or a homework; never nil.
void DeclarerReferenceElementCDT(TXiClientServeur_& ATable) {
  ATable.DeclarerReferenceParGenre(InfoType<TypeGenreElementCDT>(), false, false,
                                   u"GenreElementCDT", {u"NumeroElementCDT"});
}

}  // namespace

void TXiRelationDocumentJointTAF::DeclarerReferencements() {
  TXiSco<TypeRelationDocumentJointTAF>::DeclarerReferencements();
  DeclarerReferenceElementCDT(*this);
}

void TXiRelationDossierProgressionElement::DeclarerReferencements() {
  TXiSco<TypeRelationDossierProgressionElement>::DeclarerReferencements();
  DeclarerReferenceElementCDT(*this);
}

void TXiRelationCahierDeTexteElement::DeclarerReferencements() {
  TXiSco<TypeRelationCahierDeTexteElement>::DeclarerReferencements();
  DeclarerReferenceElementCDT(*this);
}

void TXiRelationTravailAFaireEleve::DeclarerReferencements() {
  TXiSco<TypeRelationTravailAFaireEleve>::DeclarerReferencements();
  if (FTravauxAFaire) DeclarerReference({u"NumeroTravailAFaire"}, FTravauxAFaire, false);
}

}  // namespace tessaron
