// stub
var _ObjetPosition = {};
