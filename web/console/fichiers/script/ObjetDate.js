// stub
var ObjetDate = {};
