// The detail of the current base: its identity card as the console shows it.
function ObjetBaseCouranteDetail(aNom, aPere, aEvenement) {
  ObjetInterface.call(this, aNom || "baseCouranteDetail", aPere, aEvenement);
  this.carte = null;
  this.cheminCarte = "";
  GEvenementsConsole.abonner(EMessagesEvenementsConsole.InfosBaseChargee, this.actualiser, this);
}
ObjetBaseCouranteDetail.prototype = Object.create(ObjetInterface.prototype);
ObjetBaseCouranteDetail.prototype.constructor = ObjetBaseCouranteDetail;

// The rows of the detail: translation key and card element.
ObjetBaseCouranteDetail.Lignes = [
  ["zoneBaseCouranteDetail.professeurs", "NBPROFS"],
  ["zoneBaseCouranteDetail.matieres", "NBMATIERES"],
  ["zoneBaseCouranteDetail.classes", "NBCLASSES"],
  ["zoneBaseCouranteDetail.groupes", "NBGROUPES"],
  ["zoneBaseCouranteDetail.eleves", "NBELEVES"],
  ["zoneBaseCouranteDetail.parents", "NBRESPONSABLES"],
  ["zoneBaseCouranteDetail.salles", "NBSALLES"],
  ["zoneBaseCouranteDetail.sites", "NBSITES"],
  ["zoneBaseCouranteDetail.cours", "NBCOURS"],
  ["zoneBaseCouranteDetail.devoirs", "NBDEVOIRS"],
  ["zoneBaseCouranteDetail.notes", "NBNOTES"],
  ["zoneBaseCouranteDetail.appreciations", "NBAPPREC"],
  ["zoneBaseCouranteDetail.absences", "NBABSENCESELEVES"],
  ["zoneBaseCouranteDetail.retards", "NBRETARD"],
  ["zoneBaseCouranteDetail.suivis", "NBSUIVI"],
  ["zoneBaseCouranteDetail.sanctions", "NBSANCTION"],
  ["zoneBaseCouranteDetail.punitions", "NBPUNITION"],
  ["zoneBaseCouranteDetail.cdt", "NBCAHIERTEXTE"],
  ["zoneBaseCouranteDetail.docsJoints", "NBDOCJOINT"],
  ["zoneBaseCouranteDetail.anciensEleves", "NBANCIENELEVE"]
];

ObjetBaseCouranteDetail.composeCarte = function (aNomBase, aCarte) {
  if (!aCarte || !aCarte.estLue) {
    return GComposeHtml.texte("p", {"class": "Texte_Discret"},
      GTraductions.getTexte("zoneBaseCouranteDetail.detailBaseImpossible"));
  }
  var LLignes = [];
  for (var i = 0; i < ObjetBaseCouranteDetail.Lignes.length; i++) {
    var LLigne = ObjetBaseCouranteDetail.Lignes[i];
    LLignes.push([String(aCarte.getNombre(LLigne[1])), GTraductions.getTexte(LLigne[0])]);
  }
  var LTableau = new ObjetTableau(null, null, null);
  LTableau.setColonnes([{titre: "", largeur: 70}, {titre: ""}]);
  LTableau.setDonnees(LLignes);
  var LConstruite = aCarte.formaterDate(aCarte.dateConstruction);
  var LEcrite = aCarte.formaterDate(aCarte.dateEcriture);
  return GComposeHtml.texte("h3", null, GTraductions.getTexte("zoneBaseCouranteDetail.detailDe") + aNomBase) +
    (LConstruite ? GComposeHtml.texte("p", null, GTraductions.getTexte("zoneBaseCouranteDetail.construiteLe") +
      LConstruite) : "") +
    (LEcrite ? GComposeHtml.texte("p", null, GTraductions.getTexte("zoneBaseCouranteDetail.derniereSaisieLe") + " " +
      LEcrite) : "") +
    LTableau.composeHtml();
};

ObjetBaseCouranteDetail.prototype.composeHtml = function () {
  var LInfos = GInterfaceConsole ? GInterfaceConsole.entete.getInfos() : null;
  if (!LInfos || !LInfos.baseChargee) {
    return GComposeHtml.texte("p", {"class": "Texte_Discret"},
      GTraductions.getTexte("zoneBaseCouranteDetail.aucuneBaseChargee"));
  }
  return this.carte ? ObjetBaseCouranteDetail.composeCarte(LInfos.getNomAffiche(), this.carte) : "";
};

ObjetBaseCouranteDetail.prototype.actualiser = function () {
  var LInfos = GInterfaceConsole ? GInterfaceConsole.entete.getInfos() : null;
  if (!LInfos || !LInfos.baseChargee) {
    this.carte = null;
    this.afficher();
    return;
  }
  var LObjet = this;
  this.cheminCarte = LInfos.nomBase;
  CarteIdentiteBase.demander(LInfos.nomBase, function (aCarte) {
    if (LObjet.cheminCarte === LInfos.nomBase) {
      LObjet.carte = aCarte;
      LObjet.afficher();
    }
  });
};

ObjetBaseCouranteDetail.prototype.detruire = function () {
  GEvenementsConsole.desabonner(this);
};
