// stub
var _ObjetCouleur = {};
