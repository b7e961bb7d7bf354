// stub
var ParametresAffichageDivers = {};
