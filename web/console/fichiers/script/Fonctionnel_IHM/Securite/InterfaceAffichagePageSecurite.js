// stub
var InterfaceAffichagePageSecurite = {};
