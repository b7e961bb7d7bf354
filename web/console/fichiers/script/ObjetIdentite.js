// stub
var ObjetIdentite = {};
