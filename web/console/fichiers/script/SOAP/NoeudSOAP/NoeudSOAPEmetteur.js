// Sends the call's envelope: aTransport(requete, surReponse(texte),
// surEchec(statut, texte, raison)) with requete {url, action, xml}. A
// failed HTTP exchange whose body is a SOAP fault is read as that fault.
function NoeudSOAPEmetteur(aSuivant, aTransport) {
  NoeudSOAP.call(this, aSuivant);
  this.transport = aTransport;
}

MethodesObjet.heriter(NoeudSOAPEmetteur, NoeudSOAP);

NoeudSOAPEmetteur.prototype.traiter = function (aCommunication) {
  var lNoeud = this;
  var lRequete;
  try {
    lRequete = aCommunication.appel.requete(aCommunication.racine);
  } catch (e) {
    this.echouer(aCommunication, e);
    return;
  }
  this.transport(lRequete, function (aTexte) {
    aCommunication.reponse = aTexte;
    lNoeud.passer(aCommunication);
  }, function (aStatut, aTexte, aRaison) {
    if (aTexte && aTexte.indexOf("Fault") >= 0) {
      aCommunication.reponse = aTexte;
      lNoeud.passer(aCommunication);
      return;
    }
    lNoeud.echouer(aCommunication, NoeudSOAPEmetteur.erreurTransport(aStatut, aRaison));
  });
};

NoeudSOAPEmetteur.erreurTransport = function (aStatut, aRaison) {
  var lGenre = typeof Enumere_CodeErreur === "object" ? Enumere_CodeErreur : {};
  if (aStatut > 0) {
    var lErreur = new Exception(MessagesUnite.texte("erreurHttp", aStatut), aStatut);
    lErreur.genre = lGenre.HTTP;
    return lErreur;
  }
  var lReseau = new Exception(MessagesUnite.texte(aRaison === "timeout" ? "delaiDepasse" : "erreurReseau"), 0);
  lReseau.genre = lGenre.Reseau;
  return lReseau;
};
