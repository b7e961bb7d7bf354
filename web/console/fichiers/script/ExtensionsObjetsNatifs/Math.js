// stub
var Math = {};
