// Display settings of a page object: classes and size.
function ParametresAffichage(aParametres) {
  var LParametres = aParametres || {};
  this.classe = LParametres.classe || "";
  this.largeur = LParametres.largeur || null;
  this.hauteur = LParametres.hauteur || null;
}

ParametresAffichage.prototype.style = function () {
  return GStyle.composer({width: this.largeur || undefined, height: this.hauteur || undefined});
};
