// The console's html helpers: GHtml.
function ObjetHtml_Espace() {
  _ObjetHtml.call(this);
}
ObjetHtml_Espace.prototype = Object.create(_ObjetHtml.prototype);
ObjetHtml_Espace.prototype.constructor = ObjetHtml_Espace;

var GHtml = new ObjetHtml_Espace();
