// stub
var NoeudSOAP = {};
