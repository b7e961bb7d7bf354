// stub
var ObjetMessage = {};
