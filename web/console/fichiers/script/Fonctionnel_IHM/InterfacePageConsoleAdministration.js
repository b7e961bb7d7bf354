// The base of the tab pages: a title band and a content drawn from the
// server's answers. actualiser reads again and redraws; detruire forgets the
// page's subscriptions when another tab is shown.
function InterfacePageConsoleAdministration(aNom, aPere, aEvenement) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  this.titre = "";
}
InterfacePageConsoleAdministration.prototype = Object.create(ObjetInterface.prototype);
InterfacePageConsoleAdministration.prototype.constructor = InterfacePageConsoleAdministration;

InterfacePageConsoleAdministration.prototype.composeBandeau = function (aTitre) {
  return aTitre ? GComposeHtml.texte("h2", {"class": "ConsolePage_Bandeau"}, aTitre) : "";
};

InterfacePageConsoleAdministration.prototype.composeContenu = function () {
  return "";
};

// The server's refusal of every change while the supervisor has no password
// ("" once changes are allowed).
InterfacePageConsoleAdministration.consultationSeule = function () {
  return typeof GApplication === "object" && GApplication && GApplication.consultationSeule || "";
};

// The refusal, the supervisor's login and the command that sets his
// password, as text, in a block of id aId.
InterfacePageConsoleAdministration.composeConsultationSeule = function (aId) {
  return GComposeHtml.balise("div", {id: aId, "class": "ConsultationSeule Cadre EspaceBas"},
    GComposeHtml.texte("p", {id: aId + "_message", "class": "Gras EspaceBas"},
      InterfacePageConsoleAdministration.consultationSeule()) +
    GComposeHtml.balise("p", null,
      GComposeHtml.texte("span", null, GTraductions.getTexte("zoneBase.loginSuperviseur")) + " " +
      GComposeHtml.texte("span", {id: aId + "_login", "class": "Gras"}, GApplication.loginSuperviseur)) +
    GComposeHtml.balise("p", null,
      GComposeHtml.texte("span", null, GTraductions.getTexte("zoneBase.commandeMotDePasseSuperviseur")) + " " +
      GComposeHtml.texte("code", {id: aId + "_commande"}, "TessaronConsole mot-de-passe-spr")));
};

// A page that offers changes says, in their place, why they are not offered.
InterfacePageConsoleAdministration.prototype.offreModifications = false;

InterfacePageConsoleAdministration.prototype.composeHtml = function () {
  return GComposeHtml.balise("div", {id: this.getId(), "class": "ConsolePage_Contenu"},
    this.composeBandeau(this.titre) +
    (this.offreModifications && InterfacePageConsoleAdministration.consultationSeule() ?
      InterfacePageConsoleAdministration.composeConsultationSeule(this.getId("consultationSeule")) : "") +
    this.composeContenu());
};

InterfacePageConsoleAdministration.prototype.construire = function (aIdConteneur) {
  this.IdConteneur = aIdConteneur;
  this.afficher();
  this.actualiser();
};

// Reads the page's data; the default draws again.
InterfacePageConsoleAdministration.prototype.actualiser = function () {
  this.afficher();
};

InterfacePageConsoleAdministration.prototype.appeler = function (aPort, aOperation, aParametres, aSurSucces, aSurErreur) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler(aPort, aOperation, aParametres, function (aResultat) {
    if (!LObjet.estDetruite) {
      aSurSucces.call(LObjet, aResultat);
    }
  }, aSurErreur);
};

// A command clicked while an action runs does nothing and says so (true).
InterfacePageConsoleAdministration.actionEnCours = function () {
  if (!(typeof GApplication === "object" && GApplication && GApplication.estBloquee())) {
    return false;
  }
  GMessage.information(GTraductions.getTexte("requete.erreur"), GTraductions.getTexte("zoneBase.actionEnCours"));
  return true;
};

// Binds the page's commands (elements with data-commande) to surCommande.
InterfacePageConsoleAdministration.prototype.lierCommandes = function () {
  GNavigateur.surEvenementAttribut(this.getId(), "data-commande", EEvent.click, function (aCommande, aEvent, aElement) {
    if (InterfacePageConsoleAdministration.actionEnCours()) {
      return;
    }
    this.surCommande(aCommande, aElement.getAttribute("data-indice"), aElement);
  }, this);
};

InterfacePageConsoleAdministration.prototype.surCommande = function () {};

InterfacePageConsoleAdministration.prototype.detruire = function () {
  this.estDetruite = true;
  GEvenementsConsole.desabonner(this);
};
