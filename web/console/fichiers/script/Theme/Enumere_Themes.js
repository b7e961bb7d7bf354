// The colour themes of the consoles.
var EGenreTheme = {
  Bleu: 0,
  Gris: 1
};
