// stub
var Enumere_EvenementsGestionBases = {};
