// Display settings of one tab.
function ParametresAffichageOnglet(aParametres) {
  ParametresAffichage.call(this, aParametres);
  this.classeActif = "ObjetOnglet_Actif";
  this.classeInactif = "ObjetOnglet_Inactif";
}
ParametresAffichageOnglet.prototype = Object.create(ParametresAffichage.prototype);
ParametresAffichageOnglet.prototype.constructor = ParametresAffichageOnglet;
