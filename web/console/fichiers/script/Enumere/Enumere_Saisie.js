// stub
var Enumere_Saisie = {};
