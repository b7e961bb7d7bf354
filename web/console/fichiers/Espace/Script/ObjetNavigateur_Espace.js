// stub
var ObjetNavigateur_Espace = {};
