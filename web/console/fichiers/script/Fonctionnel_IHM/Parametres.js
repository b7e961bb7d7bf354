// stub
var Parametres = {};
