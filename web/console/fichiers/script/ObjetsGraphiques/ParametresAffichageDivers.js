// Display settings of the objects without a kind of their own.
function ParametresAffichageDivers(aParametres) {
  ParametresAffichage.call(this, aParametres);
  this.avecBordure = !!(aParametres && aParametres.avecBordure);
}
ParametresAffichageDivers.prototype = Object.create(ParametresAffichage.prototype);
ParametresAffichageDivers.prototype.constructor = ParametresAffichageDivers;
