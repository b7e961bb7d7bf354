// A check box with its label; its state is read back by identifier.
var jCvCheckBox = {
  html: function (aId, aLibelle, aCoche, aAttributs) {
    var LAttributs = {id: aId, type: "checkbox", checked: !!aCoche, "class": "jCvCheckBox"};
    for (var LNom in aAttributs || {}) {
      if (Object.prototype.hasOwnProperty.call(aAttributs, LNom)) {
        LAttributs[LNom] = aAttributs[LNom];
      }
    }
    return GComposeHtml.balise("label", {"class": "jCvCheckBox_Libelle", "for": aId},
      GComposeHtml.balise("input", LAttributs) + GChaine.toHtml(aLibelle));
  },
  estCoche: function (aId) {
    var LElement = GHtml.getElement(aId);
    return !!(LElement && LElement.checked);
  }
};
