// A step of a SOAP call: each node does its part of the call and hands the
// call on to the next one (emitter, receiver, terminal). The call is an
// object {appel: AppelMethodeDistante, surSucces, surErreur, ...}; a
// failure goes straight to the terminal's error path.
function NoeudSOAP(aSuivant) {
  this.suivant = aSuivant || null;
}

NoeudSOAP.prototype.traiter = function (aCommunication) {
  this.passer(aCommunication);
};

NoeudSOAP.prototype.passer = function (aCommunication) {
  if (this.suivant) {
    this.suivant.traiter(aCommunication);
  }
};

// The failure handed to the last node of the chain.
NoeudSOAP.prototype.echouer = function (aCommunication, aErreur) {
  var lNoeud = this;
  while (lNoeud.suivant) {
    lNoeud = lNoeud.suivant;
  }
  lNoeud.terminerEnErreur(aCommunication, aErreur);
};

NoeudSOAP.prototype.terminerEnErreur = function (aCommunication, aErreur) {
  throw aErreur;
};
