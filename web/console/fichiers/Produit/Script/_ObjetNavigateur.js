// stub
var _ObjetNavigateur = {};
