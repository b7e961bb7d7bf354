// One tab: its name and hint, shown as texts.
function ObjetOnglet(aIndice, aLibelle, aHint, aParametresAffichage) {
  this.indice = aIndice;
  this.libelle = aLibelle || "";
  this.hint = aHint || "";
  this.parametres = aParametresAffichage || new ParametresAffichageOnglet();
}

ObjetOnglet.prototype.composeHtml = function (aIdMenu, aActif) {
  return GComposeHtml.texte("li", GWai.ajouter({
    id: aIdMenu + "_" + this.indice,
    "class": "ObjetOnglet " + (aActif ? this.parametres.classeActif : this.parametres.classeInactif),
    title: this.hint,
    tabindex: "0",
    "aria-selected": aActif ? "true" : "false",
    "data-onglet": String(this.indice)
  }, GWai.role("tab")), this.libelle);
};
