// stub
var ObjetFenetre_NouvelleBase = {};
