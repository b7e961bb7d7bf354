// What an event is about.
var Enumere_CategorieEvenement = {
  Communication: 0,
  Interface: 1,
  Erreur: 2
};
