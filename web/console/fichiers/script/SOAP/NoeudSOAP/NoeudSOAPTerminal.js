// stub
var NoeudSOAPTerminal = {};
