// The table of the connected clients (GetClientsConnectes records): station,
// application, user, state, base, duration, and the command to disconnect.
var InterfaceAffichageUtilisateursConnectes = {
  // Client kinds (TypeGenreClient) to the application's text.
  libelleApplication: function (aClient) {
    switch (aClient.Genre) {
      case "GC_ServeurHttp":
        return GTraductions.getTexte("pageSuiviConnexions.constMalveroNet");
      case "GC_Relais":
        return GTraductions.getTexte("pageSuiviConnexions.constRelais");
      default:
        // The product's kind without its enumeration prefix, then its version.
        return GChaine.trim(String(aClient.GenreProduit || "").replace(/^[A-Z]+_/, "") + " " +
          String(aClient.StrVersion || ""));
    }
  },

  libelleEtat: function (aClient) {
    if (aClient.ModeExclusif) {
      return GTraductions.getTexte("pageSuiviConnexions.connecteModeExclusif");
    }
    if (aClient.Statut === "SCC_AutoriseConsult") {
      return GTraductions.getTexte("pageSuiviConnexions.ConnecteEnConsultation");
    }
    if (aClient.Statut === "SCC_AutoriseModif" || aClient.Statut === "SCC_AutoriseModifRestreinte") {
      return GTraductions.getTexte("pageSuiviConnexions.ConnecteEnModification");
    }
    return GTraductions.getTexte("pageSuiviConnexions.connecte");
  },

  duree: function (aClient) {
    var LDebut = GDate.lire(aClient.HeureConnexion);
    var LFin = GDate.lire(aClient.HeureCourante) || new Date();
    return LDebut ? GDate.formaterDuree(LFin.getTime() - LDebut.getTime()) :
      GTraductions.getTexte("pageSuiviConnexions.informationNonDisponible");
  },

  nomUtilisateur: function (aClient) {
    return String(aClient.NomUtilisateur || aClient.CodeUtilisateur || "");
  },

  composeLignes: function (aClients) {
    var r = [];
    for (var i = 0; i < aClients.length; i++) {
      var LClient = aClients[i];
      r.push([
        String(LClient.Poste || ""),
        InterfaceAffichageUtilisateursConnectes.libelleApplication(LClient),
        InterfaceAffichageUtilisateursConnectes.nomUtilisateur(LClient),
        InterfaceAffichageUtilisateursConnectes.libelleEtat(LClient),
        String(LClient.StrBaseDemandee || ""),
        InterfaceAffichageUtilisateursConnectes.duree(LClient),
        // Read only: the disconnection would be refused.
        InterfacePageConsoleAdministration.consultationSeule() ? "" :
          {html: ObjetBouton.html("Deconnecter", GTraductions.getTexte("pageSuiviConnexions.deconnecter"), {indice: i})}
      ]);
    }
    return r;
  },

  colonnes: function () {
    return [
      {titre: GTraductions.getTexte("pageSuiviConnexions.poste")},
      {titre: GTraductions.getTexte("pageSuiviConnexions.application")},
      {titre: GTraductions.getTexte("pageSuiviConnexions.utilisateur")},
      {titre: GTraductions.getTexte("pageSuiviConnexions.etatConnexion")},
      {titre: GTraductions.getTexte("pageSuiviConnexions.base")},
      {titre: GTraductions.getTexte("pageSuiviConnexions.duree")},
      {titre: ""}
    ];
  }
};
