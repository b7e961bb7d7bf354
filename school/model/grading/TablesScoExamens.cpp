// The school exams: the predefined exam of an origin.
#include "school/model/grading/TablesScoExamens.h"

namespace tessaron {

TXiExamenScolaire::TXiExamenScolaire() {
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiExamenScolaire::FiltreIndexOrigineCreation);
  DeclarerIndex(false, {u"Abreviation", u"LibelleLong"});
}

TypeModeIndexation TXiExamenScolaire::FiltreIndexOrigineCreation(
    const TypeExamenScolaire& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCES_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiExamenScolaire::GetNumeroStd(TypeOrigineCreationExamenScolaire AOrigine) {
  if (AOrigine == OCES_Utilisateur) return 0;
  TypeExamenScolaire LCle;
  LCle.OrigineCreation = AOrigine;
  return ChercherSiUnique(FIndexOrigineCreation, LCle);
}

TXiNature::TXiNature() : FIndexLibelle(CreerIndex(true, {u"Libelle"})) {
  DeclarerIndex(false, {u"Ordre", u"Libelle"});
  DeclarerIndexOrigine(
      CreerIndexDeclare({u"OrigineCreation"}, &TXiNature::FiltreIndexOrigineCreation));
}

bool TXiNature::PeutModifier(uint32_t ANumero) {
  const TypeNature* n = TrouverArticle(ANumero);
  return n && n->OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur &&
         TXiSco<TypeNature>::PeutModifier(ANumero);
}

bool TXiNature::PeutSupprimer(uint32_t ANumero) {
  const TypeNature* n = TrouverArticle(ANumero);
  return n && n->OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur &&
         TXiSco<TypeNature>::PeutSupprimer(ANumero);
}

uint32_t TXiNature::ChercherNature(UStringView ALibelle) {
  TypeNature c;
  c.Libelle = UString(ALibelle);
  return FIndexLibelle->Chercher(&c, 1);
}

TXiNoteExamen::TXiNoteExamen(TXiClientServeur_* AEleves, TXiClientServeur_* AMetaMatieres,
                             TXiClientServeur_* APeriodes)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FPeriodes(APeriodes) {
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"NumeroMetaMatiere"});
  FIndex[1] = CreerIndex(false, {u"NumeroMetaMatiere"});
  FIndex[2] = CreerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiNoteExamen::DeclarerReferencements() {
  TXiSco<TypeNoteExamen>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, true);
}

}  // namespace tessaron
