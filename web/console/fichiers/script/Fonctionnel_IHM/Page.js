// The school product's console: the frame with its six pages, the new base
// made with the school grid.
function Page() {}

Page.prototype.fabriquePage = function (aGenreOnglet, aConsole) {
  switch (aGenreOnglet) {
    case EGenreOnglet.Demarrage:
      return new InterfaceAffichagePageDemarrage(null, aConsole, null, function () {
        return new ObjetNouvelleBaseSco(aConsole, null);
      });
    case EGenreOnglet.Sauvegardes:
      return new InterfaceAffichageParametresDeSauvegarde(null, aConsole, null);
    case EGenreOnglet.SuiviConnexions:
      return new InterfaceAffichagePageSuiviConnexions(null, aConsole, null);
    case EGenreOnglet.AutresBases:
      return new InterfaceAffichagePageGestionBases(null, aConsole, null);
    case EGenreOnglet.Historique:
      return new InterfaceAffichagePageHistorique(null, aConsole, null);
    case EGenreOnglet.Securite:
      return new InterfaceAffichagePageSecurite(null, aConsole, null);
    default:
      return null;
  }
};

// The first tab: the profile of the address when it names a tab by its
// number, else Demarrer.
Page.ongletInitial = function (aProfil) {
  var LIndice = /^[0-5]$/.test(aProfil || "") ? parseInt(aProfil, 10) : EGenreOnglet.Demarrage;
  return LIndice;
};

Page.prototype.construire = function (aIdConteneur) {
  GInterfaceConsole = new InterfaceConsoleAdministration("console", null, null, this.fabriquePage);
  GInterfaceConsole.ongletCourant = Page.ongletInitial(GApplication.profilConnexion);
  GInterfaceConsole.construire(aIdConteneur);
};
