// The teacher statuses table.
#include "school/model/people/TableSco_Statut.h"

namespace tessaron {

// Protects the predefined statuses while leaving users' own ones open to change. The index of
// origins takes the mode of a row from FiltreIndexOrigineCreation, which TXiStatut supplies, and
// PeutModifier and PeutSupprimer refuse rows whose origin is not OCST_Utilisateur.
TXiStatut_Base::TXiStatut_Base() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiStatut_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  FIndexOrigineLibelle = CreerIndex(false, {u"!OrigineCreation", u"Libelle"});
  FIndexOrigineStatut = CreerIndex(false, {u"!OrigineCreation", u"Statut"});
}

void TXiStatut::ValeursParDefaut(TypeStatut& AEnregistrement) {
  TXiStatut_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCST_Utilisateur;
  AEnregistrement.Statut = STP_Definitif;
}

TypeModeIndexation TXiStatut::FiltreIndexOrigineCreation(const TypeStatut& AEnregistrement) const {
  // Leaving user rows out lets many of them share OCST_Utilisateur, while a predefined origin can
  // occur only once.
  return AEnregistrement.OrigineCreation == OCST_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiStatut::PeutModifier(uint32_t ANumero) {
  const TypeStatut* r = TrouverArticle(ANumero);
  // A number without a row is left to the inherited check.
  return !(r && r->OrigineCreation != OCST_Utilisateur) && TXiStatut_Base::PeutModifier(ANumero);
}

bool TXiStatut::PeutSupprimer(uint32_t ANumero) {
  const TypeStatut* r = TrouverArticle(ANumero);
  return !(r && r->OrigineCreation != OCST_Utilisateur) && TXiStatut_Base::PeutSupprimer(ANumero);
}

}  // namespace tessaron
