// stub
var ObjetListeElements = {};
