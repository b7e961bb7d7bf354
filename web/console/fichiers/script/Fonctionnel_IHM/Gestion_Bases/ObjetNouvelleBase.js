// stub
var ObjetNouvelleBase = {};
