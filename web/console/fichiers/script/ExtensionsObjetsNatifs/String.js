// Additions to String.prototype, not enumerable (never replacing what the
// browser has).
(function () {
  "use strict";
  function ajouter(aNom, aFonction) {
    if (typeof String.prototype[aNom] !== "function") {
      Object.defineProperty(String.prototype, aNom, {value: aFonction, writable: true, configurable: true});
    }
  }
  // "%s" replaced by each argument in turn.
  ajouter("formater", function () {
    var lTexte = String(this);
    var i;
    for (i = 0; i < arguments.length; i++) {
      lTexte = lTexte.replace("%s", String(arguments[i]));
    }
    return lTexte;
  });
  ajouter("commencePar", function (aDebut) {
    return String(this).indexOf(aDebut) === 0;
  });
  ajouter("finitPar", function (aFin) {
    var lTexte = String(this);
    return lTexte.length >= aFin.length && lTexte.substring(lTexte.length - aFin.length) === aFin;
  });
  // Every occurrence of aCherche replaced (plain text, no pattern).
  ajouter("remplacerTout", function (aCherche, aRemplace) {
    return String(this).split(aCherche).join(aRemplace);
  });
})();
