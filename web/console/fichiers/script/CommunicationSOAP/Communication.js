// The console's calls to the administration web services:
//   GCommunication.appeler(port, operation, parametres, surSucces, surErreur)
// port: the short name ("EtatServeur"); parametres: [{nom, valeur}] in the
// operation's order (names may be left null: then their place counts),
// typed by the description; surSucces(resultat): records as plain objects,
// arrays as arrays, enumerations as their value names; surErreur({genre,
// code, message, detail, type}) for a SOAP fault, an HTTP error, no answer
// or a call that cannot be made (Enumere_CodeErreur). The call posts to the
// console's root (the folder of the page) followed by the port's name.
function Communication() {
  // null: the folder of the page's address.
  this.racine = null;
}

Communication.prototype.racineConsole = function () {
  if (this.racine !== null) {
    return this.racine;
  }
  var lChemin = window.location.pathname;
  return lChemin.substring(0, lChemin.lastIndexOf("/") + 1);
};

Communication.prototype.appeler = function (aPort, aOperation, aParametres, aSurSucces, aSurErreur) {
  var lEmetteur = new NoeudSOAPEmetteur(new NoeudSOAPRecepteur(new NoeudSOAPTerminal()), RequeteAjax.transport);
  var lCommunication = {
    racine: this.racineConsole(),
    surSucces: aSurSucces,
    surErreur: function (aErreur) {
      if (MethodesObjet.estFonction(aSurErreur)) {
        aSurErreur(Communication.erreur(aErreur));
      }
    }
  };
  try {
    lCommunication.appel = new AppelMethodeDistante(Description_WS.obtenir(), aPort, aOperation, aParametres,
                                                    Admin_Projet_Serialisateur.serialisateur());
  } catch (e) {
    lEmetteur.echouer(lCommunication, e);
    return;
  }
  lEmetteur.traiter(lCommunication);
};

// What an error handler receives, from whatever failed.
Communication.erreur = function (aErreur) {
  var lErreur = aErreur || {};
  return {
    genre: lErreur.genre || Enumere_CodeErreur.Client,
    code: lErreur.code === undefined ? null : lErreur.code,
    message: lErreur.message !== undefined && lErreur.message !== null ? String(lErreur.message) : String(lErreur),
    detail: lErreur.detail === undefined ? null : lErreur.detail,
    type: lErreur.type || ""
  };
};

var GCommunication = new Communication();
