// stub
var WS_Port = {};
