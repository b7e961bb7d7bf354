// The Live@edu account table.
#include "database/XiVoviVev.h"

#include "database/InfosChamps.h"

namespace tessaron {

// Encrypted passwords, the accounts' among them, never appear in a record's
// texts or dumps.
TS_CHAMP_MASQUE(TypeMotDePasseChiffre);

UString TexteEtatVoviVev(TypeEtatVoviVev AEtat) {
  switch (AEtat) {
    case ELE_DemandeCreation:
      return Charger(RS_EtatVoviVevNonActive);
    case ELE_EchecCreation:
      return Charger(RS_EtatVoviVevErreurActivation);
    case ELE_Normal:
      return Charger(RS_EtatVoviVevActif);
    // ELE_DemandeModification and the three states declared after it land here, as would a value
    // outside the enumeration.
    default:
      return {};
  }
}

TXiVoviVev::TXiVoviVev() {
  // Not unique, since many accounts can share a state.
  FIndexEtat = DeclarerIndex(false, {u"Etat"});
}

UString TXiVoviVev::GetEmailVoviVev(uint32_t ANumero) const {
  const TypeVoviVev* r = TrouverArticle(ANumero);
  return r ? r->Email : UString();
}

UString TXiVoviVev::GetGuidVoviVev(uint32_t ANumero) const {
  const TypeVoviVev* r = TrouverArticle(ANumero);
  return r ? r->Guid : UString();
}

TypeEtatVoviVev TXiVoviVev::GetEtatVoviVev(uint32_t ANumero) const {
  const TypeVoviVev* r = TrouverArticle(ANumero);
  // A missing article reads the same as an account whose creation is requested, so this result
  // alone does not prove that the article exists.
  return r ? r->Etat : ELE_DemandeCreation;
}

std::vector<uint32_t> TXiVoviVev::GetVoviVevParEtat(TypeEtatVoviVev AEtat) {
  TypeVoviVev LCle;
  // Etat is the index's only field, so the rest of the key can keep its defaults.
  LCle.Etat = AEtat;
  return FIndexEtat->ChercherNumeros(&LCle, 0);
}

}  // namespace tessaron
