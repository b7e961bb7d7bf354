// stub
var ObjetTableau = {};
