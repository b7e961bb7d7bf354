// The port HistoriqueAdministration of the administration web services: one method per
// operation (WS_Administration):
// GWSHistoriqueAdministration.<Operation>(parameters..., surSucces, surErreur).
function WSHistoriqueAdministration() {
  WS_Administration.call(this, "HistoriqueAdministration", [
    "AjouterEvenement", "GetJournal"
  ]);
}

MethodesObjet.heriter(WSHistoriqueAdministration, WS_Administration);

var GWSHistoriqueAdministration = new WSHistoriqueAdministration();
