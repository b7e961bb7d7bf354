// stub
var _ObjetStyle = {};
