// stub
var ParametresAffichageMenuOnglets = {};
