// stub
var InterfaceAffichageCategorieBases = {};
