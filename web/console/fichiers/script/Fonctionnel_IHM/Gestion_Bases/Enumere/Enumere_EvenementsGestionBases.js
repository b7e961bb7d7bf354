// The commands of the base pages (the data-commande of their buttons).
var EGenreEvenementGestionBases = {
  MettreEnService: "MettreEnService",
  ArreterMiseEnService: "ArreterMiseEnService",
  NouvelleBase: "NouvelleBase",
  Renommer: "Renommer",
  PreparerRentree: "PreparerRentree",
  ArreterServeur: "ArreterServeur",
  RemplacerBaseCourante: "RemplacerBaseCourante",
  SupprimerBase: "SupprimerBase",
  DetailBase: "DetailBase",
  Deployer: "Deployer"
};
