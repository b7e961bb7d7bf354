// The row of one base in a category: name (its card on click), date, size
// and its commands; the commands carry the base's index in the page's list.
var InterfaceBase = {
  composeLigne: function (aBase, aIndice, aInfos) {
    var LIndice = String(aIndice);
    var LCleOuvrir = aBase.estArchive() ? "pageGestionBases.commandeRlbcCasBaseChargeeArchive" :
      (aBase.estSauvegarde() ? "pageGestionBases.commandeRlbcCasBaseChargeeSauvegarde" :
        (aInfos && aInfos.baseChargee ? "pageGestionBases.commandeRlbcCasBaseChargee" :
          "pageGestionBases.commandeRlbcCasBaseNonChargee"));
    var LMemo = aBase.estArchive() ? GTraductions.getTexte("pageAffichageCategorieBases.memoArchive") :
      (aBase.estSauvegarde() ? GTraductions.getTexte("pageAffichageCategorieBases.memoSauvegarde") :
        GTraductions.getTexte(aBase.categorie === EGenreRepertoireDeBase.Telechargement ?
          "pageAffichageCategorieBases.memoTelechargement" : "pageAffichageCategorieBases.memoAncBase") +
        GDate.formaterTexte(aBase.dateCreation, true));
    return [
      {html: GComposeHtml.texte("button", {type: "button", "class": "ObjetLien NomBase", "data-commande":
        EGenreEvenementGestionBases.DetailBase, "data-indice": LIndice, title: aBase.chemin}, aBase.nom)},
      LMemo,
      GDate.formaterTexte(aBase.dateModification, true),
      aBase.getTailleTexte(),
      // Read only: the card stays, the changes would be refused.
      InterfacePageConsoleAdministration.consultationSeule() ? "" :
      {html: GComposeHtml.texte("button", {type: "button", "class": "ObjetBouton", "data-commande":
        EGenreEvenementGestionBases.RemplacerBaseCourante, "data-indice": LIndice}, GTraductions.getTexte(LCleOuvrir)) +
        GComposeHtml.texte("button", {type: "button", "class": "ObjetBouton", "data-commande":
          EGenreEvenementGestionBases.SupprimerBase, "data-indice": LIndice},
        GTraductions.getTexte("pageGestionBases.commandeSupprimer"))}
    ];
  },

  colonnes: function () {
    return [
      {titre: GTraductions.getTexte("pageGestionBases.nom")},
      {titre: GTraductions.getTexte("pageGestionBases.type")},
      {titre: GTraductions.getTexte("pageGestionBases.dateTypee")},
      {titre: GTraductions.getTexte("pageGestionBases.taille")},
      {titre: ""}
    ];
  }
};
