// Kinds of input of ObjetSaisie.
var EGenreSaisie = {
  Texte: "text",
  MotDePasse: "password",
  Nombre: "number"
};
