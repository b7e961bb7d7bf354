// stub
var Callback = {};
