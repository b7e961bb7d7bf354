// stub
var ObjetInterface = {};
