// The identity card of a listed base, in a window.
var InterfaceAffichageDetailBase = {
  afficher: function (aBase) {
    CarteIdentiteBase.demander(aBase.chemin, function (aCarte) {
      var LFenetre = new ObjetFenetre("fenetreDetailBase", null, null, {
        titre: GTraductions.getTexte("zoneBaseCouranteDetail.detailDe") + aBase.nom,
        largeur: 420
      });
      LFenetre.composeContenu = function () {
        return ObjetBaseCouranteDetail.composeCarte(aBase.nom, aCarte);
      };
      LFenetre.afficher();
    });
  }
};
