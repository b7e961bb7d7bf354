// The colour roles a theme sets (the fields of _ObjetCouleur).
var EGenreCouleurDeTheme = {
  Fond: "fond",
  Texte: "texte",
  Bordure: "bordure",
  Entete: "entete",
  TexteEntete: "texteEntete",
  OngletActif: "ongletActif",
  OngletInactif: "ongletInactif"
};
