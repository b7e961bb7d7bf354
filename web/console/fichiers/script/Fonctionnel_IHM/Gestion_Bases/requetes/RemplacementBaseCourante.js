// Replacing the current base by another base, backup or archive, after the
// administrator's confirmation; the current base goes to the previous
// bases' folder.
var RemplacementBaseCourante = {
  confirmer: function (aBase, aInfos, aSurSucces) {
    var LBaseChargee = aInfos && aInfos.baseChargee;
    if (aInfos && aInfos.actif) {
      GMessage.information(GTraductions.getTexte("pageGestionBases.titreMessageRLBCImpossible"),
        GTraductions.getTexte("pageGestionBases.messageRLBCImpossible"));
      return;
    }
    var LMessage = LBaseChargee ?
      GTraductions.format("pageGestionBases.messageConfirmationRLBC", GTraductions.getTexte("onglets.onglets", EGenreOnglet.AutresBases)) :
      GTraductions.getTexte("pageGestionBases.messageConfirmationRLBCcasAucuneBaseChargee");
    GMessage.confirmation(aBase.nom, LMessage, function () {
      RemplacementBaseCourante.remplacer(aBase, aInfos, aSurSucces);
    });
  },

  remplacer: function (aBase, aInfos, aSurSucces) {
    Callback_ConsoleAdministration.appeler("GestionFichierBase", "RemplacerBaseCourante", [
      {nom: "ACheminRelatifBaseCourante", valeur: aInfos && aInfos.baseChargee ? aInfos.nomBase : ""},
      {nom: "ACheminRelatifBaseDeRemplacement", valeur: aBase.chemin},
      {nom: "ACheminRelatifRepertoireSauvegardeBaseCourante", valeur: ""}
    ], function () {
      InterfaceAffichagePageHistorique.journaliser("remplacementBaseCourante", aBase.nom, 0);
      GEvenementsConsole.declencher(EMessagesEvenementsConsole.EtatServeurModifie);
      GEvenementsConsole.declencher(EMessagesEvenementsConsole.BasesModifiees);
      if (typeof aSurSucces === "function") {
        aSurSucces();
      }
    }, function (aException) {
      if (aException.message.indexOf("corromp") >= 0) {
        GMessage.erreur(GTraductions.getTexte("pageGestionBases.titreMessageRLBCImpossible"),
          GTraductions.getTexte("pageGestionBases.messageRLBCBaseCorrompue"));
        return true;
      }
      return false;
    });
  }
};
