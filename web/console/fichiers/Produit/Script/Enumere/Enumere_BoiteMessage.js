// The kinds of message windows (also their style class suffix).
var EGenreBoiteMessage = {
  Information: "Information",
  Confirmation: "Confirmation",
  Erreur: "Erreur"
};
