// stub
var Enumere_Onglet = {};
