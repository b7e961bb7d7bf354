// The console's position helpers: GPosition.
function ObjetPosition_Espace() {
  _ObjetPosition.call(this);
}
ObjetPosition_Espace.prototype = Object.create(_ObjetPosition.prototype);
ObjetPosition_Espace.prototype.constructor = ObjetPosition_Espace;

var GPosition = new ObjetPosition_Espace();
