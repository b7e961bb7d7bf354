// stub
var WS_Administration_Serveur = {};
