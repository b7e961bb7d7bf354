// The school's base-file operations (the port GestionFichierBaseNebrix):
// GWSGestionFichierBaseSco.<Operation>(parameters..., surSucces, surErreur).
function WSGestionFichierBaseSco() {
  WS_Administration.call(this, "GestionFichierBaseNebrix", [
    "FabriquerBAPDepuisZipPreparationAnneeSuivante", "RecupererBaseProfilsDepuisZipPreparationAnneeSuivante",
    "GetAnneeScolaireBaseCourante", "SupprimerBAP", "GetParametresGrilleHoraire", "NouvelleBaseSco"
  ]);
}

MethodesObjet.heriter(WSGestionFichierBaseSco, WS_Administration);

var GWSGestionFichierBaseSco = new WSGestionFichierBaseSco();
