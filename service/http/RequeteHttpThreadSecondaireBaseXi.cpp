#include "service/http/RequeteHttpThreadSecondaireBaseXi.h"

#include "database/NetBase.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

TServiceRequeteHttpThreadSecondaireBaseXi::TServiceRequeteHttpThreadSecondaireBaseXi(
    TBaseXi* ABase, TGestionnaireInvocateursMultiples* AGestionnaire,
    IDetenteurRequetesHttpBaseXi* ADetenteur)
    : FBase(ABase), FGestionnaire(AGestionnaire), FDetenteur(ADetenteur) {
  if (FGestionnaire)
    FGestionnaire->GetInvocateurMultipleType<TNotifOpenCloseBaseXi>()->Abonner(
        TNotifOpenCloseBaseXi::De<
            &TServiceRequeteHttpThreadSecondaireBaseXi::SurOuvertureFermetureBase>(this));
  if (FDetenteur) FDetenteur->RequeteCreee(this);
}

TServiceRequeteHttpThreadSecondaireBaseXi::~TServiceRequeteHttpThreadSecondaireBaseXi() {
  if (FDetenteur) FDetenteur->RequeteDetruite(this);
  if (FGestionnaire)
    FGestionnaire->GetInvocateurMultipleType<TNotifOpenCloseBaseXi>()->Desabonner(
        TNotifOpenCloseBaseXi::De<
            &TServiceRequeteHttpThreadSecondaireBaseXi::SurOuvertureFermetureBase>(this));
}

void TServiceRequeteHttpThreadSecondaireBaseXi::SurOuvertureFermetureBase(
    TBaseXi* ABase, TypeOperationOuverture AOperation) {
  if (AOperation == cNotifApresFermeture && ABase != nullptr && ABase == FBase) SetBase(nullptr);
}

}  // namespace tessaron
