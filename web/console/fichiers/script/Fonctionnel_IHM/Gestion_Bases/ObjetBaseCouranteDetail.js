// stub
var ObjetBaseCouranteDetail = {};
