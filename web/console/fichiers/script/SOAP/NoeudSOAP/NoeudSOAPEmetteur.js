// stub
var NoeudSOAPEmetteur = {};
