// The window shown when a base fails to load: the failure and three
// choices (the last backup, the last archive, another base); the callback
// receives the choice (EGenreChoixErreurBaseCourante).
var EGenreChoixErreurBaseCourante = {
  Aucun: 0,
  Sauvegarde: 11,
  Archive: 12,
  Autre: 13
};

function ObjetFenetre_InfoErreurBaseCourante(aNom, aPere, aEvenement, aParametres) {
  ObjetFenetre.call(this, aNom || "fenetreErreurBase", aPere, aEvenement, {
    titre: GTraductions.getTexte("fenetreInfoErreurBaseCourante.labelExplicatif"),
    largeur: 480
  });
  this.message = aParametres && aParametres.message ? aParametres.message : "";
}
ObjetFenetre_InfoErreurBaseCourante.prototype = Object.create(ObjetFenetre.prototype);
ObjetFenetre_InfoErreurBaseCourante.prototype.constructor = ObjetFenetre_InfoErreurBaseCourante;

ObjetFenetre_InfoErreurBaseCourante.prototype.composeContenu = function () {
  var LChoix = [
    [EGenreChoixErreurBaseCourante.Sauvegarde, "fenetreInfoErreurBaseCourante.labelChoix1"],
    [EGenreChoixErreurBaseCourante.Archive, "fenetreInfoErreurBaseCourante.labelChoix2"],
    [EGenreChoixErreurBaseCourante.Autre, "fenetreInfoErreurBaseCourante.labelChoix3"]
  ];
  var LListe = "";
  for (var i = 0; i < LChoix.length; i++) {
    LListe += GComposeHtml.balise("li", null, GComposeHtml.texte("button", {
      type: "button",
      "class": "ObjetLien",
      "data-action": String(LChoix[i][0])
    }, GTraductions.getTexte(LChoix[i][1])));
  }
  return GComposeHtml.balise("p", {"class": "Texte_Erreur EspaceBas"}, GChaine.traductionVersHtml(this.message)) +
    GComposeHtml.texte("p", null, GTraductions.getTexte("fenetreInfoErreurBaseCourante.labelChoixTitre")) +
    GComposeHtml.balise("ul", {"class": "ListeChoix"}, LListe);
};
