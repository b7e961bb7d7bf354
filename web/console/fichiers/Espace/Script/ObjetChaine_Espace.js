// The console's text helpers: GChaine.
function ObjetChaine_Espace() {
  _ObjetChaine.call(this);
}
ObjetChaine_Espace.prototype = Object.create(_ObjetChaine.prototype);
ObjetChaine_Espace.prototype.constructor = ObjetChaine_Espace;

var GChaine = new ObjetChaine_Espace();
