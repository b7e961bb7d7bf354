// stub
var WS_Message = {};
