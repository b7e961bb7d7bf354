// A parameter of a call: its name, its value and, optionally, the type to
// write it with ("xsd:int", a described type's name); without one the
// operation's description gives it.
function Parametre(aNom, aValeur, aType) {
  this.nom = aNom;
  this.valeur = aValeur;
  this.type = aType || null;
}

// {nom, valeur[, type]} or a Parametre made a Parametre.
Parametre.depuis = function (aValeur) {
  return aValeur instanceof Parametre ? aValeur : new Parametre(aValeur.nom, aValeur.valeur, aValeur.type);
};
