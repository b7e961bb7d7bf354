// Object utilities shared by the console's scripts.
var MethodesObjet = {
  estDefini: function (aValeur) {
    return aValeur !== undefined && aValeur !== null;
  },
  estChaine: function (aValeur) {
    return typeof aValeur === "string";
  },
  estNombre: function (aValeur) {
    return typeof aValeur === "number" && isFinite(aValeur);
  },
  estFonction: function (aValeur) {
    return typeof aValeur === "function";
  },
  estTableau: function (aValeur) {
    return Object.prototype.toString.call(aValeur) === "[object Array]";
  },
  estObjet: function (aValeur) {
    return aValeur !== null && typeof aValeur === "object" && !MethodesObjet.estTableau(aValeur);
  },
  // The object's own properties copied onto the target; the target.
  etendre: function (aCible, aSource) {
    var lCle;
    for (lCle in aSource) {
      if (Object.prototype.hasOwnProperty.call(aSource, lCle)) {
        aCible[lCle] = aSource[lCle];
      }
    }
    return aCible;
  },
  copier: function (aObjet) {
    return MethodesObjet.estTableau(aObjet) ? aObjet.slice(0) : MethodesObjet.etendre({}, aObjet);
  },
  cles: function (aObjet) {
    var lCles = [];
    var lCle;
    for (lCle in aObjet) {
      if (Object.prototype.hasOwnProperty.call(aObjet, lCle)) {
        lCles.push(lCle);
      }
    }
    return lCles;
  },
  // AFille's instances inherit AMere's prototype; AFille.mere is AMere.
  heriter: function (aFille, aMere) {
    aFille.prototype = Object.create(aMere.prototype);
    aFille.prototype.constructor = aFille;
    aFille.mere = aMere;
    return aFille;
  }
};
