// A table of rows: columns with their titles, cells given as texts (encoded
// here) or as {html: ...} built by the code.
function ObjetTableau(aNom, aPere, aEvenement) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  this.colonnes = [];
  this.lignes = [];
  this.messageVide = "";
}
ObjetTableau.prototype = Object.create(ObjetInterface.prototype);
ObjetTableau.prototype.constructor = ObjetTableau;

// aColonnes: [{titre, largeur, classe}].
ObjetTableau.prototype.setColonnes = function (aColonnes) {
  this.colonnes = aColonnes || [];
};

ObjetTableau.prototype.setDonnees = function (aLignes, aMessageVide) {
  this.lignes = aLignes || [];
  this.messageVide = aMessageVide || "";
};

ObjetTableau.prototype.composeCellule = function (aValeur) {
  if (aValeur !== null && typeof aValeur === "object" && typeof aValeur.html === "string") {
    return aValeur.html;
  }
  return GChaine.toHtml(aValeur);
};

ObjetTableau.prototype.composeHtml = function () {
  var LEntete = "";
  var LAvecTitres = false;
  for (var i = 0; i < this.colonnes.length; i++) {
    LAvecTitres = LAvecTitres || !!this.colonnes[i].titre;
    var LColonne = this.colonnes[i];
    LEntete += GComposeHtml.texte("th", {
      "class": "ObjetTableau_Titre " + (LColonne.classe || ""),
      style: LColonne.largeur ? GStyle.composer({width: LColonne.largeur}) : null
    }, LColonne.titre);
  }
  var LCorps = "";
  if (this.lignes.length === 0 && this.messageVide) {
    LCorps = GComposeHtml.balise("tr", null, GComposeHtml.texte("td", {
      "class": "ObjetTableau_Vide",
      colspan: String(Math.max(1, this.colonnes.length))
    }, this.messageVide));
  }
  for (var l = 0; l < this.lignes.length; l++) {
    var LCellules = "";
    for (var c = 0; c < this.lignes[l].length; c++) {
      LCellules += GComposeHtml.balise("td", {"class": "ObjetTableau_Cellule"}, this.composeCellule(this.lignes[l][c]));
    }
    LCorps += GComposeHtml.balise("tr", {"class": l % 2 ? "ObjetTableau_LignePaire" : "ObjetTableau_Ligne"},
      LCellules);
  }
  return GComposeHtml.balise("table", {id: this.getId(), "class": "ObjetTableau"},
    (LAvecTitres ? GComposeHtml.balise("thead", null, GComposeHtml.balise("tr", null, LEntete)) : "") +
    GComposeHtml.balise("tbody", null, LCorps));
};
