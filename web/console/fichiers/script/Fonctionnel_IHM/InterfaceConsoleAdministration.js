// The console's frame: the header, the six tabs and the page of the
// selected tab. The product gives the pages (aFabriquePage(genreOnglet)
// answers an InterfacePageConsoleAdministration). The frame also loads a
// base as the current one (ChargerBase) and handles a base that fails to load.
function InterfaceConsoleAdministration(aNom, aPere, aEvenement, aFabriquePage) {
  ObjetInterface.call(this, aNom || "console", aPere, aEvenement);
  this.fabriquePage = aFabriquePage;
  this.entete = new InterfaceEnteteConsoleAdministration("entete", this, null);
  this.menu = new ObjetMenuOnglets("onglet", this, this.surMenu);
  this.page = null;
  this.ongletCourant = EGenreOnglet.Demarrage;
}
InterfaceConsoleAdministration.prototype = Object.create(ObjetInterface.prototype);
InterfaceConsoleAdministration.prototype.constructor = InterfaceConsoleAdministration;

InterfaceConsoleAdministration.prototype.composeHtml = function () {
  return GComposeHtml.balise("div", {id: this.getId(), "class": "Console"},
    GComposeHtml.balise("div", {id: this.getId("entete"), "class": "ConsoleEntete"}, "") +
    GComposeHtml.balise("div", {id: this.getId("onglets"), "class": "ConsoleOnglets"}, "") +
    GComposeHtml.balise("div", {id: this.getId("page"), "class": "ConsolePage", role: "tabpanel"}, ""));
};

InterfaceConsoleAdministration.prototype.apresAffichage = function () {
  this.entete.construire(this.getId("entete"));
  this.menu.setOnglets(GTraductions.get("onglets.onglets"), GTraductions.get("onglets.hint"));
  this.menu.construire(this.getId("onglets"));
  this.afficherOnglet(this.ongletCourant);
};

InterfaceConsoleAdministration.prototype.surMenu = function (aGenre, aIndice) {
  if (aGenre === EGenreEvenementMenuOnglets.Selection) {
    this.afficherOnglet(aIndice);
  }
};

InterfaceConsoleAdministration.prototype.afficherOnglet = function (aGenreOnglet) {
  if (this.page) {
    this.page.detruire();
  }
  this.ongletCourant = aGenreOnglet;
  if (this.menu.selection !== aGenreOnglet) {
    this.menu.selectionner(aGenreOnglet, false);
  }
  this.page = this.fabriquePage ? this.fabriquePage(aGenreOnglet, this) : null;
  if (this.page) {
    this.page.construire(this.getId("page"));
  } else {
    GHtml.setHtml(this.getId("page"), "");
  }
};

// Opens a base as the current one; a failure offers the base's backups.
InterfaceConsoleAdministration.prototype.chargerBase = function (aChemin, aSurSucces) {
  Callback_ConsoleAdministration.appeler("GestionFichierBase", "ChargerBase", [{nom: "ANomBase", valeur: aChemin}],
    function () {
      InterfaceAffichagePageHistorique.journaliser("chargerBase", GChaine.nomFichier(aChemin), 0);
      GEvenementsConsole.declencher(EMessagesEvenementsConsole.EtatServeurModifie);
      if (typeof aSurSucces === "function") {
        aSurSucces();
      }
    }, function (aException) {
      InterfaceConsoleAdministration.surEchecChargement(aException);
      return true;
    });
};

InterfaceConsoleAdministration.surEchecChargement = function (aException) {
  var LMessage = GApplication.messageEchecChargement(aException.message);
  Callback_ConsoleAdministration.appeler("GestionFichierBase", "GererErreurBaseCourante",
    [{nom: "AMessage", valeur: aException.message}], null, Callback_ConsoleAdministration.silencieux, true);
  var LFenetre = new ObjetFenetre_InfoErreurBaseCourante(null, GInterfaceConsole, function (aChoix) {
    if (aChoix === EGenreChoixErreurBaseCourante.Sauvegarde || aChoix === EGenreChoixErreurBaseCourante.Archive) {
      GInterfaceConsole.afficherOnglet(EGenreOnglet.Sauvegardes);
    } else if (aChoix === EGenreChoixErreurBaseCourante.Autre) {
      GInterfaceConsole.afficherOnglet(EGenreOnglet.AutresBases);
    }
  }, {message: LMessage});
  LFenetre.afficher();
  GEvenementsConsole.declencher(EMessagesEvenementsConsole.EtatServeurModifie);
};

var GInterfaceConsole = null;
