// The actions of the windows' buttons.
var EGenreAction = {
  Fermer: 0,
  Valider: 1,
  Annuler: 2
};
