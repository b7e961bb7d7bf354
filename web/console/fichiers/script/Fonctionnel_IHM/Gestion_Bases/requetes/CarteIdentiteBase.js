// The identity card of a base (GetCarteIdentiteBase): its counts by element
// name, its dates and the base it was made from.
function CarteIdentiteBase() {
  this.nombres = {};
  this.dateConstruction = "";
  this.dateEcriture = "";
  this.nomBaseOriginal = "";
  this.estLue = false;
}

CarteIdentiteBase.lire = function (aXml) {
  var r = new CarteIdentiteBase();
  if (!aXml) {
    return r;
  }
  var LDocument = new DOMParser().parseFromString(String(aXml).replace(/^\uFEFF/, ""), "text/xml");
  var LRacine = LDocument.documentElement;
  if (!LRacine || LRacine.nodeName.indexOf("CARTEIDENTITE") !== 0) {
    return r;
  }
  for (var LElement = LRacine.firstElementChild; LElement; LElement = LElement.nextElementSibling) {
    var LTexte = LElement.textContent;
    if (LElement.nodeName === "DATECONSTRUCTION") {
      r.dateConstruction = LTexte;
    } else if (LElement.nodeName === "DATEECRITURE") {
      r.dateEcriture = LTexte;
    } else if (LElement.nodeName === "NOMBASEORIGINAL") {
      r.nomBaseOriginal = LTexte;
    } else if (LElement.nodeName.indexOf("NB") === 0) {
      r.nombres[LElement.nodeName] = parseInt(LTexte, 10) || 0;
    }
  }
  r.estLue = true;
  return r;
};

CarteIdentiteBase.prototype.getNombre = function (aElement) {
  return this.nombres[aElement] || 0;
};

// A date of the card as the page shows it; "" when not set (year 1899).
CarteIdentiteBase.prototype.formaterDate = function (aTexte) {
  return !aTexte || aTexte.indexOf("1899") === 0 ? "" : GDate.formaterTexte(aTexte, true);
};

// aSurSucces(card); a card that cannot be read gives an unread card.
CarteIdentiteBase.demander = function (aChemin, aSurSucces) {
  Callback_ConsoleAdministration.appeler("GestionFichierBase", "GetCarteIdentiteBase",
    [{nom: "ANomFichierBase", valeur: aChemin}], function (aXml) {
      aSurSucces(CarteIdentiteBase.lire(aXml));
    }, function () {
      aSurSucces(new CarteIdentiteBase());
      return true;
    }, true);
};
