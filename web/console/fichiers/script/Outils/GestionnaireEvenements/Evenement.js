// stub
var Evenement = {};
