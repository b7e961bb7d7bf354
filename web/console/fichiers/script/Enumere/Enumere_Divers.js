// Miscellaneous values of the page objects.
var EGenreDivers = {
  Aucun: 0,
  Tous: 1,
  // Delay between two readings of the server's state, in milliseconds.
  DelaiActualisation: 15000
};
