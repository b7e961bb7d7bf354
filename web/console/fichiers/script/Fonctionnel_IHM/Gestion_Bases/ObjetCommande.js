// stub
var ObjetCommande = {};
