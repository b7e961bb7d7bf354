// A button with a text; its click calls the callback with its command.
function ObjetBouton(aNom, aPere, aEvenement, aParametres) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  var LParametres = aParametres || {};
  this.libelle = LParametres.libelle || "";
  this.commande = LParametres.commande || "";
  this.titre = LParametres.titre || "";
  this.actif = LParametres.actif !== false;
}
ObjetBouton.prototype = Object.create(ObjetInterface.prototype);
ObjetBouton.prototype.constructor = ObjetBouton;

ObjetBouton.prototype.composeHtml = function () {
  return GComposeHtml.texte("button", {
    id: this.getId(),
    type: "button",
    "class": "ObjetBouton",
    title: this.titre || null,
    disabled: !this.actif,
    "data-commande": this.commande || null
  }, this.libelle);
};

ObjetBouton.prototype.apresAffichage = function () {
  this.surClic(this.getId(), function () {
    if (this.actif) {
      this.callback(this.commande, this);
    }
  });
};

// The HTML of a button bound later through its data-commande attribute.
// aOptions: {titre, actif (true by default), indice (data-indice), contenuHtml
// (shown before the text)}.
ObjetBouton.html = function (aCommande, aLibelle, aOptions) {
  var LOptions = aOptions || {};
  return GComposeHtml.balise("button", {
    type: "button",
    "class": "ObjetBouton",
    title: LOptions.titre || null,
    disabled: LOptions.actif === false,
    "data-commande": aCommande,
    "data-indice": LOptions.indice === undefined ? null : String(LOptions.indice)
  }, (LOptions.contenuHtml || "") + GChaine.toHtml(aLibelle));
};
