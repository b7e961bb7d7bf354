// stub
var String = {};
