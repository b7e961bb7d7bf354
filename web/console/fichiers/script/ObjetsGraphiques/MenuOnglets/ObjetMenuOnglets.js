// stub
var ObjetMenuOnglets = {};
