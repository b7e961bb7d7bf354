// The bases of one or more folder categories under a title ("#1" the count):
// the most recent first, all of them or only the most recent one.
function InterfaceAffichageCategorieBases(aNom, aTitre, aCategories) {
  this.Nom = aNom;
  this.titre = aTitre;
  this.categories = aCategories;
  this.deploye = true;
}

// aBasesParCategorie: GestionRepertoiresBases.lireDocument; aBases: the
// page's list, to which the shown bases are appended (their index is the
// commands' data-indice).
InterfaceAffichageCategorieBases.prototype.composeHtml = function (aBasesParCategorie, aBases, aInfos) {
  var LBases = [];
  var LNombres = [];
  for (var i = 0; i < this.categories.length; i++) {
    var LCategorie = aBasesParCategorie[this.categories[i]] || [];
    LNombres.push(String(LCategorie.length));
    LBases = LBases.concat(LCategorie);
  }
  LBases = ObjetTri.trier(LBases, "dateTri", EGenreDirection.Decroissant);
  var LAffichees = this.deploye ? LBases : LBases.slice(0, 1);
  var LLignes = [];
  for (var b = 0; b < LAffichees.length; b++) {
    aBases.push(LAffichees[b]);
    LLignes.push(InterfaceBase.composeLigne(LAffichees[b], aBases.length - 1, aInfos));
  }
  var LTableau = new ObjetTableau(this.Nom + "_tableau", null, null);
  LTableau.setColonnes(InterfaceBase.colonnes());
  LTableau.setDonnees(LLignes, GTraductions.getTexte("pageSuiviConnexions.informationNonDisponible"));
  var LDeployer = LBases.length > 1 ? GComposeHtml.balise("button", {
    type: "button",
    "class": "ObjetLien",
    "data-commande": EGenreEvenementGestionBases.Deployer,
    "data-indice": this.Nom,
    title: GTraductions.getTexte(this.deploye ? "pageAffichageCategorieBases.titleFermerDeployer" :
      "pageAffichageCategorieBases.titleOuvrirDeployer")
  }, GImage.html("Deploiement.png", "") + GChaine.toHtml(GTraductions.getTexte(this.deploye ?
    "pageAffichageCategorieBases.titleFermerDeployer" : "pageAffichageCategorieBases.titleOuvrirDeployer"))) : "";
  return GComposeHtml.balise("div", {id: this.Nom, "class": "CategorieBases EspaceBas"},
    GComposeHtml.balise("h3", {"class": "CategorieBases_Titre"},
      GChaine.toHtml(GChaine.format(this.titre, LNombres)) + " " + LDeployer) + LTableau.composeHtml());
};
