// The port ParametresSecurite of the administration web services: one method per
// operation (WS_Administration):
// GWSParametresSecurite.<Operation>(parameters..., surSucces, surErreur).
function WSParametresSecurite() {
  WS_Administration.call(this, "ParametresSecurite", [
    "GetParametres", "GetInfosSurveillance", "Initialiser", "EffacerBlackList",
    "GetModePasDeBlacklistage", "SetModePasDeBlacklistage", "GetModeBlacklistageMachine",
    "SetModeBlacklistageMachine"
  ]);
}

MethodesObjet.heriter(WSParametresSecurite, WS_Administration);

var GWSParametresSecurite = new WSParametresSecurite();
