// stub
var ParametresAffichageOnglet = {};
