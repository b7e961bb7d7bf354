// stub
var WS_Serialisateur = {};
