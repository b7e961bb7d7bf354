// The least grading, competence, report and class-council tables: their
// lookups and their references to lesson contents and homework.
#include "school/model/TablesMinimalesNotation.h"

namespace tessaron {

namespace {

// The (GenreElementCDT, NumeroElementCDT) reference of a row that names a
// lesson content or a homework; never nil.
void DeclarerReferenceElementCDTNotation(TXiClientServeur_& ATable) {
  // The kind has to be declared with the number: 12 is a lesson content under one kind and a
  // homework under the other.
  ATable.DeclarerReferenceParGenre(InfoType<TypeGenreElementCDT>(), false, false,
                                   u"GenreElementCDT", {u"NumeroElementCDT"});
}

}  // namespace

// --- TXiExamenScolaire

TXiExamenScolaire::TXiExamenScolaire() {
  // Kept in a member because GetNumeroStd searches it. The filter decides row by row what enters.
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiExamenScolaire::FiltreIndexOrigineCreation);
  DeclarerIndex(false, {u"Abreviation", u"LibelleLong"});
}

TypeModeIndexation TXiExamenScolaire::FiltreIndexOrigineCreation(
    const TypeExamenScolaire& AEnregistrement) const {
  // Users' series share one origin, so under modeUnique the second would clash with the first.
  return AEnregistrement.OrigineCreation == OCES_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiExamenScolaire::GetNumeroStd(TypeOrigineCreationExamenScolaire AOrigine) {
  // Users' series are not indexed, so no search could find one.
  if (AOrigine == OCES_Utilisateur) return 0;
  TypeExamenScolaire LCle;
  // Only the indexed column is filled; the rest of the key keeps its defaults.
  LCle.OrigineCreation = AOrigine;
  return ChercherSiUnique(FIndexOrigineCreation, LCle);
}

// --- TXiCompetence

TXiCompetence::TXiCompetence() {
  // No filter is passed, so no row is left out by this class.
  FIndexIdCompetence = CreerIndex(true, {u"IdCompetence"});
}

uint32_t TXiCompetence::ChercherParIdCompetence(UStringView AIdCompetence) {
  TypeCompetence LCle;
  LCle.IdCompetence = UString(AIdCompetence);
  // An empty identifier is searched like any other, unlike in ChercherParCode.
  return FIndexIdCompetence->Chercher(&LCle, 0);
}

// --- TXiSousItem

TXiSousItem::TXiSousItem() {
  FIndexCode = CreerIndexDeclare({u"Code"}, &TXiSousItem::FiltreIndexCode);
}

TypeModeIndexation TXiSousItem::FiltreIndexCode(const TypeSousItem& AEnregistrement) const {
  // Many sub-items may lack a code without clashing.
  return AEnregistrement.Code.empty() ? modeNonIndexe : modeUnique;
}

uint32_t TXiSousItem::ChercherParCode(UStringView ACode) {
  // Rows without a code are not in the index.
  if (ACode.empty()) return 0;
  TypeSousItem LCle;
  LCle.Code = UString(ACode);
  return ChercherSiUnique(FIndexCode, LCle);
}

// --- References to lesson contents and homework

void TXiRelationDocumentJointTAF::DeclarerReferencements() {
  // The base goes first, so its own references are kept and this one is added.
  TXiSco<TypeRelationDocumentJointTAF>::DeclarerReferencements();
  DeclarerReferenceElementCDTNotation(*this);
}

void TXiRelationDossierProgressionElement::DeclarerReferencements() {
  TXiSco<TypeRelationDossierProgressionElement>::DeclarerReferencements();
  DeclarerReferenceElementCDTNotation(*this);
}

void TXiRelationCahierDeTexteElement::DeclarerReferencements() {
  TXiSco<TypeRelationCahierDeTexteElement>::DeclarerReferencements();
  DeclarerReferenceElementCDTNotation(*this);
}

void TXiRelationTravailAFaireEleve::DeclarerReferencements() {
  TXiSco<TypeRelationTravailAFaireEleve>::DeclarerReferencements();
  // Without a homework table the reference is not declared at all.
  if (FTravauxAFaire) DeclarerReference({u"NumeroTravailAFaire"}, FTravauxAFaire, false);
}

}  // namespace tessaron
