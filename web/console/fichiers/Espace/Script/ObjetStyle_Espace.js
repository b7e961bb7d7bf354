// stub
var ObjetStyle_Espace = {};
