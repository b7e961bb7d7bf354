// The grid set-up window of a new school base: first day of the week,
// working days, number and length of the sequences, and their division. It
// starts from the server's defaults (GetParametresGrilleHoraire) and gives
// back the record NouvelleBaseSco takes.
function ObjetFenetre_ParamGrilleHoraireSco(aNom, aPere, aEvenement, aGrille) {
  ObjetFenetre.call(this, aNom || "fenetreGrille", aPere, aEvenement, {
    titre: GTraductions.getTexte("fenetreParamGrilleHoraire.parametrage"),
    largeur: 560,
    boutons: [
      {libelle: GTraductions.getTexte("zoneNouvelleBase.creer"), action: EGenreAction.Valider},
      {libelle: GTraductions.getTexte("zoneNouvelleBase.annuler"), action: EGenreAction.Annuler}
    ]
  });
  this.grille = ObjetFenetre_ParamGrilleHoraireSco.normaliser(aGrille);
}
ObjetFenetre_ParamGrilleHoraireSco.prototype = Object.create(ObjetFenetre.prototype);
ObjetFenetre_ParamGrilleHoraireSco.prototype.constructor = ObjetFenetre_ParamGrilleHoraireSco;

ObjetFenetre_ParamGrilleHoraireSco.Decoupages = [
  [1, "fenetreParamGrilleHoraire.aucunDecoupage"],
  [2, "fenetreParamGrilleHoraire.decoupageSequenceEn2"],
  [4, "fenetreParamGrilleHoraire.decoupageSequenceEn4"],
  [6, "fenetreParamGrilleHoraire.decoupageSequenceEn6"]
];

// The week's first day: index from Monday (0) to the value 1 (Sunday) .. 7 (Saturday).
ObjetFenetre_ParamGrilleHoraireSco.versPremierJour = function (aIndice) {
  return ((aIndice + 1) % 7) + 1;
};

ObjetFenetre_ParamGrilleHoraireSco.depuisPremierJour = function (aValeur) {
  return (aValeur + 5) % 7;
};

// A complete grid record from the server's, defaults for what is missing.
ObjetFenetre_ParamGrilleHoraireSco.normaliser = function (aGrille) {
  var LGrille = aGrille || {};
  var LJours = [];
  for (var i = 0; i < 7; i++) {
    var LJour = LGrille.JoursOuvres && LGrille.JoursOuvres[i] !== undefined ? LGrille.JoursOuvres[i] : i < 6;
    LJours.push(LJour === true || LJour === "true");
  }
  var LPremier = parseInt(LGrille.PremierJourSemaine, 10);
  return {
    JoursOuvres: LJours,
    PremierJourSemaine: LPremier >= 1 && LPremier <= 7 ? LPremier : 2,
    NbSequencesParJour: parseInt(LGrille.NbSequencesParJour, 10) || 10,
    NbPlacesParSequence: parseInt(LGrille.NbPlacesParSequence, 10) || 1,
    DureeSequence: parseInt(LGrille.DureeSequence, 10) || 60
  };
};

// The translation key of what is wrong, "" when the grid is right.
ObjetFenetre_ParamGrilleHoraireSco.verifier = function (aGrille) {
  if (!aGrille.JoursOuvres[ObjetFenetre_ParamGrilleHoraireSco.depuisPremierJour(aGrille.PremierJourSemaine)]) {
    return "fenetreParamGrilleHoraire.msgControle1erJour";
  }
  return "";
};

ObjetFenetre_ParamGrilleHoraireSco.prototype.option = function (aValeur, aLibelle, aChoisie) {
  return GComposeHtml.texte("option", {value: String(aValeur), selected: aChoisie}, aLibelle);
};

ObjetFenetre_ParamGrilleHoraireSco.prototype.composeContenu = function () {
  var G = this.grille;
  var LPremier = ObjetFenetre_ParamGrilleHoraireSco.depuisPremierJour(G.PremierJourSemaine);
  var LOptionsJours = "";
  var LCases = "";
  for (var i = 0; i < 7; i++) {
    LOptionsJours += this.option(i, GDate.nomJour(i), i === LPremier);
    LCases += jCvCheckBox.html(this.getId("jour_" + i), GDate.nomJour(i, true), G.JoursOuvres[i]);
  }
  var LHeures = "";
  for (var h = 0; h <= 4; h++) {
    LHeures += this.option(h, String(h), Math.floor(G.DureeSequence / 60) === h);
  }
  var LMinutes = "";
  for (var m = 0; m < 60; m += 5) {
    LMinutes += this.option(m, String(m), G.DureeSequence % 60 === m);
  }
  var LDecoupages = "";
  for (var d = 0; d < ObjetFenetre_ParamGrilleHoraireSco.Decoupages.length; d++) {
    var LDecoupage = ObjetFenetre_ParamGrilleHoraireSco.Decoupages[d];
    LDecoupages += this.option(LDecoupage[0], GTraductions.getTexte(LDecoupage[1]), G.NbPlacesParSequence === LDecoupage[0]);
  }
  var T = function (aCle) {
    return GTraductions.getTexte("fenetreParamGrilleHoraire." + aCle);
  };
  return GComposeHtml.balise("fieldset", {"class": "EspaceBas"}, GComposeHtml.texte("legend", null, T("choisirPremierJour")) +
      GComposeHtml.balise("select", {id: this.getId("premierJour")}, LOptionsJours)) +
    GComposeHtml.balise("fieldset", {"class": "EspaceBas"}, GComposeHtml.texte("legend", null, T("choisirJoursOuvres")) +
      LCases + GComposeHtml.texte("p", {"class": "Texte_Discret"}, T("joursOuvresInfo1"))) +
    GComposeHtml.balise("fieldset", {"class": "EspaceBas"}, GComposeHtml.texte("legend", null, T("modifierSequences")) +
      GComposeHtml.texte("label", {"for": this.getId("nbSequences")}, T("nombreSequence")) + " " +
      GComposeHtml.balise("input", {id: this.getId("nbSequences"), type: "number", min: "1", max: "30",
        value: String(G.NbSequencesParJour)}) + " " +
      GComposeHtml.texte("span", null, T("dureeSequence")) + " " +
      GComposeHtml.balise("select", {id: this.getId("heures"), title: T("heuresH")}, LHeures) + " " + GChaine.toHtml(T("heuresH")) + " " +
      GComposeHtml.balise("select", {id: this.getId("minutes"), title: T("minutesM")}, LMinutes) + " " + GChaine.toHtml(T("minutesM")) +
      GComposeHtml.texte("p", {id: this.getId("total")}, "") +
      GComposeHtml.texte("p", {"class": "Texte_Discret"}, T("sequencesInfo1")) +
      GComposeHtml.texte("p", {"class": "Texte_Discret"}, T("sequencesInfo2"))) +
    GComposeHtml.balise("fieldset", null, GComposeHtml.texte("legend", null, T("modifierPasHoraire")) +
      GComposeHtml.texte("label", {"for": this.getId("decoupage")}, T("dureePasHoraire")) + " " +
      GComposeHtml.balise("select", {id: this.getId("decoupage")}, LDecoupages) +
      GComposeHtml.texte("p", {"class": "Texte_Discret"}, T("pasHoraireInfo1")) +
      GComposeHtml.texte("p", {"class": "Texte_Discret"}, T("pasHoraireInfo2")));
};

// The grid as the inputs give it.
ObjetFenetre_ParamGrilleHoraireSco.prototype.lireSaisie = function () {
  var LJours = [];
  for (var i = 0; i < 7; i++) {
    LJours.push(jCvCheckBox.estCoche(this.getId("jour_" + i)));
  }
  return {
    JoursOuvres: LJours,
    PremierJourSemaine: ObjetFenetre_ParamGrilleHoraireSco.versPremierJour(parseInt(GHtml.getValeur(this.getId("premierJour")), 10) || 0),
    NbSequencesParJour: Math.max(1, parseInt(GHtml.getValeur(this.getId("nbSequences")), 10) || 1),
    NbPlacesParSequence: parseInt(GHtml.getValeur(this.getId("decoupage")), 10) || 1,
    DureeSequence: Math.max(5, (parseInt(GHtml.getValeur(this.getId("heures")), 10) || 0) * 60 +
      (parseInt(GHtml.getValeur(this.getId("minutes")), 10) || 0))
  };
};

ObjetFenetre_ParamGrilleHoraireSco.prototype.afficherTotal = function () {
  var G = this.lireSaisie();
  var LTotal = G.NbSequencesParJour * G.DureeSequence;
  GHtml.setTexte(this.getId("total"), GTraductions.getTexte("fenetreParamGrilleHoraire.dureeTotaleJournee") + " " +
    Math.floor(LTotal / 60) + "h" + GDate.deuxChiffres(LTotal % 60) + " (" +
    GChaine.formatPourcent(GTraductions.getTexte(G.NbSequencesParJour > 1 ? "fenetreParamGrilleHoraire.sequences" :
      "fenetreParamGrilleHoraire.sequence"), [G.NbSequencesParJour]) + ")");
};

ObjetFenetre_ParamGrilleHoraireSco.prototype.apresAffichage = function () {
  var LIds = ["nbSequences", "heures", "minutes"];
  for (var i = 0; i < LIds.length; i++) {
    GNavigateur.surEvenement(this.getId(LIds[i]), EEvent.change, this.afficherTotal, this);
    GNavigateur.surEvenement(this.getId(LIds[i]), EEvent.input, this.afficherTotal, this);
  }
  this.afficherTotal();
};

ObjetFenetre_ParamGrilleHoraireSco.prototype.surValidation = function () {
  var LGrille = this.lireSaisie();
  var LCle = ObjetFenetre_ParamGrilleHoraireSco.verifier(LGrille);
  if (LCle) {
    this.afficherMessage(GTraductions.getTexte(LCle));
    return false;
  }
  this.grille = LGrille;
  return true;
};
