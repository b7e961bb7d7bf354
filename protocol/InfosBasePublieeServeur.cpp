// What the data server publishes of the base it serves (InfosBasePublieeServeur.h).
#include "protocol/InfosBasePublieeServeur.h"

namespace tessaron {

void TImplInfosBasePublieeServeur::SetEtatCharge(bool AValeur) {
  if (FEtatCharge == AValeur) return;
  FEtatCharge = AValeur;
  // The value is stored before the announcement, so a subscriber that reads it back gets the new
  // state.
  Annoncer(IBPS_EtatChargeChange);
}

void TImplInfosBasePublieeServeur::SetNomBase(const UString& ANom) {
  if (FNomBase == ANom) return;
  FNomBase = ANom;
  Annoncer(IBPS_NomBaseChange);
}

void TImplInfosBasePublieeServeur::Annoncer(TypeEventInfosBasePublieeServeur AEvenement) {
  // Without a manager, changes are stored silently.
  if (!FGestionnaire) return;
  auto LInvocateur =
      FGestionnaire->GetInvocateurMultipleType<TInfosBasePublieeServeurChangeEvent>();
  LInvocateur->GetInvocateur()(this, AEvenement);
}

void TImplInfosBasePublieeServeurNetBase::SurEvenementNetBase(TNetBase* ANetBase,
                                                              TypeEvenementNetBase AEvenement) {
  if (!ANetBase) return;
  // Set before the name or state, because it is not announced itself: a subscriber told of either
  // change already reads the matching identifier.
  SetIdentifiantBase(ANetBase->GetIdentifiantBase());
  if (AEvenement == evt_NomBaseChange)
    SetNomBase(ANetBase->GetChemin());
  else if (AEvenement == evt_ChargementBaseChange)
    SetEtatCharge(ANetBase->EstChargee());
}

UString NomFichierDeNomBase(UStringView ANomBase) {
  // "D:\bases\ecole.dat" gives p = 8, hence "ecole.dat"; a name ending in a separator gives an
  // empty text, one without any is returned whole.
  const size_t p = ANomBase.find_last_of(u"\\:/");
  return UString(p == UStringView::npos ? ANomBase : ANomBase.substr(p + 1));
}

}  // namespace tessaron
