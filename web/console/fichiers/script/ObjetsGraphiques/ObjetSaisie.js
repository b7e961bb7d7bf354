// stub
var ObjetSaisie = {};
