// Subscribers by message: publier hands an event to each subscriber of its
// message and to those of every message ("*"), in subscription order. A
// subscriber that raises does not stop the others: its exception is kept
// and handed to the subscribers of MessagesEvenements_Projet.ExceptionCallback.
function GestionnaireEvenements() {
  this.abonnes = [];
  this.prochainIdentifiant = 1;
}

GestionnaireEvenements.prototype.abonner = function (aMessage, aFonction, aContexte) {
  var lIdentifiant = this.prochainIdentifiant++;
  this.abonnes.push({identifiant: lIdentifiant, message: aMessage, fonction: aFonction, contexte: aContexte || null});
  return lIdentifiant;
};

GestionnaireEvenements.prototype.desabonner = function (aIdentifiant) {
  this.abonnes = MethodesTableau.filtrer(this.abonnes, function (aAbonne) {
    return aAbonne.identifiant !== aIdentifiant;
  });
};

GestionnaireEvenements.prototype.publier = function (aEvenement) {
  var lAbonnes = MethodesTableau.filtrer(this.abonnes, function (aAbonne) {
    return aAbonne.message === aEvenement.message || aAbonne.message === "*";
  });
  var lErreurs = [];
  var i;
  for (i = 0; i < lAbonnes.length; i++) {
    try {
      lAbonnes[i].fonction.call(lAbonnes[i].contexte, aEvenement);
    } catch (e) {
      lErreurs.push(new ExceptionSurEvenement(aEvenement, e));
    }
  }
  if (aEvenement.message !== MessagesEvenements_Projet.ExceptionCallback) {
    for (i = 0; i < lErreurs.length; i++) {
      this.publier(new Evenement(MessagesEvenements_Projet.ExceptionCallback, Enumere_CategorieEvenement.Erreur,
                                 Enumere_Statut.Erreur, lErreurs[i]));
    }
  }
  return lErreurs.length === 0;
};

// The manager the library publishes on.
GestionnaireEvenements.commun = function () {
  if (!GestionnaireEvenements.instanceCommune) {
    GestionnaireEvenements.instanceCommune = new GestionnaireEvenements();
  }
  return GestionnaireEvenements.instanceCommune;
};
