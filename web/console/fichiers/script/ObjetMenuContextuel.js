// stub
var ObjetMenuContextuel = {};
