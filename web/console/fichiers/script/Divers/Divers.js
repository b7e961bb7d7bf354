// Small helpers that belong nowhere else.
var Divers = {
  compteur: 0,
  // A new identifier for an element of the page: aPrefixe followed by a number.
  identifiantUnique: function (aPrefixe) {
    Divers.compteur++;
    return (aPrefixe || "id_") + Divers.compteur;
  },
  // A size in bytes for a person: "12 o", "3,4 Ko", "1,2 Mo", "5,0 Go".
  formaterTaille: function (aOctets) {
    var lUnites = ["o", "Ko", "Mo", "Go", "To"];
    var lValeur = Number(aOctets) || 0;
    var i = 0;
    while (lValeur >= 1024 && i < lUnites.length - 1) {
      lValeur = lValeur / 1024;
      i++;
    }
    return (i === 0 ? String(lValeur) : lValeur.toFixed(1).replace(".", ",")) + " " + lUnites[i];
  },
  // The function run after the current task.
  plusTard: function (aFonction) {
    return window.setTimeout(aFonction, 0);
  }
};
