// stub
var ObjetInfoBaseChargee = {};
