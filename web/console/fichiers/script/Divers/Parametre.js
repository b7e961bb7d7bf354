// stub
var Parametre = {};
