// The builder of the pages' HTML: element and attribute names are the
// code's own, every attribute value is encoded, content is HTML already
// built (texts go through GChaine.toHtml first).
function ObjetComposeHtml() {}

ObjetComposeHtml.prototype.BalisesVides = {img: true, input: true, br: true, hr: true};

ObjetComposeHtml.prototype.attributs = function (aAttributs) {
  var r = "";
  if (!aAttributs) {
    return r;
  }
  for (var LNom in aAttributs) {
    if (Object.prototype.hasOwnProperty.call(aAttributs, LNom)) {
      var LValeur = aAttributs[LNom];
      if (LValeur === undefined || LValeur === null || LValeur === false) {
        continue;
      }
      r += " " + LNom + "=\"" + GChaine.toHtml(LValeur === true ? LNom : LValeur) + "\"";
    }
  }
  return r;
};

ObjetComposeHtml.prototype.balise = function (aNom, aAttributs, aContenuHtml) {
  if (this.BalisesVides[aNom]) {
    return "<" + aNom + this.attributs(aAttributs) + "/>";
  }
  return "<" + aNom + this.attributs(aAttributs) + ">" + (aContenuHtml || "") + "</" + aNom + ">";
};

// An element holding a text.
ObjetComposeHtml.prototype.texte = function (aNom, aAttributs, aTexte) {
  return this.balise(aNom, aAttributs, GChaine.toHtml(aTexte));
};

var GComposeHtml = new ObjetComposeHtml();
