// stub
var ObjetCouleurConsoles = {};
