// stub
var WS_Description = {};
