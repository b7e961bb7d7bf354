// The product's page objects, by kind.
var EGenreObjetGraphique = {
  Entete: "entete",
  MenuOnglets: "onglet",
  Page: "page",
  Fenetre: "fenetre"
};
