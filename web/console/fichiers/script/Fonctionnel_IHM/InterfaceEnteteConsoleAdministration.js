// The console's header: the current base and whether it is in service, read
// with GetInfosEtatServeur at start, after every change of the server's
// state and every few seconds.
function InterfaceEnteteConsoleAdministration(aNom, aPere, aEvenement) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  this.infos = null;
  this.minuterie = null;
  GEvenementsConsole.abonner(EMessagesEvenementsConsole.EtatServeurModifie, this.actualiser, this);
}
InterfaceEnteteConsoleAdministration.prototype = Object.create(ObjetInterface.prototype);
InterfaceEnteteConsoleAdministration.prototype.constructor = InterfaceEnteteConsoleAdministration;

InterfaceEnteteConsoleAdministration.prototype.composeHtml = function () {
  var LInfos = this.infos;
  var LEtat = "";
  var LNomBase = "";
  if (LInfos) {
    LNomBase = LInfos.baseChargee ? LInfos.getNomAffiche() : GTraductions.getTexte("objetBaseCourante.aucune");
    LEtat = GImage.html(LInfos.actif ? "diodeActif.png" : "diodeInactif.png", "") +
      GComposeHtml.texte("span", {id: this.getId("texteEtat")},
        GTraductions.getTexte(LInfos.actif ? "objetBaseCourante.enService" : "objetBaseCourante.horsService"));
    if (LInfos.modeExclusif) {
      LEtat += GImage.html("ConnexionModeExclusif.png", GTraductions.getTexte("pageSuiviConnexions.connecteModeExclusif"));
    }
  }
  return GComposeHtml.balise("div", {"class": "ConsoleEntete_Contenu"},
    GImage.html("IconeApplication.png", "", "ConsoleEntete_Logo") +
    GComposeHtml.texte("span", {"class": "ConsoleEntete_Titre"}, document.title) +
    GComposeHtml.balise("span", {"class": "ConsoleEntete_Base"},
      GComposeHtml.texte("span", {"class": "ConsoleEntete_Libelle"}, GTraductions.getTexte("objetBaseCourante.baseCourante")) +
      " " + GComposeHtml.texte("span", {id: this.getId("nomBase"), "class": "ConsoleEntete_NomBase Gras"}, LNomBase)) +
    GComposeHtml.balise("span", {id: this.getId("etat"), "class": "ConsoleEntete_Etat" +
      (LInfos ? (LInfos.actif ? " EnService" : " HorsService") : ""),
      "data-actif": LInfos ? String(LInfos.actif) : null}, LEtat));
};

InterfaceEnteteConsoleAdministration.prototype.apresAffichage = function () {
  if (this.minuterie === null) {
    var LObjet = this;
    this.minuterie = window.setInterval(function () {
      if (!GApplication.estBloquee()) {
        LObjet.actualiser(true);
      }
    }, EGenreDivers.DelaiActualisation);
    this.actualiser();
  }
};

InterfaceEnteteConsoleAdministration.prototype.actualiser = function (aSilencieux) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("EtatServeur", "GetInfosEtatServeur", [], function (aResultat) {
    var LAncien = LObjet.infos;
    LObjet.infos = ObjetInfoBaseChargee.depuisResultat(aResultat);
    LObjet.afficher();
    if (!LAncien || !LAncien.estEgal(LObjet.infos)) {
      GEvenementsConsole.declencher(EMessagesEvenementsConsole.InfosBaseChargee, LObjet.infos);
    }
  }, aSilencieux === true ? Callback_ConsoleAdministration.silencieux : null, true);
};

// The last state read, or null.
InterfaceEnteteConsoleAdministration.prototype.getInfos = function () {
  return this.infos;
};
