// stub
var Enumere_BoiteMessage = {};
