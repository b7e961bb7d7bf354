// The tabs menu: names and hints given in order; a click or the Enter key
// selects a tab and calls the callback with EGenreEvenementMenuOnglets.Selection
// and the tab's index.
function ObjetMenuOnglets(aNom, aPere, aEvenement, aParametresAffichage) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  this.parametres = aParametresAffichage || new ParametresAffichageMenuOnglets();
  this.onglets = [];
  this.selection = 0;
}
ObjetMenuOnglets.prototype = Object.create(ObjetInterface.prototype);
ObjetMenuOnglets.prototype.constructor = ObjetMenuOnglets;

var EGenreEvenementMenuOnglets = {Selection: 1};

// aLibelles and aHints: arrays of texts (a single text is one tab).
ObjetMenuOnglets.prototype.setOnglets = function (aLibelles, aHints) {
  var LLibelles = Array.isArray(aLibelles) ? aLibelles : (aLibelles ? [aLibelles] : []);
  var LHints = Array.isArray(aHints) ? aHints : (aHints ? [aHints] : []);
  this.onglets = [];
  for (var i = 0; i < LLibelles.length; i++) {
    this.onglets.push(new ObjetOnglet(i, LLibelles[i], LHints[i], this.parametres.onglet));
  }
};

ObjetMenuOnglets.prototype.composeHtml = function () {
  var r = "";
  for (var i = 0; i < this.onglets.length; i++) {
    r += this.onglets[i].composeHtml(this.getId(), i === this.selection);
  }
  return GComposeHtml.balise("ul", GWai.ajouter({id: this.getId(), "class": this.parametres.classe},
    GWai.role("tablist")), r);
};

ObjetMenuOnglets.prototype.apresAffichage = function () {
  GNavigateur.surEvenementAttribut(this.getId(), "data-onglet", EEvent.click, this.surOnglet, this);
  GNavigateur.surEvenementAttribut(this.getId(), "data-onglet", EEvent.keyup, function (aIndice, aEvent) {
    if (GNavigateur.estToucheEntree(aEvent)) {
      this.surOnglet(aIndice);
    }
  }, this);
};

ObjetMenuOnglets.prototype.surOnglet = function (aIndice) {
  this.selectionner(parseInt(aIndice, 10), true);
};

ObjetMenuOnglets.prototype.selectionner = function (aIndice, aAvecCallback) {
  if (isNaN(aIndice) || aIndice < 0 || aIndice >= this.onglets.length) {
    return;
  }
  this.selection = aIndice;
  this.afficher();
  if (aAvecCallback) {
    this.callback(EGenreEvenementMenuOnglets.Selection, aIndice);
  }
};
