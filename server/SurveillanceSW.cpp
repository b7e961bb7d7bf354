#include "server/SurveillanceSW.h"

#include "database/NetBase.h"
#include "database/OptionsVerification.h"
#include "database/VerificateurBase.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"
#include "network/I_Serveur.h"
#include "server/SWGestionUtilisateurs.h"
#include "service/ListeNetBases.h"

namespace tessaron {

std::optional<UString> RapportVerificationSW(const IPtr<IVerifiable>& AVerifiable) {
  if (!AVerifiable) return std::nullopt;
  IPtr<IErreur> LReponse;
  AVerifiable->Verifier(CreerOptionsVerification(KOptionsVerificationSurveillance), LReponse);
  return TexteResultatAvecDetail(LReponse);
}

TSourcesSurveillanceSW SourcesSurveillanceServeurSW() {
  TSourcesSurveillanceSW r;
  r.VerifierBase = []() -> std::optional<UString> {
    IPtr<IServeur> LServeur = GetExtensionTypee<IServeur>();
    IPtr<IListeNetBases> LListe = GetExtensionTypee<IListeNetBases>();
    TNetBase* LBase = LListe ? LListe->NetBaseDeRang(0) : nullptr;
    if (!LBase || !LServeur || !LServeur->EstActif()) return std::nullopt;
    return RapportVerificationSW(Supports<IVerifiable>(LBase->GetVerifiable()));
  };
  return r;
}

void EnregistrerPortsSWAdministrationServeur(TRegistreSoap& ARegistre) {
  EnregistrerPortsSWAdministration(ARegistre, &SourcesSurveillanceServeurSW);
  EnregistrerPortSWGestionUtilisateurs(ARegistre);
}

}  // namespace tessaron
