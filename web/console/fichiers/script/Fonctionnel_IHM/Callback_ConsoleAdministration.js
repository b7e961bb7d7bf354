// The console's calls of the administration services: the interface is
// blocked while a call runs, and a failure is shown in a message window
// unless the caller handles it (aSurErreur answering true keeps it quiet).
var Callback_ConsoleAdministration = {
  // aParametres: [{nom, valeur}] in the operation's order.
  appeler: function (aPort, aOperation, aParametres, aSurSucces, aSurErreur, aSansBlocage) {
    var LBloque = !aSansBlocage && GApplication;
    if (LBloque) {
      GApplication.bloquer(true);
    }
    var LFini = false;
    var LFin = function () {
      if (LBloque && !LFini) {
        GApplication.bloquer(false);
      }
      LFini = true;
    };
    try {
      GCommunication.appeler(aPort, aOperation, aParametres || [], function (aResultat) {
        LFin();
        if (typeof aSurSucces === "function") {
          aSurSucces(aResultat);
        }
      }, function (aErreur) {
        LFin();
        Callback_ConsoleAdministration.surErreur(ExceptionRiche.depuisErreur(aErreur), aSurErreur);
      });
    } catch (e) {
      LFin();
      Callback_ConsoleAdministration.surErreur(new ExceptionRiche("", e && e.message ? e.message : String(e), ""),
        aSurErreur);
    }
  },

  surErreur: function (aException, aSurErreur) {
    if (typeof aSurErreur === "function" && aSurErreur(aException) === true) {
      return;
    }
    Callback_ConsoleAdministration.afficherErreur(aException);
  },

  afficherErreur: function (aException) {
    // A typed fault may come without a message: its type names it.
    var LMessage = aException.message || aException.type || aException.code;
    if (aException.genre === "HTTP" && (aException.code === 401 || aException.code === 403)) {
      // The browser keeps the credentials it was given: a reload asks again.
      LMessage = GChaine.formatPourcent(GTraductions.getTexte("requete.identifiantsRefuses"),
        [GApplication && GApplication.loginSuperviseur || "SPR"]);
    } else if (aException.genre === "HTTP" && aException.code === 429) {
      LMessage = GTraductions.getTexte("requete.tropDEssais");
    } else if (!LMessage || aException.genre === "Reseau") {
      LMessage = GTraductions.getTexte("requete.serveurMuet");
    }
    GMessage.erreur(GTraductions.getTexte("requete.erreur"), LMessage);
  },

  // A quiet failure handler.
  silencieux: function () {
    return true;
  }
};
