// The console's six tabs, in the order of the translations' "onglets.onglets".
var EGenreOnglet = {
  Demarrage: 0,
  Sauvegardes: 1,
  SuiviConnexions: 2,
  AutresBases: 3,
  Historique: 4,
  Securite: 5
};
