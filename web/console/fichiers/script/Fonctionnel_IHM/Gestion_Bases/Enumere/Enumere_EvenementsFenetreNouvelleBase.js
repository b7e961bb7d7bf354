// stub
var Enumere_EvenementsFenetreNouvelleBase = {};
