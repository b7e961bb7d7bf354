// A command of the base zone: an image button with its text, active or not.
function ObjetCommande(aCommande, aImage, aCleLibelle, aActif) {
  this.commande = aCommande;
  this.image = aImage;
  this.libelle = GTraductions.getTexte(aCleLibelle);
  this.actif = aActif !== false;
}

ObjetCommande.prototype.composeHtml = function () {
  var LPoint = this.image.lastIndexOf(".");
  var LInactive = this.image.substring(0, LPoint) + "_Inactif" + this.image.substring(LPoint);
  return ObjetCelluleBouton.html(this.commande, this.image, this.libelle, this.actif, LInactive);
};
