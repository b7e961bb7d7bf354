// stub
var InterfaceAffichagePageHistorique = {};
