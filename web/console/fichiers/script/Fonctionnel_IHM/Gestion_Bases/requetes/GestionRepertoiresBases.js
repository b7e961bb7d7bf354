// The bases of folder categories (GetBases): the document
// ROOT/<category>/BASE(CHEMIN, DATECREATION, DATEMODIFICATION, TAILLE) read
// into ObjetBase records, newest first, by category.
var GestionRepertoiresBases = {
  lireDocument: function (aXml) {
    var r = {};
    if (!aXml) {
      return r;
    }
    var LDocument = new DOMParser().parseFromString(String(aXml), "text/xml");
    var LRacine = LDocument.documentElement;
    if (!LRacine || LRacine.nodeName !== "ROOT") {
      return r;
    }
    for (var LCategorie = LRacine.firstElementChild; LCategorie; LCategorie = LCategorie.nextElementSibling) {
      var LBases = r[LCategorie.nodeName] || [];
      var LElements = LCategorie.getElementsByTagName("BASE");
      for (var i = 0; i < LElements.length; i++) {
        LBases.push(ObjetBase.depuisElement(LElements[i], LCategorie.nodeName));
      }
      r[LCategorie.nodeName] = ObjetTri.trier(LBases, "dateTri", EGenreDirection.Decroissant);
    }
    return r;
  },

  // aSurSucces(bases by category).
  lister: function (aCategories, aSurSucces) {
    Callback_ConsoleAdministration.appeler("GestionFichierBase", "GetBases", [{nom: "ACategories", valeur: aCategories}],
      function (aXml) {
        aSurSucces(GestionRepertoiresBases.lireDocument(aXml));
      });
  }
};
