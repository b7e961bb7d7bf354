// The base of the wrappers of the administration ports: one method per
// operation, taking the operation's parameters in order, then surSucces and
// surErreur (GWSEtatServeur.GetInfosEtatServeur(surSucces, surErreur)).
// The call goes through WS_Administration.communication (the console's
// GCommunication unless set), found when the method is called.
function WS_Administration(aNomPort, aOperations) {
  this.nomPort = aNomPort;
  this.operations = aOperations || [];
  var i;
  for (i = 0; i < this.operations.length; i++) {
    this[this.operations[i]] = WS_Administration.methode(aNomPort, this.operations[i]);
  }
}

WS_Administration.communication = null;

WS_Administration.obtenirCommunication = function () {
  if (WS_Administration.communication) {
    return WS_Administration.communication;
  }
  if (typeof GCommunication === "object" && GCommunication) {
    return GCommunication;
  }
  throw new Exception(MessagesUnite.texte("descriptionAbsente"));
};

WS_Administration.methode = function (aNomPort, aOperation) {
  return function () {
    var lArguments = Array.prototype.slice.call(arguments);
    var lSurSucces = null;
    var lSurErreur = null;
    // The trailing functions are the handlers; what comes before, the values.
    if (lArguments.length >= 2 && MethodesObjet.estFonction(lArguments[lArguments.length - 2])) {
      lSurErreur = lArguments.pop();
      lSurSucces = lArguments.pop();
    } else if (lArguments.length >= 1 && MethodesObjet.estFonction(lArguments[lArguments.length - 1])) {
      lSurSucces = lArguments.pop();
    }
    var lParametres = MethodesTableau.transformer(lArguments, function (aValeur) {
      return {nom: null, valeur: aValeur};
    });
    return WS_Administration.obtenirCommunication().appeler(aNomPort, aOperation, lParametres, lSurSucces,
                                                             lSurErreur);
  };
};
