// Creating a new school base: after its name, its grid is set up in the grid
// window from the server's defaults, then NouvelleBaseSco creates it.
function ObjetNouvelleBaseSco(aPere, aSurFin) {
  ObjetNouvelleBase.call(this, aPere, aSurFin);
}
ObjetNouvelleBaseSco.prototype = Object.create(ObjetNouvelleBase.prototype);
ObjetNouvelleBaseSco.prototype.constructor = ObjetNouvelleBaseSco;

ObjetNouvelleBaseSco.prototype.creer = function (aNom) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("GestionFichierBaseNebrix", "GetParametresGrilleHoraire", [], function (aGrille) {
    new ObjetFenetre_ParamGrilleHoraireSco(null, LObjet, function (aAction, aFenetre) {
      if (aAction === EGenreAction.Valider) {
        LObjet.creerAvecGrille(aNom, aFenetre.grille);
      }
    }, aGrille).afficher();
  });
};

ObjetNouvelleBaseSco.prototype.creerAvecGrille = function (aNom, aGrille) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("GestionFichierBaseNebrix", "NouvelleBaseSco", [
    {nom: "ANomNouvelleBase", valeur: aNom},
    {nom: "AParametresGrilleHoraire", valeur: aGrille}
  ], function () {
    LObjet.terminer(aNom);
  }, function (aException) {
    return LObjet.surEchec(aException);
  });
};
