// The colours of each theme, by role.
var ThemesCouleurs = {};
ThemesCouleurs[EGenreTheme.Bleu] = {
  entete: "#2d4b6e",
  ongletInactif: "#d8e1eb"
};
ThemesCouleurs[EGenreTheme.Gris] = {
  entete: "#4a4f55",
  ongletInactif: "#e2e2e2"
};

// Sets the theme's colours on GCouleur and on the page's root element.
ThemesCouleurs.appliquer = function (aTheme) {
  var LTheme = ThemesCouleurs[aTheme] || ThemesCouleurs[EGenreTheme.Bleu];
  GCouleur.appliquerTheme(LTheme);
  if (typeof document !== "undefined" && document.documentElement) {
    document.documentElement.style.setProperty("--couleur-entete", GCouleur.entete);
    document.documentElement.style.setProperty("--couleur-onglet-inactif", GCouleur.ongletInactif);
  }
};
