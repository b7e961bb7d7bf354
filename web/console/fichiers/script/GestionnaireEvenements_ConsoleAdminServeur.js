// stub
var GestionnaireEvenements_ConsoleAdminServeur = {};
