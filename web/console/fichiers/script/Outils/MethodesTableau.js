// Array utilities shared by the console's scripts.
var MethodesTableau = {
  // The value itself when it is an array, else an array of it (none for nothing).
  enTableau: function (aValeur) {
    if (aValeur === undefined || aValeur === null) {
      return [];
    }
    return MethodesObjet.estTableau(aValeur) ? aValeur : [aValeur];
  },
  contient: function (aTableau, aValeur) {
    return MethodesTableau.indiceDe(aTableau, aValeur) >= 0;
  },
  indiceDe: function (aTableau, aValeur) {
    var i;
    for (i = 0; i < aTableau.length; i++) {
      if (aTableau[i] === aValeur) {
        return i;
      }
    }
    return -1;
  },
  // The first element for which the test holds, undefined when none does.
  trouver: function (aTableau, aTest) {
    var i;
    for (i = 0; i < aTableau.length; i++) {
      if (aTest(aTableau[i], i)) {
        return aTableau[i];
      }
    }
    return undefined;
  },
  transformer: function (aTableau, aFonction) {
    var lResultat = [];
    var i;
    for (i = 0; i < aTableau.length; i++) {
      lResultat.push(aFonction(aTableau[i], i));
    }
    return lResultat;
  },
  filtrer: function (aTableau, aTest) {
    var lResultat = [];
    var i;
    for (i = 0; i < aTableau.length; i++) {
      if (aTest(aTableau[i], i)) {
        lResultat.push(aTableau[i]);
      }
    }
    return lResultat;
  },
  dernier: function (aTableau) {
    return aTableau.length > 0 ? aTableau[aTableau.length - 1] : undefined;
  }
};
