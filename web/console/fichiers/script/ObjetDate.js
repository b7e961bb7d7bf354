// Dates of the server's documents ("yyyy-mm-ddThh:nn:ss", local time) and
// their display in the pages; day names from the translations.
function ObjetDate() {}

// A Date from a server text or a Date (the SOAP layer's dateTime), or null.
ObjetDate.prototype.lire = function (aTexte) {
  if (Object.prototype.toString.call(aTexte) === "[object Date]") {
    return isNaN(aTexte.getTime()) ? null : aTexte;
  }
  var LTexte = String(aTexte || "");
  var LParties = LTexte.match(/^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2}))?)?/);
  if (!LParties) {
    return null;
  }
  var LDate = new Date(parseInt(LParties[1], 10), parseInt(LParties[2], 10) - 1, parseInt(LParties[3], 10),
    parseInt(LParties[4] || "0", 10), parseInt(LParties[5] || "0", 10), parseInt(LParties[6] || "0", 10));
  return isNaN(LDate.getTime()) ? null : LDate;
};

ObjetDate.prototype.deuxChiffres = function (aNombre) {
  return aNombre < 10 ? "0" + aNombre : String(aNombre);
};

// dd/mm/yyyy, with hh:nn when aAvecHeure.
ObjetDate.prototype.formater = function (aDate, aAvecHeure) {
  if (!aDate) {
    return "";
  }
  var r = this.deuxChiffres(aDate.getDate()) + "/" + this.deuxChiffres(aDate.getMonth() + 1) + "/" +
    aDate.getFullYear();
  if (aAvecHeure) {
    r += " " + this.deuxChiffres(aDate.getHours()) + ":" + this.deuxChiffres(aDate.getMinutes());
  }
  return r;
};

// A server date as the page shows it; a text that is not a date as it
// stands, an invalid Date as nothing.
ObjetDate.prototype.formaterTexte = function (aTexte, aAvecHeure) {
  var LDate = this.lire(aTexte);
  if (LDate) {
    return this.formater(LDate, aAvecHeure);
  }
  return typeof aTexte === "string" ? aTexte : "";
};

// The long name of a day, Monday first (0).
ObjetDate.prototype.nomJour = function (aIndice, aCourt) {
  return GTraductions.getTexte(aCourt ? "JoursCourt" : "Jours", aIndice);
};

// A duration in milliseconds as "n jours hh:nn".
ObjetDate.prototype.formaterDuree = function (aMillisecondes) {
  var LMinutes = Math.max(0, Math.floor(aMillisecondes / 60000));
  var LJours = Math.floor(LMinutes / 1440);
  var LReste = LMinutes % 1440;
  var r = "";
  if (LJours > 0) {
    r = LJours + GTraductions.getTexte(LJours > 1 ? "pageSuiviConnexions.jours" : "pageSuiviConnexions.jour");
  }
  return r + this.deuxChiffres(Math.floor(LReste / 60)) + ":" + this.deuxChiffres(LReste % 60);
};

var GDate = new ObjetDate();
