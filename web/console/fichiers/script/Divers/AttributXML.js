// An attribute of an element the library writes: its name (a NomQualifie or
// a text) and its value, escaped when written.
function AttributXML(aNom, aValeur) {
  this.nom = aNom;
  this.valeur = aValeur === undefined || aValeur === null ? "" : String(aValeur);
}

AttributXML.prototype.versXml = function () {
  return String(this.nom) + '="' + XML.echapper(this.valeur) + '"';
};
