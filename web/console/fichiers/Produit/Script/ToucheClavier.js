// Key codes the windows answer.
var ToucheClavier = {
  Tab: 9,
  Entree: 13,
  Echap: 27,
  Espace: 32,
  FlecheGauche: 37,
  FlecheHaut: 38,
  FlecheDroite: 39,
  FlecheBas: 40
};
