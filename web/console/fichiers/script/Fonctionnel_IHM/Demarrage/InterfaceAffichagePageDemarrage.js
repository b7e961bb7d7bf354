// The Demarrer page: the current base's zone and detail, and how to start
// with a base brought from the school or with a new base.
function InterfaceAffichagePageDemarrage(aNom, aPere, aEvenement, aFabriqueNouvelleBase) {
  InterfacePageConsoleAdministration.call(this, aNom || "pageDemarrage", aPere, aEvenement);
  this.zoneBase = new ObjetBaseCourante(this.getId("base"), this, null, aFabriqueNouvelleBase);
  this.detail = new ObjetBaseCouranteDetail(this.getId("detail"), this, null);
}
InterfaceAffichagePageDemarrage.prototype = Object.create(InterfacePageConsoleAdministration.prototype);
InterfaceAffichagePageDemarrage.prototype.constructor = InterfaceAffichagePageDemarrage;

// The steps: [title key, [[instruction key, command key]...]].
InterfaceAffichagePageDemarrage.Etapes = [
  ["pageDemarrage.titreRecupererBase", [
    ["pageDemarrage.sousTitreRecupererBase1", "pageDemarrage.instructionRecupererBase1", "pageDemarrage.commandeRecupererBase1"],
    ["pageDemarrage.sousTitreRecupererBase2", "pageDemarrage.instructionRecupererBase2", "pageDemarrage.commandeRecupererBase2"],
    ["pageDemarrage.sousTitreRecupererBase3", "pageDemarrage.instructionRecupererBase3", "pageDemarrage.commandeRecupererBase3"],
    ["pageDemarrage.sousTitreRecupererBase4", "pageDemarrage.instructionRecupererBase6Deb", "pageDemarrage.commandeRecupererBase6"]
  ]],
  ["pageDemarrage.titreNouvelleBase", [
    ["pageDemarrage.sousTitreNouvelleBase1", "pageDemarrage.instructionNouvelleBase1", "pageDemarrage.commandeNouvelleBase1"],
    ["", "pageDemarrage.instructionNouvelleBase1bis", ""],
    ["pageDemarrage.sousTitreNouvelleBase2", "pageDemarrage.instructionNouvelleBase2", "pageDemarrage.commandeNouvelleBase2"],
    ["pageDemarrage.sousTitreNouvelleBase3", "pageDemarrage.instructionNouvelleBase3", ""]
  ]]
];

InterfaceAffichagePageDemarrage.composeInstructions = function () {
  var r = "";
  for (var i = 0; i < InterfaceAffichagePageDemarrage.Etapes.length; i++) {
    var LEtape = InterfaceAffichagePageDemarrage.Etapes[i];
    var LLignes = "";
    for (var l = 0; l < LEtape[1].length; l++) {
      var LLigne = LEtape[1][l];
      LLignes += (LLigne[0] ? GComposeHtml.texte("h4", null, GTraductions.getTexte(LLigne[0])) : "") +
        GComposeHtml.balise("p", null, GChaine.toHtml(GTraductions.getTexte(LLigne[1])) +
          (LLigne[2] ? GComposeHtml.texte("span", {"class": "Gras"}, GTraductions.getTexte(LLigne[2])) : ""));
    }
    r += GComposeHtml.balise("div", {"class": "Demarrage_Etape Cadre EspaceBas"},
      GComposeHtml.texte("h3", null, GTraductions.getTexte(LEtape[0])) + LLignes +
      (i === 0 ? GComposeHtml.texte("p", {"class": "Texte_Discret"}, GTraductions.getTexte("pageDemarrage.quelquesMinutes")) : ""));
  }
  return r;
};

InterfaceAffichagePageDemarrage.prototype.composeContenu = function () {
  return GComposeHtml.balise("div", {"class": "Demarrage"},
    GComposeHtml.balise("div", {"class": "Demarrage_Base"},
      GComposeHtml.balise("div", {id: this.getId("zoneBase")}, "") +
      GComposeHtml.balise("div", {id: this.getId("zoneDetail"), "class": "Cadre EspaceHaut"}, "")) +
    GComposeHtml.balise("div", {"class": "Demarrage_Instructions"}, InterfaceAffichagePageDemarrage.composeInstructions()));
};

InterfaceAffichagePageDemarrage.prototype.apresAffichage = function () {
  this.zoneBase.construire(this.getId("zoneBase"));
  this.detail.construire(this.getId("zoneDetail"));
};

InterfaceAffichagePageDemarrage.prototype.actualiser = function () {
  this.detail.actualiser();
};

InterfaceAffichagePageDemarrage.prototype.detruire = function () {
  InterfacePageConsoleAdministration.prototype.detruire.call(this);
  this.zoneBase.detruire();
  this.detail.detruire();
};
