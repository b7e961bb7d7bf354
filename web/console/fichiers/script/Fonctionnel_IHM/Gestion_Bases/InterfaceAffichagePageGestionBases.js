// The page of the other bases: bases uploaded from the school and bases
// previously in service; each can replace the current base, be deleted, or
// show its card. The Sauvegardes page reuses it for backups and archives.
function InterfaceAffichagePageGestionBases(aNom, aPere, aEvenement, aCategories) {
  InterfacePageConsoleAdministration.call(this, aNom || "pageGestionBases", aPere, aEvenement);
  this.categories = aCategories || [
    new InterfaceAffichageCategorieBases(this.getId("telechargees"),
      GTraductions.getTexte("pageGestionBases.baseTelechargees"), [EGenreRepertoireDeBase.Telechargement]),
    new InterfaceAffichageCategorieBases(this.getId("anciennes"),
      GTraductions.getTexte("pageGestionBases.anciennesBasesCourantes"), [EGenreRepertoireDeBase.AnciennesBases])
  ];
  this.basesParCategorie = null;
  this.bases = [];
  GEvenementsConsole.abonner(EMessagesEvenementsConsole.BasesModifiees, this.actualiser, this);
  GEvenementsConsole.abonner(EMessagesEvenementsConsole.InfosBaseChargee, this.afficher, this);
}
InterfaceAffichagePageGestionBases.prototype = Object.create(InterfacePageConsoleAdministration.prototype);
InterfaceAffichagePageGestionBases.prototype.constructor = InterfaceAffichagePageGestionBases;
InterfaceAffichagePageGestionBases.prototype.offreModifications = true;

InterfaceAffichagePageGestionBases.prototype.getCodesCategories = function () {
  var r = [];
  for (var i = 0; i < this.categories.length; i++) {
    r = r.concat(this.categories[i].categories);
  }
  return r;
};

InterfaceAffichagePageGestionBases.prototype.composeContenu = function () {
  this.bases = [];
  if (!this.basesParCategorie) {
    return "";
  }
  var LInfos = GInterfaceConsole ? GInterfaceConsole.entete.getInfos() : null;
  var r = "";
  for (var i = 0; i < this.categories.length; i++) {
    r += this.categories[i].composeHtml(this.basesParCategorie, this.bases, LInfos);
  }
  return r;
};

InterfaceAffichagePageGestionBases.prototype.apresAffichage = function () {
  this.lierCommandes();
};

InterfaceAffichagePageGestionBases.prototype.actualiser = function () {
  var LObjet = this;
  GestionRepertoiresBases.lister(this.getCodesCategories(), function (aBases) {
    if (!LObjet.estDetruite) {
      LObjet.basesParCategorie = aBases;
      LObjet.afficher();
    }
  });
};

InterfaceAffichagePageGestionBases.prototype.surCommande = function (aCommande, aIndice) {
  if (aCommande === EGenreEvenementGestionBases.Deployer) {
    for (var i = 0; i < this.categories.length; i++) {
      if (this.categories[i].Nom === aIndice) {
        this.categories[i].deploye = !this.categories[i].deploye;
      }
    }
    this.afficher();
    return;
  }
  var LBase = this.bases[parseInt(aIndice, 10)];
  if (!LBase) {
    return;
  }
  var LInfos = GInterfaceConsole ? GInterfaceConsole.entete.getInfos() : null;
  switch (aCommande) {
    case EGenreEvenementGestionBases.DetailBase:
      InterfaceAffichageDetailBase.afficher(LBase);
      break;
    case EGenreEvenementGestionBases.RemplacerBaseCourante:
      RemplacementBaseCourante.confirmer(LBase, LInfos);
      break;
    case EGenreEvenementGestionBases.SupprimerBase:
      GMessage.confirmation(GTraductions.getTexte("pageGestionBases.commandeSupprimer"),
        GTraductions.getTexte("pageGestionBases.commandeSupprimer") + " : " + LBase.nom + " ?",
        this.supprimer.bind(this, LBase));
      break;
  }
};

InterfaceAffichagePageGestionBases.prototype.supprimer = function (aBase) {
  this.appeler("GestionFichierBase", "SupprimerBase", [{nom: "ACheminRelatifBase", valeur: aBase.chemin}], function () {
    GEvenementsConsole.declencher(EMessagesEvenementsConsole.BasesModifiees);
  });
};
