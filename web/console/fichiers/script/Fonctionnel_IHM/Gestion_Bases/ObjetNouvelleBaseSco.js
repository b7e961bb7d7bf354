// stub
var ObjetNouvelleBaseSco = {};
