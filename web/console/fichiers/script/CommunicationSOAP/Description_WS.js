// stub
var Description_WS = {};
