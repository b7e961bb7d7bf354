// The window that asks a base name (a new base, a new name); the name must be
// a valid file name. The callback receives Valider and the window (nom).
function ObjetFenetre_NouvelleBase(aNom, aPere, aEvenement, aParametres) {
  var LParametres = aParametres || {};
  ObjetFenetre.call(this, aNom || "fenetreNouvelleBase", aPere, aEvenement, {
    titre: LParametres.titre || GTraductions.getTexte("zoneNouvelleBase.titreFenetreNouvelleBase"),
    largeur: 460,
    boutons: [
      {libelle: GTraductions.getTexte("zoneNouvelleBase.creer"), action: EGenreAction.Valider},
      {libelle: GTraductions.getTexte("zoneNouvelleBase.annuler"), action: EGenreAction.Annuler}
    ]
  });
  this.explication = LParametres.explication !== undefined ? LParametres.explication :
    GTraductions.getTexte("fenetreNouvelleBase.labelExplicatif");
  this.detail = LParametres.detail || "";
  this.valeurInitiale = LParametres.valeur || "";
  this.nom = "";
}
ObjetFenetre_NouvelleBase.prototype = Object.create(ObjetFenetre.prototype);
ObjetFenetre_NouvelleBase.prototype.constructor = ObjetFenetre_NouvelleBase;

ObjetFenetre_NouvelleBase.prototype.composeContenu = function () {
  return (this.detail ? GComposeHtml.balise("p", {"class": "EspaceBas"}, GChaine.traductionVersHtml(this.detail)) : "") +
    new ObjetSaisie(this.getId("nom"), this, null, {libelle: this.explication, longueurMax: 200,
      valeur: this.valeurInitiale}).composeHtml();
};

ObjetFenetre_NouvelleBase.prototype.apresAffichage = function () {
  GNavigateur.surEvenement(this.getId("nom_input"), EEvent.keyup, function (aEvent) {
    if (GNavigateur.estToucheEntree(aEvent)) {
      this.surAction(EGenreAction.Valider);
    }
  }, this);
};

ObjetFenetre_NouvelleBase.prototype.surValidation = function () {
  var LNom = GChaine.trim(GHtml.getValeur(this.getId("nom_input")));
  if (!GChaine.estNomFichierValide(LNom)) {
    this.afficherMessage(GTraductions.getTexte("fenetreNouvelleBase.messageSaisieIncorrecte"));
    return false;
  }
  this.nom = LNom;
  return true;
};
