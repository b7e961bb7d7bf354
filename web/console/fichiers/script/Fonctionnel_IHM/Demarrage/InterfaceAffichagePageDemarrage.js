// stub
var InterfaceAffichagePageDemarrage = {};
