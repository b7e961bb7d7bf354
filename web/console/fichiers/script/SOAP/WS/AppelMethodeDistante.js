// One call of an operation of a port: its envelope (rpc style, parameters
// in the port's namespace, typed after the description) with its
// SOAPAction, and the reading of the answer.
function AppelMethodeDistante(aDescription, aNomPort, aNomOperation, aParametres, aSerialisateur) {
  if (!aDescription) {
    throw new Exception(MessagesUnite.texte("descriptionAbsente"));
  }
  this.description = aDescription;
  this.port = aDescription.port(aNomPort);
  if (!this.port) {
    throw new Exception(MessagesUnite.texte("portInconnu", aNomPort));
  }
  this.operation = this.port.binding.operation(aNomOperation);
  if (!this.operation) {
    throw new Exception(MessagesUnite.texte("operationInconnue", aNomPort + "." + aNomOperation));
  }
  this.parametres = MethodesTableau.transformer(MethodesTableau.enTableau(aParametres), Parametre.depuis);
  this.serialisateur = aSerialisateur || new XMLSchema_Serialisateur(aDescription);
}

// The SOAPAction, between double quotes as SOAP 1.1 asks.
AppelMethodeDistante.prototype.action = function () {
  return '"' + this.operation.action + '"';
};

AppelMethodeDistante.prototype.enveloppe = function () {
  var lEspacePort = new EspaceDeNommage("NS1", this.port.espace);
  var lEnveloppe = new EnveloppeSOAP([lEspacePort, this.serialisateur.espaceTypes()]);
  var lElement = new ElementSOAP(lEspacePort.nom(this.operation.nom));
  var lParties = this.operation.entree.parties;
  var lParametres = this.parametres;
  var i;
  // The description's parts in order; each takes the parameter of its name,
  // or the one at its place when the names are not given.
  for (i = 0; i < lParties.length; i++) {
    var lNom = lParties[i].nom;
    var lParametre = MethodesTableau.trouver(lParametres, function (aParametre) {
      return aParametre.nom === lNom;
    }) || (lParametres[i] && !lParametres[i].nom ? lParametres[i] : null);
    if (!lParametre) {
      throw new Exception(MessagesUnite.texte("valeurInvalide", lNom, "undefined"));
    }
    lElement.ajouterEnfant(this.serialisateur.ecrire(lNom, lParametre.valeur, lParametre.type || lParties[i].type));
  }
  lEnveloppe.corps.ajouterEnfant(lElement);
  return lEnveloppe.versXml();
};

AppelMethodeDistante.prototype.requete = function (aRacine) {
  return {url: this.port.adresse(aRacine), action: this.action(), xml: this.enveloppe()};
};

// The result of the answer's text (undefined for an operation without one);
// raises the answer's fault as an ErreurSOAP, an unreadable answer as an
// Exception.
AppelMethodeDistante.prototype.lireReponse = function (aTexte) {
  var lDocument = XML.analyser(aTexte);
  var lEnveloppe = lDocument.documentElement;
  var lCorps = XML.nomLocal(lEnveloppe) === "Envelope" ? XML.enfant(lEnveloppe, "Body") : null;
  if (!lCorps) {
    throw new Exception(MessagesUnite.texte("reponseSansCorps"));
  }
  var lLire = this.serialisateur.lecteur(lDocument);
  var lPremier = XML.enfantsElements(lCorps)[0];
  if (!lPremier) {
    throw new Exception(MessagesUnite.texte("reponseSansCorps"));
  }
  if (XML.nomLocal(lPremier) === "Fault") {
    var lErreur = ErreurSOAP.lire(lPremier, lLire);
    if (typeof Enumere_CodeErreur === "object") {
      lErreur.genre = Enumere_CodeErreur.FauteSOAP;
    }
    throw lErreur;
  }
  var lTypeResultat = this.operation.typeResultat();
  if (!lTypeResultat) {
    return undefined;
  }
  // rpc: the result is the answer element's part "return" (else its first).
  var lRetour = XML.enfant(lPremier, "return") || XML.enfantsElements(lPremier)[0];
  return lRetour ? lLire(lRetour, lTypeResultat) : null;
};
