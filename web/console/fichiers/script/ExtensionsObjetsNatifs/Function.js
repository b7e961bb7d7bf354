// stub
var Function = {};
