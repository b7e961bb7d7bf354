// stub
var InterfaceAffichageDetailBase = {};
