// stub
var WS_Binding = {};
