// The port GestionUtilisateurs of the administration web services: one method per
// operation (WS_Administration):
// GWSGestionUtilisateurs.<Operation>(parameters..., surSucces, surErreur).
function WSGestionUtilisateurs() {
  WS_Administration.call(this, "GestionUtilisateurs", [
    "SetMotDePasseSPR", "RemplacerFichierProfils"
  ]);
}

MethodesObjet.heriter(WSGestionUtilisateurs, WS_Administration);

var GWSGestionUtilisateurs = new WSGestionUtilisateurs();
