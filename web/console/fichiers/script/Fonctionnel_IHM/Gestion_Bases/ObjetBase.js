// stub
var ObjetBase = {};
