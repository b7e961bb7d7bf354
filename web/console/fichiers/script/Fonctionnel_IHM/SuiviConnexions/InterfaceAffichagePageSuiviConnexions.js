// The Suivi des connexions page: the connected clients, each of which can
// be disconnected after confirmation (DeconnecterClient).
function InterfaceAffichagePageSuiviConnexions(aNom, aPere, aEvenement) {
  InterfacePageConsoleAdministration.call(this, aNom || "pageSuiviConnexions", aPere, aEvenement);
  this.titre = GTraductions.getTexte("pageSuiviConnexions.titre");
  this.clients = null;
}
InterfaceAffichagePageSuiviConnexions.prototype = Object.create(InterfacePageConsoleAdministration.prototype);
InterfaceAffichagePageSuiviConnexions.prototype.offreModifications = true;
InterfaceAffichagePageSuiviConnexions.prototype.constructor = InterfaceAffichagePageSuiviConnexions;

InterfaceAffichagePageSuiviConnexions.prototype.composeContenu = function () {
  if (this.clients === null) {
    return "";
  }
  var LInfos = GInterfaceConsole ? GInterfaceConsole.entete.getInfos() : null;
  var LTableau = new ObjetTableau(this.getId("tableau"), this, null);
  LTableau.setColonnes(InterfaceAffichageUtilisateursConnectes.colonnes());
  LTableau.setDonnees(InterfaceAffichageUtilisateursConnectes.composeLignes(this.clients),
    GTraductions.getTexte("pageSuiviConnexions.aucunClientConnecte"));
  return (LInfos && !LInfos.actif ? GComposeHtml.texte("p", {"class": "Texte_Discret EspaceBas"},
    GTraductions.getTexte("pageSuiviConnexions.serveurInactif")) : "") +
    ObjetBouton.html("Actualiser", "", {contenuHtml: GImage.html("ActualiserActif.png", "")}) +
    LTableau.composeHtml();
};

InterfaceAffichagePageSuiviConnexions.prototype.apresAffichage = function () {
  this.lierCommandes();
};

InterfaceAffichagePageSuiviConnexions.prototype.actualiser = function () {
  // The list names people: the administrator's only, refused while read only.
  if (InterfacePageConsoleAdministration.consultationSeule()) {
    this.afficher();
    return;
  }
  this.appeler("EtatServeur", "GetClientsConnectes", [], function (aClients) {
    this.clients = Array.isArray(aClients) ? aClients : [];
    this.afficher();
  });
};

InterfaceAffichagePageSuiviConnexions.prototype.surCommande = function (aCommande, aIndice) {
  if (aCommande === "Actualiser") {
    this.actualiser();
    return;
  }
  var LClient = this.clients ? this.clients[parseInt(aIndice, 10)] : null;
  if (aCommande !== "Deconnecter" || !LClient) {
    return;
  }
  var LQuestion = LClient.Genre === "GC_ServeurHttp" ? GTraductions.getTexte("pageSuiviConnexions.deconnecterServeurHttp") :
    (LClient.Genre === "GC_Relais" ? GTraductions.getTexte("pageSuiviConnexions.deconnecterRelais") :
      GTraductions.format("pageSuiviConnexions.deconnecterClientQuestion",
        InterfaceAffichageUtilisateursConnectes.nomUtilisateur(LClient)));
  var LObjet = this;
  GMessage.confirmation(GTraductions.getTexte("pageSuiviConnexions.deconnecter"), LQuestion, function () {
    LObjet.appeler("PublicationServeur", "DeconnecterClient", [{nom: "AParam", valeur: {
      IdentClient: LClient.IdentConnexion,
      StrUtilisateur: InterfaceAffichageUtilisateursConnectes.nomUtilisateur(LClient)
    }}], function () {
      GMessage.information(GTraductions.getTexte("pageSuiviConnexions.deconnecter"),
        GTraductions.getTexte("pageSuiviConnexions.succesDeconnexion"));
      this.actualiser();
    }, function () {
      GMessage.erreur(GTraductions.getTexte("pageSuiviConnexions.deconnecter"),
        GTraductions.getTexte("pageSuiviConnexions.echecDeconnexion"));
      return true;
    });
  });
};
