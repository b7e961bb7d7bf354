// An operation of a port: its input ("Requete" + name) and output ("Reponse"
// + name, the part "return" when it has a result) messages, its SOAPAction
// and body.
function WS_Operation(aNom, aEntree, aSortie, aAction, aCorps) {
  this.nom = aNom;
  this.entree = aEntree;
  this.sortie = aSortie;
  this.action = aAction;
  this.corps = aCorps;
}

// The type of the result, null for an operation without one.
WS_Operation.prototype.typeResultat = function () {
  var lRetour = this.sortie ? this.sortie.partie("return") : null;
  return lRetour ? lRetour.type : null;
};
