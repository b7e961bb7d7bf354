// stub
var InterfaceAffichagePageGestionBases = {};
