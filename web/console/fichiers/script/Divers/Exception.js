// stub
var Exception = {};
