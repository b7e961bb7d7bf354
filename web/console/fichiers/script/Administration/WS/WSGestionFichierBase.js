// The port GestionFichierBase of the administration web services: one method per
// operation (WS_Administration):
// GWSGestionFichierBase.<Operation>(parameters..., surSucces, surErreur).
function WSGestionFichierBase() {
  WS_Administration.call(this, "GestionFichierBase", [
    "NouvelleBase", "ChargerBase", "Enregistrer", "EnregistrerSous", "Renommer", "EcrireCopieBase",
    "GetBases", "GetCarteIdentiteBase", "GererRepertoire", "SupprimerRepertoire", "SupprimerBase",
    "RemplacerBaseCourante", "GererErreurBaseCourante", "FabriquerZipPreparationAnneeSuivante",
    "FabriquerZipPreparationAnneeSuivanteEx"
  ]);
}

MethodesObjet.heriter(WSGestionFichierBase, WS_Administration);

var GWSGestionFichierBase = new WSGestionFichierBase();
