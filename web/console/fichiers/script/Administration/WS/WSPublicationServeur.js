// The port PublicationServeur of the administration web services: one method per
// operation (WS_Administration):
// GWSPublicationServeur.<Operation>(parameters..., surSucces, surErreur).
function WSPublicationServeur() {
  WS_Administration.call(this, "PublicationServeur", [
    "ArreterMiseEnService", "MettreEnService", "InitialiserParametres", "GetParametresPublication",
    "SetParametresPublication", "DeconnecterClient"
  ]);
}

MethodesObjet.heriter(WSPublicationServeur, WS_Administration);

var GWSPublicationServeur = new WSPublicationServeur();
