// A command shown as an image and a text; inactive, it shows the image's
// inactive form and calls nothing.
function ObjetCelluleBouton(aNom, aPere, aEvenement, aParametres) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  var LParametres = aParametres || {};
  this.image = LParametres.image || "";
  this.imageInactive = LParametres.imageInactive || LParametres.image || "";
  this.libelle = LParametres.libelle || "";
  this.commande = LParametres.commande || "";
  this.actif = LParametres.actif !== false;
}
ObjetCelluleBouton.prototype = Object.create(ObjetInterface.prototype);
ObjetCelluleBouton.prototype.constructor = ObjetCelluleBouton;

ObjetCelluleBouton.html = function (aCommande, aImage, aLibelle, aActif, aImageInactive) {
  var LActif = aActif !== false;
  return GComposeHtml.balise("button", {
    type: "button",
    "class": "ObjetCelluleBouton" + (LActif ? "" : " ObjetCelluleBouton_Inactif"),
    disabled: !LActif,
    title: aLibelle,
    "data-commande": aCommande
  }, (aImage ? GImage.html(LActif ? aImage : (aImageInactive || aImage), aLibelle) : "") +
    GComposeHtml.texte("span", {"class": "ObjetCelluleBouton_Libelle"}, aLibelle));
};

ObjetCelluleBouton.prototype.composeHtml = function () {
  return GComposeHtml.balise("span", {id: this.getId()},
    ObjetCelluleBouton.html(this.commande, this.image, this.libelle, this.actif, this.imageInactive));
};

ObjetCelluleBouton.prototype.apresAffichage = function () {
  GNavigateur.surEvenementAttribut(this.getId(), "data-commande", EEvent.click, function (aCommande) {
    if (this.actif) {
      this.callback(aCommande, this);
    }
  }, this);
};
