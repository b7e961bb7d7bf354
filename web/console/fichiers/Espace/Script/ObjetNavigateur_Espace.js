// The console's navigateur helpers: GNavigateur.
function ObjetNavigateur_Espace() {
  _ObjetNavigateur.call(this);
}
ObjetNavigateur_Espace.prototype = Object.create(_ObjetNavigateur.prototype);
ObjetNavigateur_Espace.prototype.constructor = ObjetNavigateur_Espace;

var GNavigateur = new ObjetNavigateur_Espace();
