// The super-user's password window: the password twice, from 8 to 32
// characters; the callback receives Valider and the password.
function ObjetFenetre_SaisieMdpSPR(aNom, aPere, aEvenement) {
  ObjetFenetre.call(this, aNom || "fenetreMdpSPR", aPere, aEvenement, {
    titre: GTraductions.getTexte("zoneBase.titreFenetreSaisieMdpSPR"),
    largeur: 460,
    boutons: [
      {libelle: GTraductions.getTexte("zoneBase.creer"), action: EGenreAction.Valider},
      {libelle: GTraductions.getTexte("zoneBase.annuler"), action: EGenreAction.Annuler}
    ]
  });
  this.motDePasse = "";
}
ObjetFenetre_SaisieMdpSPR.prototype = Object.create(ObjetFenetre.prototype);
ObjetFenetre_SaisieMdpSPR.prototype.constructor = ObjetFenetre_SaisieMdpSPR;

// The translation key of what is wrong with the input, "" when it is right.
ObjetFenetre_SaisieMdpSPR.verifier = function (aMotDePasse, aConfirmation) {
  var LLongueur = String(aMotDePasse || "").length;
  if (LLongueur < Parametres.LongueurMinMotDePasseSPR || LLongueur > Parametres.LongueurMaxMotDePasseSPR) {
    return "fenetreSaisieMdpSPR.messageSaisieIncorrecte";
  }
  if (aMotDePasse !== aConfirmation) {
    return "fenetreSaisieMdpSPR.messageMdpDifferents";
  }
  return "";
};

// The inputs sit in a form of their own, never submitted.
ObjetFenetre_SaisieMdpSPR.prototype.composeContenu = function () {
  return GComposeHtml.balise("form", {id: this.getId("form"), autocomplete: "off"},
    GComposeHtml.texte("p", {"class": "EspaceBas"}, GTraductions.getTexte("fenetreSaisieMdpSPR.labelExplicatif")) +
    new ObjetSaisie(this.getId("mdp"), this, null, {
      libelle: GTraductions.getTexte("fenetreSaisieMdpSPR.labelInputSaisieMdp"),
      genre: EGenreSaisie.MotDePasse
    }).composeHtml() +
    new ObjetSaisie(this.getId("confirmation"), this, null, {
      libelle: GTraductions.getTexte("fenetreSaisieMdpSPR.labelInputConfirmationMdp"),
      genre: EGenreSaisie.MotDePasse
    }).composeHtml());
};

ObjetFenetre_SaisieMdpSPR.prototype.surValidation = function () {
  var LMotDePasse = GHtml.getValeur(this.getId("mdp_input"));
  var LCle = ObjetFenetre_SaisieMdpSPR.verifier(LMotDePasse, GHtml.getValeur(this.getId("confirmation_input")));
  if (LCle) {
    this.afficherMessage(GTraductions.getTexte(LCle));
    return false;
  }
  this.motDePasse = LMotDePasse;
  return true;
};

ObjetFenetre_SaisieMdpSPR.prototype.apresAffichage = function () {
  GNavigateur.surEvenement(this.getId("form"), "submit", function (aEvent) {
    aEvent.preventDefault();
  }, this);
  GNavigateur.surEvenement(this.getId("confirmation_input"), EEvent.keyup, function (aEvent) {
    if (GNavigateur.estToucheEntree(aEvent)) {
      this.surAction(EGenreAction.Valider);
    }
  }, this);
};
