// The base upload of the base zone: the file input, then the stored hosting
// file replaces the current base.
function ObjetUploadBase(aNom, aPere, aEvenement) {
  ObjetInputFile.call(this, aNom || "uploadBase", aPere, aEvenement, {
    libelle: GTraductions.getTexte("zoneBase.chargerBase"),
    extensions: Parametres.ExtensionsBases
  });
  this.Evenement = this.surUpload;
  this.Pere = this;
  this.evenementPere = aEvenement;
  this.objetPere = aPere;
  // The stored path of the last upload, shown until the next one.
  this.dernierChemin = "";
}
ObjetUploadBase.prototype = Object.create(ObjetInputFile.prototype);
ObjetUploadBase.prototype.constructor = ObjetUploadBase;

ObjetUploadBase.prototype.surUpload = function (aGenre, aDonnees) {
  if (aGenre === EGenreEvenementFenetreUpload.Echec) {
    GMessage.erreur(GTraductions.getTexte("pageHistorique.upload"), aDonnees.message);
  } else {
    InterfaceAffichagePageHistorique.journaliser("upload", aDonnees.nom, 0);
    this.dernierChemin = aDonnees.chemin;
    GHtml.setTexte(this.getId("chemin"), aDonnees.chemin);
    // The server stores hosting files only: the base one holds replaces the
    // current base (extracted by the server, as from the Autres bases page).
    RemplacementBaseCourante.confirmer(new ObjetBase(aDonnees.chemin, EGenreRepertoireDeBase.Telechargement),
      GInterfaceConsole.entete.getInfos(), function () {
        GMessage.information(GTraductions.getTexte("pageHistorique.upload"),
          GTraductions.getTexte("upload.succesTransfert") + "\n" + aDonnees.chemin);
      });
  }
  if (typeof this.evenementPere === "function") {
    this.evenementPere.call(this.objetPere, aGenre, aDonnees);
  }
};

ObjetUploadBase.prototype.composeHtml = function () {
  return ObjetInputFile.prototype.composeHtml.call(this) +
    GComposeHtml.texte("span", {id: this.getId("chemin"), "class": "ObjetUploadBase_Chemin"}, this.dernierChemin);
};
