// stub
var XMLSchema_Serialisateur = {};
