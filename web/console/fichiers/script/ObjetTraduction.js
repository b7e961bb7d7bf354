// The console's texts. The translation script of the space calls add once a
// text: a dotted key is a path of nested objects whose last part holds the
// text, a repeated key gathers its texts into an array in the order of the
// calls, an empty text is kept as one blank.
function ObjetTraduction() {
  this.textes = {};
}

ObjetTraduction.prototype.add = function (aCle, aValeur) {
  var LParties = String(aCle).split(".");
  var LTexte = (aValeur === undefined || aValeur === null || aValeur === "") ? " " : String(aValeur);
  var LNoeud = this.textes;
  for (var i = 0; i < LParties.length - 1; i++) {
    var LPartie = LParties[i];
    if (!Object.prototype.hasOwnProperty.call(LNoeud, LPartie)) {
      LNoeud[LPartie] = {};
    }
    LNoeud = LNoeud[LPartie];
    if (typeof LNoeud !== "object" || LNoeud === null || Array.isArray(LNoeud)) {
      // A text already sits where a group is asked for: the key is ignored.
      return;
    }
  }
  var LFeuille = LParties[LParties.length - 1];
  if (!Object.prototype.hasOwnProperty.call(LNoeud, LFeuille)) {
    LNoeud[LFeuille] = LTexte;
  } else if (Array.isArray(LNoeud[LFeuille])) {
    LNoeud[LFeuille].push(LTexte);
  } else if (typeof LNoeud[LFeuille] === "string") {
    LNoeud[LFeuille] = [LNoeud[LFeuille], LTexte];
  }
};

// The text, the array of texts or the group of a key; "" when unknown.
ObjetTraduction.prototype.get = function (aCle) {
  var LParties = String(aCle).split(".");
  var LNoeud = this.textes;
  for (var i = 0; i < LParties.length; i++) {
    if (LNoeud === null || typeof LNoeud !== "object" ||
        !Object.prototype.hasOwnProperty.call(LNoeud, LParties[i])) {
      return "";
    }
    LNoeud = LNoeud[LParties[i]];
  }
  return LNoeud;
};

// One text of a key: the text itself, or the entry aIndice of its array.
ObjetTraduction.prototype.getTexte = function (aCle, aIndice) {
  var LValeur = this.get(aCle);
  if (Array.isArray(LValeur)) {
    return String(LValeur[aIndice || 0] === undefined ? "" : LValeur[aIndice || 0]);
  }
  return typeof LValeur === "string" ? LValeur : "";
};

// The text of a key with "#1", "#2" ... replaced by the following arguments.
ObjetTraduction.prototype.format = function (aCle) {
  var LValeurs = Array.prototype.slice.call(arguments, 1);
  return GChaine.format(this.getTexte(aCle), LValeurs);
};

var GTraductions = new ObjetTraduction();
