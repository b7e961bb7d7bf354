// The colours of the consoles: GCouleur.
function ObjetCouleurConsoles() {
  _ObjetCouleur.call(this);
}
ObjetCouleurConsoles.prototype = Object.create(_ObjetCouleur.prototype);
ObjetCouleurConsoles.prototype.constructor = ObjetCouleurConsoles;

var GCouleur = new ObjetCouleurConsoles();
