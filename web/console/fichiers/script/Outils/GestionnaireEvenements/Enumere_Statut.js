// How serious an event is.
var Enumere_Statut = {
  Information: 0,
  Avertissement: 1,
  Erreur: 2
};
