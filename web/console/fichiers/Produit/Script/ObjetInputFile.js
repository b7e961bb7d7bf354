// stub
var ObjetInputFile = {};
