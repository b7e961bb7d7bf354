// stub
var ObjetChaine_Espace = {};
