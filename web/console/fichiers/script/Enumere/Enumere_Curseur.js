// Cursor classes of the style sheets.
var EGenreCurseur = {
  Defaut: "Curseur_Defaut",
  Main: "AvecMain",
  Attente: "Curseur_Attente",
  Interdit: "Curseur_Interdit"
};
