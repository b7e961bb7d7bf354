// A page object drawn into a container: composeHtml gives its HTML,
// apresAffichage binds its events once the HTML is in the page.
function ObjetInterface(aNom, aPere, aEvenement) {
  ObjetIdentite.call(this, aNom, aPere, aEvenement);
  this.IdConteneur = null;
}
ObjetInterface.prototype = Object.create(ObjetIdentite.prototype);
ObjetInterface.prototype.constructor = ObjetInterface;

ObjetInterface.prototype.composeHtml = function () {
  return "";
};

ObjetInterface.prototype.apresAffichage = function () {};

ObjetInterface.prototype.construire = function (aIdConteneur) {
  this.IdConteneur = aIdConteneur;
  this.afficher();
};

ObjetInterface.prototype.afficher = function () {
  if (!this.IdConteneur || !GHtml.getElement(this.IdConteneur)) {
    return;
  }
  GHtml.setHtml(this.IdConteneur, this.composeHtml());
  this.apresAffichage();
};

// Binds a click on an element of ours to a method, the object as this.
ObjetInterface.prototype.surClic = function (aId, aMethode) {
  GNavigateur.surEvenement(aId, EEvent.click, aMethode, this);
};
