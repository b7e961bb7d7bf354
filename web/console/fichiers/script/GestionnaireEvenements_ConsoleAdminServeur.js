// The console's own events between its parts (the header, the pages):
// subscribers by event name (EMessagesEvenementsConsole).
function GestionnaireEvenements_ConsoleAdminServeur() {
  this.abonnes = {};
}

GestionnaireEvenements_ConsoleAdminServeur.prototype.abonner = function (aEvenement, aMethode, aObjet) {
  if (!this.abonnes[aEvenement]) {
    this.abonnes[aEvenement] = [];
  }
  this.abonnes[aEvenement].push({methode: aMethode, objet: aObjet});
};

GestionnaireEvenements_ConsoleAdminServeur.prototype.desabonner = function (aObjet) {
  for (var LEvenement in this.abonnes) {
    if (Object.prototype.hasOwnProperty.call(this.abonnes, LEvenement)) {
      this.abonnes[LEvenement] = this.abonnes[LEvenement].filter(function (aAbonne) {
        return aAbonne.objet !== aObjet;
      });
    }
  }
};

// Calls every subscriber; one that fails does not stop the others.
GestionnaireEvenements_ConsoleAdminServeur.prototype.declencher = function (aEvenement, aDonnees) {
  var LAbonnes = (this.abonnes[aEvenement] || []).slice();
  for (var i = 0; i < LAbonnes.length; i++) {
    try {
      LAbonnes[i].methode.call(LAbonnes[i].objet, aDonnees, aEvenement);
    } catch (e) {
      if (typeof console !== "undefined") {
        console.error(e);
      }
    }
  }
};

var GEvenementsConsole = new GestionnaireEvenements_ConsoleAdminServeur();
