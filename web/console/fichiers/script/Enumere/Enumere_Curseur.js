// stub
var Enumere_Curseur = {};
