// The zone of the current base: its name and state, and its commands (put
// in and out of service, upload and load, create, rename, prepare the next
// year, stop the server). The product gives the new-base object.
function ObjetBaseCourante(aNom, aPere, aEvenement, aFabriqueNouvelleBase) {
  ObjetInterface.call(this, aNom || "baseCourante", aPere, aEvenement);
  this.fabriqueNouvelleBase = aFabriqueNouvelleBase;
  this.upload = new ObjetUploadBase(this.getId("upload"), this, null);
  GEvenementsConsole.abonner(EMessagesEvenementsConsole.InfosBaseChargee, this.afficher, this);
}
ObjetBaseCourante.prototype = Object.create(ObjetInterface.prototype);
ObjetBaseCourante.prototype.constructor = ObjetBaseCourante;

ObjetBaseCourante.prototype.getInfos = function () {
  return GInterfaceConsole && GInterfaceConsole.entete.getInfos() || new ObjetInfoBaseChargee();
};

// The server's refusal of changes while the supervisor has no password
// ("" when changes are allowed).
ObjetBaseCourante.prototype.consultationSeule = function () {
  return InterfacePageConsoleAdministration.consultationSeule();
};

// The refusal, the supervisor's login and the command to run, as text.
ObjetBaseCourante.prototype.composeConsultationSeule = function () {
  return InterfacePageConsoleAdministration.composeConsultationSeule(this.getId("consultationSeule"));
};

ObjetBaseCourante.prototype.composeHtml = function () {
  var LInfos = this.getInfos();
  var LBase = LInfos.baseChargee;
  // Read only: every command would be refused.
  var LModifiable = !this.consultationSeule();
  var LCommandes = [
    new ObjetCommande(EGenreEvenementGestionBases.MettreEnService, "demarrer_serveur.png", "zoneBase.mettreEnService",
      LModifiable && LBase && !LInfos.actif, "demarrer_serveur_inactif.png"),
    new ObjetCommande(EGenreEvenementGestionBases.ArreterMiseEnService, "arreter_serveur.png", "zoneBase.arreterServeur",
      LModifiable && LInfos.actif),
    new ObjetCommande(EGenreEvenementGestionBases.NouvelleBase, "Commande_NouvelleBase.png", "zoneNouvelleBase.nouvelleBase",
      LModifiable && !LInfos.actif, "Commande_NouvelleBase_Inactif.png"),
    new ObjetCommande(EGenreEvenementGestionBases.Renommer, "icone_ouvrir_base.png", "zoneBase.commandeRenommer",
      LModifiable && LBase && !LInfos.actif, "icone_ouvrir_base_inactif.png"),
    new ObjetCommande(EGenreEvenementGestionBases.PreparerRentree, "Commande_PreparerRentree.png", "zoneBase.preparerRentree",
      LModifiable && LBase),
    new ObjetCommande(EGenreEvenementGestionBases.ArreterServeur, "arreter_serveur.png", "pageHistorique.arretServeur",
      LModifiable)
  ];
  var LHtml = "";
  for (var i = 0; i < LCommandes.length; i++) {
    LHtml += LCommandes[i].composeHtml();
  }
  return GComposeHtml.balise("div", {id: this.getId(), "class": "ObjetBaseCourante Cadre"},
    (LModifiable ? "" : this.composeConsultationSeule()) +
    GComposeHtml.balise("div", {"class": "ObjetBaseCourante_Nom EspaceBas"},
      GComposeHtml.texte("span", null, GTraductions.getTexte("objetBaseCourante.baseCourante")) + " " +
      GComposeHtml.texte("span", {id: this.getId("nom"), "class": "Gras"},
        LBase ? LInfos.getNomAffiche() : GTraductions.getTexte("objetBaseCourante.aucune")) + " " +
      GComposeHtml.texte("span", {"class": LInfos.actif ? "EnService" : "HorsService"},
        GTraductions.getTexte(LInfos.actif ? "objetBaseCourante.enService" : "objetBaseCourante.horsService"))) +
    GComposeHtml.balise("div", {"class": "ObjetBaseCourante_Commandes"}, LHtml) +
    GComposeHtml.balise("div", {id: this.getId("zoneUpload"), "class": "ObjetBaseCourante_Upload EspaceHaut"}, ""));
};

ObjetBaseCourante.prototype.apresAffichage = function () {
  if (!this.getInfos().actif && !this.consultationSeule()) {
    this.upload.construire(this.getId("zoneUpload"));
  }
  GNavigateur.surEvenementAttribut(this.getId(), "data-commande", EEvent.click, this.surCommande, this);
};

ObjetBaseCourante.prototype.surCommande = function (aCommande) {
  if (InterfacePageConsoleAdministration.actionEnCours()) {
    return;
  }
  var LInfos = this.getInfos();
  switch (aCommande) {
    case EGenreEvenementGestionBases.MettreEnService:
      this.mettreEnService();
      break;
    case EGenreEvenementGestionBases.ArreterMiseEnService:
      this.arreterMiseEnService(false);
      break;
    case EGenreEvenementGestionBases.NouvelleBase:
      this.fabriqueNouvelleBase().lancer(LInfos);
      break;
    case EGenreEvenementGestionBases.Renommer:
      this.renommer(LInfos);
      break;
    case EGenreEvenementGestionBases.PreparerRentree:
      GMessage.confirmation(GTraductions.getTexte("zoneBase.titrePreparerRentree"),
        GTraductions.getTexte("zoneBase.messagePreparerRentree"), this.preparerRentree.bind(this, false));
      break;
    case EGenreEvenementGestionBases.ArreterServeur:
      GMessage.confirmation(GTraductions.getTexte("pageHistorique.arretServeur"),
        GTraductions.getTexte("pageHistorique.arretServeur") + " ?", this.arreterServeur.bind(this));
      break;
  }
};

ObjetBaseCourante.prototype.apresChangement = function () {
  GEvenementsConsole.declencher(EMessagesEvenementsConsole.EtatServeurModifie);
};

// The server refuses while the super-user has no valid password: the
// password is asked, set, and the base put in service again.
ObjetBaseCourante.prototype.mettreEnService = function () {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("PublicationServeur", "MettreEnService", [{nom: "AContexte", valeur: {}}],
    function () {
      InterfaceAffichagePageHistorique.journaliser("miseEnService", LObjet.getInfos().getNomAffiche(), 0);
      LObjet.apresChangement();
    }, function (aException) {
      if (!aException.estFaute("REMiseEnServiceImpossibleMdpSPRNonValide")) {
        return false;
      }
      new ObjetFenetre_SaisieMdpSPR(null, LObjet, function (aAction, aFenetre) {
        if (aAction === EGenreAction.Valider) {
          LObjet.definirMotDePasseSPR(aFenetre.motDePasse);
        }
      }).afficher();
      return true;
    });
};

ObjetBaseCourante.prototype.definirMotDePasseSPR = function (aMotDePasse) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("GestionUtilisateurs", "SetMotDePasseSPR",
    [{nom: "AMotDePasse", valeur: aMotDePasse}], function () {
      Callback_ConsoleAdministration.appeler("PublicationServeur", "MettreEnService", [{nom: "AContexte", valeur: {}}],
        function () {
          InterfaceAffichagePageHistorique.journaliser("miseEnService", LObjet.getInfos().getNomAffiche(), 0);
          LObjet.apresChangement();
        }, function (aException) {
          if (aException.estFaute("REMiseEnServiceImpossibleMdpSPRNonValide")) {
            GMessage.erreur(GTraductions.getTexte("zoneBase.titreFenetreSaisieMdpSPR"),
              GTraductions.getTexte("zoneBase.messageMotDePasseNonValide"));
            return true;
          }
          return false;
        });
    }, function () {
      GMessage.erreur(GTraductions.getTexte("zoneBase.titreFenetreSaisieMdpSPR"),
        GTraductions.getTexte("zoneBase.messageMotDePasseNonValide"));
      return true;
    });
};

// Clients still connected: the server's message is shown and the stop forced
// on confirmation.
ObjetBaseCourante.prototype.arreterMiseEnService = function (aForcer) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("PublicationServeur", "ArreterMiseEnService",
    [{nom: "AContexte", valeur: {ForcerArret: aForcer}}], function () {
      InterfaceAffichagePageHistorique.journaliser("arretServeur", LObjet.getInfos().getNomAffiche(), 0);
      LObjet.apresChangement();
    }, function (aException) {
      if (!aForcer && aException.estFaute("REDesactivationImpossibleClientsConnectes")) {
        GMessage.confirmation(GTraductions.getTexte("zoneBase.arreterServeur"), aException.message,
          LObjet.arreterMiseEnService.bind(LObjet, true));
        return true;
      }
      return false;
    });
};

ObjetBaseCourante.prototype.renommer = function (aInfos) {
  var LObjet = this;
  new ObjetFenetre_NouvelleBase(null, this, function (aAction, aFenetre) {
    if (aAction !== EGenreAction.Valider) {
      return;
    }
    Callback_ConsoleAdministration.appeler("GestionFichierBase", "Renommer", [{nom: "AInfos",
      valeur: {AncienNom: aInfos.nomBase, NouveauNom: aFenetre.nom}}], function () {
      InterfaceAffichagePageHistorique.journaliser("renommage", aInfos.getNomAffiche() + " > " + aFenetre.nom, 0);
      LObjet.apresChangement();
    });
  }, {titre: GTraductions.getTexte("zoneBase.commandeRenommer"), valeur: aInfos.getNomAffiche()}).afficher();
};

// The next year's archive; when one exists already, the administrator
// confirms its replacement.
ObjetBaseCourante.prototype.preparerRentree = function (aForcer) {
  var LObjet = this;
  Callback_ConsoleAdministration.appeler("GestionFichierBase", "FabriquerZipPreparationAnneeSuivante",
    [{nom: "AForcerEcrasement", valeur: aForcer}], function () {
      GMessage.information(GTraductions.getTexte("zoneBase.titrePreparerRentree"),
        GTraductions.getTexte("zoneBase.messageSucces"));
    }, function (aException) {
      if (!aForcer && aException.estFaute("REFichierDejaExistantAvecDate")) {
        var LDate = aException.detail && aException.detail.DateFichier ? aException.detail.DateFichier : "";
        GMessage.confirmation(GTraductions.getTexte("zoneBase.titrePreparerRentree"),
          GChaine.formatPourcent(GTraductions.getTexte("zoneBase.reFichierDejaExistantAvecDate"),
            [GDate.formaterTexte(LDate, true)]), LObjet.preparerRentree.bind(LObjet, true));
        return true;
      }
      return false;
    });
};

ObjetBaseCourante.prototype.arreterServeur = function () {
  Callback_ConsoleAdministration.appeler("Debogage", "ArreterServeur", [], function () {
    GMessage.information(GTraductions.getTexte("pageHistorique.arretServeur"),
      GTraductions.getTexte("pageHistorique.arretServeur"));
  });
};

ObjetBaseCourante.prototype.detruire = function () {
  GEvenementsConsole.desabonner(this);
};
