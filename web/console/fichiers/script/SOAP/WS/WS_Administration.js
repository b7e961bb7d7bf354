// stub
var WS_Administration = {};
