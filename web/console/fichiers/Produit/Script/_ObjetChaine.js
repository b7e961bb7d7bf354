// Text helpers shared by every page. toHtml is the one way a server or user
// text reaches the page's HTML.
function _ObjetChaine() {}

_ObjetChaine.prototype.toHtml = function (aTexte) {
  if (aTexte === undefined || aTexte === null) {
    return "";
  }
  return String(aTexte)
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
};

// A text of the translations as HTML: encoded, then its line breaks (a line
// feed, or the "<br>" the translation script writes for CR LF) kept.
_ObjetChaine.prototype.traductionVersHtml = function (aTexte) {
  return this.toHtml(aTexte)
    .replace(/&lt;br\s*\/?&gt;/gi, "<br/>")
    .replace(/\r?\n/g, "<br/>");
};

// "#1", "#2" ... replaced by the values in order; the values are texts.
_ObjetChaine.prototype.format = function (aModele, aValeurs) {
  var LValeurs = aValeurs || [];
  return String(aModele === undefined || aModele === null ? "" : aModele).replace(/#(\d+)/g, function (aTout, aNumero) {
    var LIndice = parseInt(aNumero, 10) - 1;
    return LIndice >= 0 && LIndice < LValeurs.length ? String(LValeurs[LIndice]) : aTout;
  });
};

// "%s" and "%d" replaced in order (the few server texts that keep them).
_ObjetChaine.prototype.formatPourcent = function (aModele, aValeurs) {
  var LIndice = 0;
  var LValeurs = aValeurs || [];
  return String(aModele).replace(/%[sd]/g, function (aTout) {
    return LIndice < LValeurs.length ? String(LValeurs[LIndice++]) : aTout;
  });
};

_ObjetChaine.prototype.trim = function (aTexte) {
  return String(aTexte === undefined || aTexte === null ? "" : aTexte).replace(/^\s+|\s+$/g, "");
};

_ObjetChaine.prototype.estVide = function (aTexte) {
  return this.trim(aTexte) === "";
};

// The last part of a path of the server ("|CODE|\\folder\\name": its
// folders are separated by "\\" only; a "/" belongs to the name).
_ObjetChaine.prototype.nomFichier = function (aChemin) {
  var LChemin = String(aChemin || "");
  return LChemin.substring(LChemin.lastIndexOf(String.fromCharCode(92)) + 1);
};

// A file name as a base may carry it: no folder separator, no character that
// file names refuse, not empty.
_ObjetChaine.prototype.estNomFichierValide = function (aNom) {
  var LNom = this.trim(aNom);
  if (LNom === "" || LNom === "." || LNom === "..") {
    return false;
  }
  for (var i = 0; i < LNom.length; i++) {
    var c = LNom.charCodeAt(i);
    if (c < 32 || "<>:\"/|?*".indexOf(LNom.charAt(i)) >= 0 || c === 92) {
      return false;
    }
  }
  return true;
};
