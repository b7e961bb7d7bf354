// stub
var Enumere_Divers = {};
