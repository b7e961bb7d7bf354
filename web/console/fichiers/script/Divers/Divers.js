// stub
var Divers = {};
