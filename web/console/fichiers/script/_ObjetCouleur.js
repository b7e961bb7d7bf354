// The colours of the pages, by role; the theme (ThemesCouleurs) may replace them.
function _ObjetCouleur() {
  this.fond = "#ffffff";
  this.texte = "#1f2a36";
  this.bordure = "#9aa8b8";
  this.entete = "#2d4b6e";
  this.texteEntete = "#ffffff";
  this.ongletActif = "#ffffff";
  this.ongletInactif = "#d8e1eb";
  this.alerte = "#b3261e";
  this.succes = "#2e7d32";
}

_ObjetCouleur.prototype.appliquerTheme = function (aTheme) {
  if (!aTheme) {
    return;
  }
  for (var LRole in aTheme) {
    if (Object.prototype.hasOwnProperty.call(aTheme, LRole) && Object.prototype.hasOwnProperty.call(this, LRole)) {
      this[LRole] = aTheme[LRole];
    }
  }
};
