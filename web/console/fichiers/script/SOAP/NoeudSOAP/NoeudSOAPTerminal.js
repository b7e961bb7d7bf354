// The end of the chain: the result to surSucces, a failure to surErreur,
// each through a Callback_AvecGestionException so that a page's handler
// that raises is reported and breaks nothing.
function NoeudSOAPTerminal() {
  NoeudSOAP.call(this, null);
}

MethodesObjet.heriter(NoeudSOAPTerminal, NoeudSOAP);

NoeudSOAPTerminal.prototype.traiter = function (aCommunication) {
  new Callback_AvecGestionException(aCommunication.surSucces).appeler(aCommunication.resultat);
};

NoeudSOAPTerminal.prototype.terminerEnErreur = function (aCommunication, aErreur) {
  GestionnaireEvenements.commun().publier(
    new Evenement(MessagesEvenements_Projet.AppelErreur, Enumere_CategorieEvenement.Communication,
                  Enumere_Statut.Erreur, aErreur)
  );
  new Callback_AvecGestionException(aCommunication.surErreur).appeler(aErreur);
};
