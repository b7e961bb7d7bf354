// stub
var ParametresAffichage = {};
