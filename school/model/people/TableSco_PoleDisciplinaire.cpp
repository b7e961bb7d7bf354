// The disciplinary poles.
#include "school/model/people/TableSco_PoleDisciplinaire.h"

namespace tessaron {

TXiPoleDisciplinaire_Base::TXiPoleDisciplinaire_Base(TXiClientServeur_* AProfesseurs)
    : TXiSco<TypePoleDisciplinaire>(1), FProfesseurs(AProfesseurs) {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexCoordinateur = CreerIndex(false, {u"NumeroCoordinateur"});
  FIndexOrigineCreation = CreerIndexDeclare({u"OrigineCreation"},
                                            &TXiPoleDisciplinaire_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
}

void TXiPoleDisciplinaire_Base::DeclarerReferencements() {
  TXiSco<TypePoleDisciplinaire>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroCoordinateur"}, FProfesseurs, true);
}

std::vector<uint32_t> TXiPoleDisciplinaire_Base::ListerPolesDeCoordinateur(uint32_t AProfesseur) {
  TypePoleDisciplinaire LCle;
  LCle.NumeroCoordinateur = AProfesseur;
  return FIndexCoordinateur->ChercherNumeros(&LCle, 1);
}

uint32_t TXiPoleDisciplinaire_Base::ChercherParLibelle(UStringView ALibelle) {
  TypePoleDisciplinaire LCle;
  LCle.Libelle = UString(ALibelle);
  return FIndexLibelle->Chercher(&LCle, 0);
}

void TXiPoleDisciplinaire::ValeursParDefaut(TypePoleDisciplinaire& AEnregistrement) {
  TXiPoleDisciplinaire_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPD_Utilisateur;
}

TypeModeIndexation TXiPoleDisciplinaire::FiltreIndexOrigineCreation(
    const TypePoleDisciplinaire& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCPD_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiPoleDisciplinaire::PeutModifier(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPoleDisciplinaire_Base::PeutModifier(ANumero);
}

bool TXiPoleDisciplinaire::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiPoleDisciplinaire_Base::PeutSupprimer(ANumero);
}

}  // namespace tessaron
