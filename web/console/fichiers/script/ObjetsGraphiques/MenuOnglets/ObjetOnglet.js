// stub
var ObjetOnglet = {};
