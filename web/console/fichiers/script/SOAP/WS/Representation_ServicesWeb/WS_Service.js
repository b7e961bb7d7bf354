// stub
var WS_Service = {};
