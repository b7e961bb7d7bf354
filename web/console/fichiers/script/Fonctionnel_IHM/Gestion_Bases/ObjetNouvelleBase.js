// Creating a new base: its name is asked, then the product creates it
// (creer, redefined by the product's objects). The current base, when there
// is one, is first put aside among the previous bases.
function ObjetNouvelleBase(aPere, aSurFin) {
  this.pere = aPere;
  this.surFin = aSurFin;
}

ObjetNouvelleBase.prototype.lancer = function (aInfos) {
  var LObjet = this;
  var LDetail = aInfos && aInfos.baseChargee ? GTraductions.format("fenetreNouvelleBase.detailExplicatifRemplacementBase",
    GTraductions.getTexte("onglets.onglets", EGenreOnglet.AutresBases)) : "";
  new ObjetFenetre_NouvelleBase(null, this, function (aAction, aFenetre) {
    if (aAction === EGenreAction.Valider) {
      LObjet.creer(aFenetre.nom);
    }
  }, {detail: LDetail}).afficher();
};

// The plain creation (NouvelleBase); the product's objects redefine it.
ObjetNouvelleBase.prototype.creer = function (aNom) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("GestionFichierBase", "NouvelleBase", [{nom: "AContexte",
    valeur: {ForcerEcrasementFichier: false, NomFichierChoisi: aNom}}], function () {
    LObjet.terminer(aNom);
  }, function (aException) {
    return LObjet.surEchec(aException);
  });
};

ObjetNouvelleBase.prototype.surEchec = function (aException) {
  if (aException.estFaute("REFichierDejaExistant")) {
    GMessage.erreur(GTraductions.getTexte("zoneNouvelleBase.titreFenetreNouvelleBase"),
      GTraductions.getTexte("zoneNouvelleBase.messageFichierExistant"));
    return true;
  }
  return false;
};

ObjetNouvelleBase.prototype.terminer = function (aNom) {
  InterfaceAffichagePageHistorique.journaliser("nouvelleBase", aNom, 0);
  GMessage.information(GTraductions.getTexte("zoneNouvelleBase.nouvelleBase"),
    GTraductions.getTexte("pageHistorique.succesCreationBase"));
  GEvenementsConsole.declencher(EMessagesEvenementsConsole.EtatServeurModifie);
  GEvenementsConsole.declencher(EMessagesEvenementsConsole.BasesModifiees);
  if (typeof this.surFin === "function") {
    this.surFin(aNom);
  }
};
