// stub
var MethodesTableau = {};
