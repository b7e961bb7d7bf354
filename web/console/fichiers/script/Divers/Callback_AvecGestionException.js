// A callback whose exception goes to aSurException (when given) and is
// published as MessagesEvenements_Projet.ExceptionCallback, instead of
// breaking the code that called it.
function Callback_AvecGestionException(aFonction, aContexte, aSurException) {
  Callback.call(this, aFonction, aContexte);
  this.surException = aSurException || null;
}

MethodesObjet.heriter(Callback_AvecGestionException, Callback);

Callback_AvecGestionException.prototype.appeler = function () {
  try {
    return Callback.prototype.appeler.apply(this, arguments);
  } catch (e) {
    GestionnaireEvenements.commun().publier(
      new Evenement(MessagesEvenements_Projet.ExceptionCallback, Enumere_CategorieEvenement.Erreur,
                    Enumere_Statut.Erreur, e)
    );
    if (MethodesObjet.estFonction(this.surException)) {
      this.surException(e);
    }
    return undefined;
  }
};
