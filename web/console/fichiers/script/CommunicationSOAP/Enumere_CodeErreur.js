// stub
var Enumere_CodeErreur = {};
