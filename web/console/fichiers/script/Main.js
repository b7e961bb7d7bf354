// The console's start: new Main().start(parametres), called by the page's
// onload with {modeOptimise, profilConnexion, consultationSeule,
// loginSuperviseur} (all optional); the first two may also be given as two
// arguments.
function Main() {}

Main.prototype.lireParametres = function (aPremier, aSecond) {
  if (aPremier !== null && typeof aPremier === "object") {
    return {modeOptimise: aPremier.modeOptimise === true,
      profilConnexion: typeof aPremier.profilConnexion === "string" ? aPremier.profilConnexion : "",
      consultationSeule: typeof aPremier.consultationSeule === "string" ? aPremier.consultationSeule : "",
      loginSuperviseur: typeof aPremier.loginSuperviseur === "string" ? aPremier.loginSuperviseur : ""};
  }
  return {modeOptimise: aPremier === true, profilConnexion: typeof aSecond === "string" ? aSecond : ""};
};

Main.prototype.fermerMessageChargement = function () {
  if (typeof GMessageInformatifChargement === "undefined" || !GMessageInformatifChargement) {
    return;
  }
  var LNoms = ["Fermer", "fermer", "Masquer", "masquer"];
  for (var i = 0; i < LNoms.length; i++) {
    if (typeof GMessageInformatifChargement[LNoms[i]] === "function") {
      GMessageInformatifChargement[LNoms[i]]();
      return;
    }
  }
};

Main.prototype.start = function (aModeOptimise, aProfilConnexion) {
  GApplication = new ObjetApplicationConsoles(this.lireParametres(aModeOptimise, aProfilConnexion));
  this.fermerMessageChargement();
  var LManques = ObjetSupport.manques();
  if (LManques.length > 0) {
    GHtml.setTexte(GApplication.idConteneur, GTraductions.getTexte("requete.erreur") + " (" + LManques.join(", ") + ")");
    return;
  }
  ThemesCouleurs.appliquer(EGenreTheme.Bleu);
  new Page().construire(GApplication.idConteneur);
};
