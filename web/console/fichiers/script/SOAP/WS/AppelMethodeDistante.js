// stub
var AppelMethodeDistante = {};
