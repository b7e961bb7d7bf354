// A labelled input; its identifier is getId("input").
function ObjetSaisie(aNom, aPere, aEvenement, aParametres) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  var LParametres = aParametres || {};
  this.libelle = LParametres.libelle || "";
  this.genre = LParametres.genre || EGenreSaisie.Texte;
  this.longueurMax = LParametres.longueurMax || 0;
  this.valeur = LParametres.valeur || "";
}
ObjetSaisie.prototype = Object.create(ObjetInterface.prototype);
ObjetSaisie.prototype.constructor = ObjetSaisie;

ObjetSaisie.prototype.composeHtml = function () {
  return GComposeHtml.balise("div", {"class": "ObjetSaisie EspaceBas"},
    GComposeHtml.texte("label", {"for": this.getId("input"), "class": "ObjetSaisie_Libelle"}, this.libelle) +
    GComposeHtml.balise("input", {
      id: this.getId("input"),
      type: this.genre,
      "class": "ObjetSaisie_Input",
      maxlength: this.longueurMax > 0 ? String(this.longueurMax) : null,
      value: this.valeur,
      autocomplete: this.genre === EGenreSaisie.MotDePasse ? "new-password" : "off"
    }));
};

ObjetSaisie.prototype.apresAffichage = function () {
  GNavigateur.surEvenement(this.getId("input"), EEvent.keyup, function (aEvent) {
    if (GNavigateur.estToucheEntree(aEvent)) {
      this.callback(EGenreAction.Valider, this);
    }
  }, this);
};

ObjetSaisie.prototype.getValeur = function () {
  return GHtml.getValeur(this.getId("input"));
};
