// Reads the answer: the result decoded after the operation's description,
// or the fault raised as an ErreurSOAP.
function NoeudSOAPRecepteur(aSuivant) {
  NoeudSOAP.call(this, aSuivant);
}

MethodesObjet.heriter(NoeudSOAPRecepteur, NoeudSOAP);

NoeudSOAPRecepteur.prototype.traiter = function (aCommunication) {
  try {
    aCommunication.resultat = aCommunication.appel.lireReponse(aCommunication.reponse);
  } catch (e) {
    this.echouer(aCommunication, e);
    return;
  }
  this.passer(aCommunication);
};
