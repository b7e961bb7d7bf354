/*
 * Builds the monitoring sources from the services registered at the time of the call, and
 * registers the administration port types with them. The information and statistics sources keep
 * the service found then, while the base check looks up its server and base at each run. A check
 * that cannot run gives nullopt, which callers must keep apart from an empty text.
 */
#include "server/SurveillanceSW.h"

#include "database/NetBase.h"
#include "database/OptionsVerification.h"
#include "database/RapportVerification.h"
#include "database/VerificateurBase.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"
#include "network/I_Serveur.h"
#include "school/files/ListeNetBases.h"
#include "server/ImplInfosSurveillanceServeurDonnees.h"
#include "server/SWGestionUtilisateurs.h"
#include "web/AdministrationSoap.h"

namespace tessaron {

std::optional<UString> RapportVerificationSW(const IPtr<IVerifiable>& AVerifiable) {
  if (!AVerifiable) return std::nullopt;
  IPtr<IErreur> LReponse;
  AVerifiable->Verifier(CreerOptionsVerification(KOptionsVerificationSurveillance), LReponse);
  return TexteRapportVerification(LReponse);
}

TSourcesSurveillanceSW SourcesSurveillanceServeurSW() {
  TSourcesSurveillanceSW r;
  // Both lambdas copy the counted pointer, which keeps the service alive after this function
  // returns. Without a service they stay empty.
  if (IPtr<IInfosSurveillanceServeur> s = ExtensionInfosSurveillanceServeur()) {
    r.Informations = [s](const TNoeudXML& ARacine) { s->AjouterInformations(ARacine); };
    r.Statistiques = [s](const TNoeudXML& ARacine) { s->AjouterStatistiques(ARacine); };
  }
  r.VerifierBase = []() -> std::optional<UString> {
    // Looked up inside the lambda because the current base and the server's state can change
    // between two reports.
    IPtr<IServeur> LServeur = GetExtensionTypee<IServeur>();
    const int32_t LRang = GetRangBaseCourante();
    TNetBase* LBase = NetBaseDeRang(LRang);
    if (!LBase || !BaseDeRangChargee(LRang) || !LServeur || !LServeur->EstActif())
      return std::nullopt;
    return RapportVerificationSW(Supports<IVerifiable>(LBase->GetVerifiable()));
  };
  return r;
}

void EnregistrerPortsSWAdministrationServeur(TEnregistrementSoapAdmin& AEnregistrement) {
  EnregistrerPortsSWAdministration(AEnregistrement, &SourcesSurveillanceServeurSW);
  AEnregistrement.Enregistrer(DescriptionPortSoap_ISWGestionUtilisateurs(),
                              [](TRegistreSoap& r) { EnregistrerPortSWGestionUtilisateurs(r); });
}

}  // namespace tessaron
