// Events of the new-base window.
var EGenreEvenementFenetreNouvelleBase = {
  Valider: 1,
  Annuler: 2
};
