// The Securite page: clearing the list of suspended addresses (EffacerBlackList).
function InterfaceAffichagePageSecurite(aNom, aPere, aEvenement) {
  InterfacePageConsoleAdministration.call(this, aNom || "pageSecurite", aPere, aEvenement);
  this.titre = GTraductions.getTexte("onglets.onglets", EGenreOnglet.Securite);
}
InterfaceAffichagePageSecurite.prototype = Object.create(InterfacePageConsoleAdministration.prototype);
InterfaceAffichagePageSecurite.prototype.constructor = InterfaceAffichagePageSecurite;
InterfaceAffichagePageSecurite.prototype.offreModifications = true;

// The command has no text of its own among the translations.
InterfaceAffichagePageSecurite.LibelleDebloquer = "D\u00e9bloquer les adresses suspectes";

InterfaceAffichagePageSecurite.prototype.composeContenu = function () {
  return GComposeHtml.balise("div", {"class": "Securite Cadre"},
    GComposeHtml.texte("p", {"class": "EspaceBas"}, GTraductions.getTexte("pageSecurite.viderBlackList")) +
    (InterfacePageConsoleAdministration.consultationSeule() ? "" :
      ObjetCelluleBouton.html("EffacerBlackList", "viderBlackList.png", InterfaceAffichagePageSecurite.LibelleDebloquer)) +
    GComposeHtml.texte("p", {id: this.getId("resultat"), "class": "EspaceHaut Texte_Discret"}, ""));
};

InterfaceAffichagePageSecurite.prototype.apresAffichage = function () {
  this.lierCommandes();
};

InterfaceAffichagePageSecurite.prototype.surCommande = function (aCommande) {
  if (aCommande !== "EffacerBlackList") {
    return;
  }
  this.appeler("ParametresSecurite", "EffacerBlackList", [], function () {
    GHtml.setTexte(this.getId("resultat"), GTraductions.getTexte("pageSecurite.fermerClient"));
    GEvenementsConsole.declencher(EMessagesEvenementsConsole.JournalModifie);
  });
};
