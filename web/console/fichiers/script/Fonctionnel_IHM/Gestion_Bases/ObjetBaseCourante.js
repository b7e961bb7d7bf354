// stub
var ObjetBaseCourante = {};
