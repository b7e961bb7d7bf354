// Display settings of the tabs menu.
function ParametresAffichageMenuOnglets(aParametres) {
  ParametresAffichage.call(this, aParametres);
  this.classe = this.classe || "ObjetMenuOnglets";
  this.onglet = new ParametresAffichageOnglet();
}
ParametresAffichageMenuOnglets.prototype = Object.create(ParametresAffichage.prototype);
ParametresAffichageMenuOnglets.prototype.constructor = ParametresAffichageMenuOnglets;
