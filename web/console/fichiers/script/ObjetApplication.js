// stub
var ObjetApplication = {};
