// stub
var Communication = {};
