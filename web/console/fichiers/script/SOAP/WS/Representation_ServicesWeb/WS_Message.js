// A message of an operation: its name and its parts ({nom, type}) in order.
function WS_Message(aNom, aParties) {
  this.nom = aNom;
  this.parties = aParties || [];
}

WS_Message.prototype.partie = function (aNom) {
  return MethodesTableau.trouver(this.parties, function (aPartie) {
    return aPartie.nom === aNom;
  }) || null;
};
