// stub
var NoeudSOAPRecepteur = {};
