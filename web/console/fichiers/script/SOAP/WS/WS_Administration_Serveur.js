// The server's own administration operations (the port Debogage):
// GWS_Administration_Serveur.ArreterServeur(surSucces, surErreur).
function WS_Administration_Serveur() {
  WS_Administration.call(this, "Debogage", ["ArreterServeur"]);
}

MethodesObjet.heriter(WS_Administration_Serveur, WS_Administration);

var GWS_Administration_Serveur = new WS_Administration_Serveur();
