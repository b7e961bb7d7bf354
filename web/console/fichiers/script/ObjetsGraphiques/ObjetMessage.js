// Messages in a window of the page (never the browser's dialogs): an
// information with Fermer, a confirmation with Oui and Non. The text is
// encoded; its line breaks are kept.
function ObjetMessage() {}

// aParametres: {titre, message, genre (EGenreBoiteMessage), surFermeture(action)}.
ObjetMessage.prototype.afficher = function (aParametres) {
  var LParametres = aParametres || {};
  var LGenre = LParametres.genre || EGenreBoiteMessage.Information;
  var LBoutons = LGenre === EGenreBoiteMessage.Confirmation ? [
    {libelle: GTraductions.getTexte("principal.oui"), action: EGenreAction.Valider},
    {libelle: GTraductions.getTexte("principal.non"), action: EGenreAction.Annuler}
  ] : [{libelle: GTraductions.getTexte("principal.fermer"), action: EGenreAction.Fermer}];
  var LFenetre = new ObjetFenetre(null, this, function (aAction) {
    if (typeof LParametres.surFermeture === "function") {
      LParametres.surFermeture(aAction);
    }
  }, {titre: LParametres.titre || "", boutons: LBoutons, largeur: 440});
  LFenetre.composeContenu = function () {
    return GComposeHtml.balise("div", {
      "class": "ObjetMessage ObjetMessage_" + LGenre
    }, GChaine.traductionVersHtml(LParametres.message));
  };
  LFenetre.afficher();
  return LFenetre;
};

ObjetMessage.prototype.information = function (aTitre, aMessage, aSurFermeture) {
  return this.afficher({titre: aTitre, message: aMessage, genre: EGenreBoiteMessage.Information,
    surFermeture: aSurFermeture});
};

ObjetMessage.prototype.erreur = function (aTitre, aMessage, aSurFermeture) {
  return this.afficher({titre: aTitre, message: aMessage, genre: EGenreBoiteMessage.Erreur,
    surFermeture: aSurFermeture});
};

// aSurOui is called only when the answer is Oui.
ObjetMessage.prototype.confirmation = function (aTitre, aMessage, aSurOui) {
  return this.afficher({titre: aTitre, message: aMessage, genre: EGenreBoiteMessage.Confirmation,
    surFermeture: function (aAction) {
      if (aAction === EGenreAction.Valider) {
        aSurOui();
      }
    }});
};

var GMessage = new ObjetMessage();
