// stub
var ConstantesApplication = {};
