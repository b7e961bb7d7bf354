// stub
var ObjetImage = {};
