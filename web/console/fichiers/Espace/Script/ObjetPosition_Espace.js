// stub
var ObjetPosition_Espace = {};
