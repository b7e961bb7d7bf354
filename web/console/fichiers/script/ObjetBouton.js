// stub
var ObjetBouton = {};
