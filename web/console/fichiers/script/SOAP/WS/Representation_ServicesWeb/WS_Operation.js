// stub
var WS_Operation = {};
