// stub
var ObjetFenetre = {};
