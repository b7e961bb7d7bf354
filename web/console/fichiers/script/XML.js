// stub
var XML = {};
