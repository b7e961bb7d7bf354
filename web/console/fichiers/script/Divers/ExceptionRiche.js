// stub
var ExceptionRiche = {};
