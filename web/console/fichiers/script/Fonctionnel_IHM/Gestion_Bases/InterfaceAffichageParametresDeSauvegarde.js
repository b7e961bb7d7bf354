// The Sauvegardes page: the backup and archive parameters of the current
// base (GetInfos) and its backups and archives.
function InterfaceAffichageParametresDeSauvegarde(aNom, aPere, aEvenement) {
  InterfaceAffichagePageGestionBases.call(this, aNom || "pageSauvegardes", aPere, aEvenement, [
    new InterfaceAffichageCategorieBases("pageSauvegardes_bases",
      GTraductions.getTexte("pageGestionBases.basesArchiveesEtSauvegardees"),
      [EGenreRepertoireDeBase.Sauvegarde, EGenreRepertoireDeBase.Archivage])
  ]);
  this.infos = null;
}
InterfaceAffichageParametresDeSauvegarde.prototype = Object.create(InterfaceAffichagePageGestionBases.prototype);
InterfaceAffichageParametresDeSauvegarde.prototype.constructor = InterfaceAffichageParametresDeSauvegarde;

// The two parameter blocks of a GetInfos answer, as [title, [lines]].
InterfaceAffichageParametresDeSauvegarde.textes = function (aInfos) {
  var LSauvegarde = aInfos && aInfos.Sauvegarde ? aInfos.Sauvegarde : {};
  var LArchivage = aInfos && aInfos.Archivage ? aInfos.Archivage : {};
  var LParJour = parseInt(LSauvegarde.Frequence, 10) || 0;
  var LHeures = LParJour > 0 ? Math.max(1, Math.round(24 / LParJour)) : 0;
  var LFrequence = LHeures === 1 ? GTraductions.getTexte("paramSauvegarde.sauvegardesValeurSingulier") :
    GTraductions.format("paramSauvegarde.sauvegardesValeur", LHeures);
  return [
    [GTraductions.getTexte("paramSauvegarde.sauvegardesTitre"), [
      GTraductions.getTexte("paramSauvegarde.frequence") + " : " + (LParJour > 0 ? LFrequence : "-"),
      GTraductions.format("paramSauvegarde.sauvegardesMessage", LParJour)
    ]],
    [GTraductions.getTexte("paramSauvegarde.archivesTitre"), [
      GTraductions.getTexte("paramSauvegarde.frequence") + " : " +
        GTraductions.format("paramSauvegarde.archivesValeur", parseInt(LArchivage.NbArchives, 10) || 0),
      GTraductions.getTexte("paramSauvegarde.archivesMessage")
    ]]
  ];
};

InterfaceAffichageParametresDeSauvegarde.prototype.composeContenu = function () {
  var r = "";
  if (this.infos) {
    var LBlocs = InterfaceAffichageParametresDeSauvegarde.textes(this.infos);
    for (var i = 0; i < LBlocs.length; i++) {
      var LLignes = "";
      for (var l = 0; l < LBlocs[i][1].length; l++) {
        LLignes += GComposeHtml.texte("p", null, LBlocs[i][1][l]);
      }
      r += GComposeHtml.balise("div", {"class": "ParametresSauvegarde Cadre EspaceBas"},
        GComposeHtml.texte("h3", null, LBlocs[i][0]) + LLignes);
    }
    r += GComposeHtml.texte("p", {"class": "Texte_Discret EspaceBas"}, GTraductions.getTexte("paramSauvegarde.message"));
  }
  return r + InterfaceAffichagePageGestionBases.prototype.composeContenu.call(this);
};

InterfaceAffichageParametresDeSauvegarde.prototype.actualiser = function () {
  var LObjet = this;
  this.appeler("ArchivageSauvegarde", "GetInfos", [], function (aInfos) {
    LObjet.infos = aInfos || {};
    InterfaceAffichagePageGestionBases.prototype.actualiser.call(LObjet);
  }, function () {
    LObjet.infos = {};
    InterfaceAffichagePageGestionBases.prototype.actualiser.call(LObjet);
    return false;
  });
};
