// The serialiser of the administration services: XMLSchema_Serialisateur
// with the server's dates, written and read in its local time without a
// zone ("2026-09-01T08:30:00"); the empty date of the server (its day 0,
// 1899-12-30 at midnight) reads as null.
function WS_Serialisateur(aDescription) {
  XMLSchema_Serialisateur.call(this, aDescription);
}

MethodesObjet.heriter(WS_Serialisateur, XMLSchema_Serialisateur);

WS_Serialisateur.DATE_VIDE = "1899-12-30T00:00:00";

WS_Serialisateur.deuxChiffres = function (aNombre) {
  return aNombre < 10 ? "0" + aNombre : String(aNombre);
};

WS_Serialisateur.prototype.texteSimple = function (aValeur, aType) {
  if (aValeur instanceof Date) {
    var d = WS_Serialisateur.deuxChiffres;
    return aValeur.getFullYear() + "-" + d(aValeur.getMonth() + 1) + "-" + d(aValeur.getDate()) + "T" +
      d(aValeur.getHours()) + ":" + d(aValeur.getMinutes()) + ":" + d(aValeur.getSeconds());
  }
  return XMLSchema_Serialisateur.prototype.texteSimple.call(this, aValeur, aType);
};

WS_Serialisateur.prototype.valeurSimple = function (aTexte, aType) {
  if (aType === "xsd:dateTime" && aTexte.indexOf(WS_Serialisateur.DATE_VIDE) === 0) {
    return null;
  }
  return XMLSchema_Serialisateur.prototype.valeurSimple.call(this, aTexte, aType);
};
