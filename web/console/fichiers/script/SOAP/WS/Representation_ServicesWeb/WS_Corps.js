// stub
var WS_Corps = {};
