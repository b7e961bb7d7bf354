// stub
var _ObjetChaine = {};
