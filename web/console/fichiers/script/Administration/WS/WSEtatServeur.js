// The port EtatServeur of the administration web services: one method per
// operation (WS_Administration):
// GWSEtatServeur.<Operation>(parameters..., surSucces, surErreur).
function WSEtatServeur() {
  WS_Administration.call(this, "EtatServeur", [
    "GetInfosEtatServeur", "GetClientsConnectes", "GetInfosVersion"
  ]);
}

MethodesObjet.heriter(WSEtatServeur, WS_Administration);

var GWSEtatServeur = new WSEtatServeur();
