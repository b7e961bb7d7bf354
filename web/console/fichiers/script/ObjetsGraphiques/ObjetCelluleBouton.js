// stub
var ObjetCelluleBouton = {};
