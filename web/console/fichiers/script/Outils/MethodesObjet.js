// stub
var MethodesObjet = {};
