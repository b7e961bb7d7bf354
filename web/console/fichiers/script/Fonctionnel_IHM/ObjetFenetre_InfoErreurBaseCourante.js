// stub
var ObjetFenetre_InfoErreurBaseCourante = {};
