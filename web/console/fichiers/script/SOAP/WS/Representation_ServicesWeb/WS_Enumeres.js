// stub
var WS_Enumeres = {};
