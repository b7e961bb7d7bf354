// The subject-resource relaxations.
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"

namespace tessaron {

TXiRelationAssouplissementMatiereRessource_Base::TXiRelationAssouplissementMatiereRessource_Base(
    TXiClientServeur_* AClasses, TXiMatiere* AMatieres)
    : TXiSco<TypeRelationAssouplissementMatiereRessource>(1),
      FClasses(AClasses),
      FMatieres(AMatieres) {
  FIndexRelaxation =
      CreerIndex(true, {u"Diagnostic", u"GenreRessource", u"NumeroRessource", u"NumeroMatiere"});
  FIndexOrigineCreation = CreerIndexDeclare(
      {u"OrigineCreation"},
      &TXiRelationAssouplissementMatiereRessource_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  FIndexRessource = CreerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"});
}

void TXiRelationAssouplissementMatiereRessource_Base::DeclarerReferencements() {
  TXiSco<TypeRelationAssouplissementMatiereRessource>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

uint32_t TXiRelationAssouplissementMatiereRessource_Base::ChercherRelaxation(
    TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
    uint32_t AMatiere) {
  TypeRelationAssouplissementMatiereRessource LCle;
  LCle.Diagnostic = ADiagnostic;
  LCle.GenreRessource = AGenre;
  LCle.NumeroRessource = ANumeroRessource;
  LCle.NumeroMatiere = AMatiere;
  return FIndexRelaxation->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationAssouplissementMatiereRessource_Base::ListerRelaxationsDeClasse(
    uint32_t AClasse) {
  TypeRelationAssouplissementMatiereRessource LCle;
  LCle.GenreRessource = TypeGenreRessource::Classe;
  LCle.NumeroRessource = AClasse;
  return FIndexRessource->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationAssouplissementMatiereRessource_Base::ListerRelaxationsDeMatiere(
    uint32_t AMatiere) {
  TypeRelationAssouplissementMatiereRessource LCle;
  LCle.NumeroMatiere = AMatiere;
  return FIndexMatiere->ChercherNumeros(&LCle, 1);
}

void TXiRelationAssouplissementMatiereRessource::ValeursParDefaut(
    TypeRelationAssouplissementMatiereRessource& AEnregistrement) {
  TXiRelationAssouplissementMatiereRessource_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCRAMR_Utilisateur;
}

TypeModeIndexation TXiRelationAssouplissementMatiereRessource::FiltreIndexOrigineCreation(
    const TypeRelationAssouplissementMatiereRessource& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCRAMR_Vide ? modeUnique : modeNonIndexe;
}

bool TXiRelationAssouplissementMatiereRessource::PeutModifier(uint32_t) {
  return false;
}

bool TXiRelationAssouplissementMatiereRessource::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) &&
         TXiRelationAssouplissementMatiereRessource_Base::PeutSupprimer(ANumero);
}

}  // namespace tessaron
