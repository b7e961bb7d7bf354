// stub
var CarteIdentiteBase = {};
