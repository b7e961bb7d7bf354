// The Historique page: the administration journal's "HIST" events
// (GetJournal), newest journal first, with the previous and next journals.
// journaliser writes the console's own actions to it (AjouterEvenement).
function InterfaceAffichagePageHistorique(aNom, aPere, aEvenement) {
  InterfacePageConsoleAdministration.call(this, aNom || "pageHistorique", aPere, aEvenement);
  this.titre = GTraductions.getTexte("pageHistorique.titreBandeau");
  this.indice = 0;
  this.journal = null;
  GEvenementsConsole.abonner(EMessagesEvenementsConsole.JournalModifie, this.actualiser, this);
}
InterfaceAffichagePageHistorique.prototype = Object.create(InterfacePageConsoleAdministration.prototype);
InterfaceAffichagePageHistorique.prototype.constructor = InterfaceAffichagePageHistorique;

// aGenre: a name of EGenreEvenementJournalLogs; aStatut 0 success, 2 failure.
InterfaceAffichagePageHistorique.journaliser = function (aGenre, aDetail, aStatut) {
  var LMessage = GTraductions.getTexte(EGenreEvenementJournalLogs[aGenre] || aGenre) + (aDetail ? " : " + aDetail : "");
  Callback_ConsoleAdministration.appeler("HistoriqueAdministration", "AjouterEvenement", [
    {nom: "ACategorie", valeur: Parametres.CategorieJournal},
    {nom: "AStatut", valeur: aStatut || 0},
    {nom: "AMessage", valeur: LMessage}
  ], function () {
    GEvenementsConsole.declencher(EMessagesEvenementsConsole.JournalModifie);
  }, Callback_ConsoleAdministration.silencieux, true);
};

// The answer of GetJournal: {precedent, suivant, evenements: [{date, statut, message}]}, newest first.
InterfaceAffichagePageHistorique.lireJournal = function (aXml) {
  var r = {precedent: false, suivant: false, evenements: []};
  if (!aXml) {
    return r;
  }
  var LRacine = new DOMParser().parseFromString(String(aXml), "text/xml").documentElement;
  if (!LRacine || LRacine.nodeName !== "ROOT") {
    return r;
  }
  r.precedent = ObjetBase.texteEnfant(LRacine, "JOURNALPRECEDENT") === "true";
  r.suivant = ObjetBase.texteEnfant(LRacine, "JOURNALSUIVANT") === "true";
  var LEvenements = LRacine.getElementsByTagName("EVENT");
  for (var i = 0; i < LEvenements.length; i++) {
    r.evenements.push({
      date: ObjetBase.texteEnfant(LEvenements[i], "DATE"),
      statut: parseInt(ObjetBase.texteEnfant(LEvenements[i], "STATUT"), 10) || 0,
      message: ObjetBase.texteEnfant(LEvenements[i], "MESSAGE")
    });
  }
  r.evenements.reverse();
  return r;
};

InterfaceAffichagePageHistorique.prototype.composeContenu = function () {
  if (!this.journal) {
    return "";
  }
  var LLignes = [];
  for (var i = 0; i < this.journal.evenements.length; i++) {
    var LEvenement = this.journal.evenements[i];
    LLignes.push([
      GDate.formaterTexte(LEvenement.date, true),
      {html: GComposeHtml.balise("span", {"class": LEvenement.statut === 2 ? "Texte_Erreur" : ""},
        (LEvenement.statut === 0 ? GImage.html("CocheVerte.png", GTraductions.getTexte("pageHistorique.succes")) :
          GImage.html("CocheCroixRouge.png", "")) + " " + GChaine.toHtml(LEvenement.message))}
    ]);
  }
  var LTableau = new ObjetTableau(this.getId("tableau"), this, null);
  LTableau.setColonnes([
    {titre: GTraductions.getTexte("pageHistorique.date"), largeur: 130},
    {titre: GTraductions.getTexte("pageHistorique.evenement")}
  ]);
  LTableau.setDonnees(LLignes, GTraductions.getTexte("pageHistorique.aucunEvenement"));
  return GComposeHtml.balise("div", {"class": "Historique_Navigation EspaceBas"},
    ObjetBouton.html("Precedent", GTraductions.getTexte("pageHistorique.precedent"), {actif: this.journal.precedent}) + " " +
    ObjetBouton.html("Suivant", GTraductions.getTexte("pageHistorique.suivant"), {actif: this.journal.suivant})) +
    LTableau.composeHtml();
};

InterfaceAffichagePageHistorique.prototype.apresAffichage = function () {
  this.lierCommandes();
};

InterfaceAffichagePageHistorique.prototype.surCommande = function (aCommande) {
  if (aCommande === "Precedent" && this.indice > 0) {
    this.indice--;
  } else if (aCommande === "Suivant") {
    this.indice++;
  } else {
    return;
  }
  this.actualiser();
};

InterfaceAffichagePageHistorique.prototype.actualiser = function () {
  this.appeler("HistoriqueAdministration", "GetJournal", [
    {nom: "ACategories", valeur: [Parametres.CategorieJournal]},
    {nom: "AIndex", valeur: this.indice}
  ], function (aXml) {
    this.journal = InterfaceAffichagePageHistorique.lireJournal(aXml);
    this.afficher();
  });
};
