// The texts of the library's own messages; "%s" stands for each argument in turn.
var MessagesUnite = {
  textes: {
    reponseIllisible: "Réponse illisible du serveur",
    reponseSansCorps: "Réponse SOAP sans corps",
    portInconnu: "Service web inconnu : %s",
    operationInconnue: "Opération inconnue : %s",
    descriptionAbsente: "Description des services web absente",
    erreurHttp: "Erreur HTTP %s",
    erreurReseau: "Le serveur ne répond pas",
    delaiDepasse: "Le serveur n'a pas répondu à temps",
    typeInconnu: "Type inconnu : %s",
    valeurInvalide: "Valeur invalide pour %s : %s",
    referenceAbsente: "Référence absente : %s",
    referenceEnCycle: "Références en cycle : %s",
    exceptionSurEvenement: "Erreur sur l'événement %s"
  },
  texte: function (aCle) {
    var lTexte = MessagesUnite.textes[aCle] || aCle;
    var i;
    for (i = 1; i < arguments.length; i++) {
      lTexte = lTexte.replace("%s", String(arguments[i]));
    }
    return lTexte;
  }
};
