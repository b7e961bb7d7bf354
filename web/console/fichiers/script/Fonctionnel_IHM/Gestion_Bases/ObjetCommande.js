// A command of the base zone: an image button with its text, active or not;
// aImageInactive is the published image of its inactive form, if there is one.
function ObjetCommande(aCommande, aImage, aCleLibelle, aActif, aImageInactive) {
  this.commande = aCommande;
  this.image = aImage;
  this.imageInactive = aImageInactive || aImage;
  this.libelle = GTraductions.getTexte(aCleLibelle);
  this.actif = aActif !== false;
}

ObjetCommande.prototype.composeHtml = function () {
  return ObjetCelluleBouton.html(this.commande, this.image, this.libelle, this.actif, this.imageInactive);
};
