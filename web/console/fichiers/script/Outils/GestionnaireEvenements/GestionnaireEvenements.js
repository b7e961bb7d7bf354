// stub
var GestionnaireEvenements = {};
