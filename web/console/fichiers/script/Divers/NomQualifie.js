// A qualified XML name: a prefix and a local name.
function NomQualifie(aPrefixe, aLocal) {
  this.prefixe = aPrefixe || "";
  this.local = aLocal;
}

NomQualifie.prototype.toString = function () {
  return this.prefixe ? this.prefixe + ":" + this.local : this.local;
};

// "p:nom" read back (no prefix: an empty one).
NomQualifie.lire = function (aTexte) {
  var lTexte = String(aTexte || "");
  var lDeuxPoints = lTexte.indexOf(":");
  return lDeuxPoints < 0
    ? new NomQualifie("", lTexte)
    : new NomQualifie(lTexte.substring(0, lDeuxPoints), lTexte.substring(lDeuxPoints + 1));
};
