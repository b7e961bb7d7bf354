// The base of the page objects: a name that prefixes the identifiers of its
// elements, its parent, and the callback that receives its events
// (aEvenement(aGenre, aDonnees), called with the parent as this).
function ObjetIdentite(aNom, aPere, aEvenement) {
  this.Nom = aNom || ObjetIdentite.nouveauNom("obj");
  this.Pere = aPere || null;
  this.Evenement = aEvenement || null;
}

ObjetIdentite.compteur = 0;

// A fresh element identifier: letters, digits and "_" only.
ObjetIdentite.nouveauNom = function (aPrefixe) {
  ObjetIdentite.compteur++;
  return String(aPrefixe || "obj").replace(/[^A-Za-z0-9_]/g, "_") + "_" + ObjetIdentite.compteur;
};

ObjetIdentite.prototype.getId = function (aSuffixe) {
  return aSuffixe === undefined ? this.Nom : this.Nom + "_" + aSuffixe;
};

ObjetIdentite.prototype.callback = function (aGenre, aDonnees) {
  if (typeof this.Evenement === "function") {
    this.Evenement.call(this.Pere || this, aGenre, aDonnees, this);
  }
};
