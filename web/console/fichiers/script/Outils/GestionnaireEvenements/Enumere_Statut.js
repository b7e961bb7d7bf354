// stub
var Enumere_Statut = {};
