// stub
var ObjetApplicationConsoles = {};
