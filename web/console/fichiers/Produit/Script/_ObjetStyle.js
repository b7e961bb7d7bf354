// Inline style texts made of numbers and the code's own values.
function _ObjetStyle() {}

_ObjetStyle.prototype.taille = function (aValeur) {
  return typeof aValeur === "number" ? aValeur + "px" : String(aValeur);
};

// "width:..;height:.." from a record of the code's own values.
_ObjetStyle.prototype.composer = function (aProprietes) {
  var r = [];
  for (var LNom in aProprietes) {
    if (Object.prototype.hasOwnProperty.call(aProprietes, LNom) && aProprietes[LNom] !== undefined) {
      var LValeur = aProprietes[LNom];
      r.push(LNom + ":" + (typeof LValeur === "number" && LNom !== "z-index" ? this.taille(LValeur) : LValeur));
    }
  }
  return r.join(";");
};
