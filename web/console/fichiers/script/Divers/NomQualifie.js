// stub
var NomQualifie = {};
