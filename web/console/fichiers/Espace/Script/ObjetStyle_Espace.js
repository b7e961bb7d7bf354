// The console's style helpers: GStyle.
function ObjetStyle_Espace() {
  _ObjetStyle.call(this);
}
ObjetStyle_Espace.prototype = Object.create(_ObjetStyle.prototype);
ObjetStyle_Espace.prototype.constructor = ObjetStyle_Espace;

var GStyle = new ObjetStyle_Espace();
