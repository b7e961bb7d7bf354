// A small menu of commands shown under an element; a choice calls the
// callback with its command. One menu is open at a time.
function ObjetMenuContextuel(aNom, aPere, aEvenement) {
  ObjetIdentite.call(this, aNom || ObjetIdentite.nouveauNom("menu"), aPere, aEvenement);
}
ObjetMenuContextuel.prototype = Object.create(ObjetIdentite.prototype);
ObjetMenuContextuel.prototype.constructor = ObjetMenuContextuel;

// aCommandes: [{commande, libelle, actif}]; aElement: the element it opens under.
ObjetMenuContextuel.prototype.ouvrir = function (aCommandes, aElement) {
  this.fermer();
  var LHtml = "";
  for (var i = 0; i < aCommandes.length; i++) {
    LHtml += GComposeHtml.texte("li", {
      "class": "ObjetMenuContextuel_Ligne" + (aCommandes[i].actif === false ? " ObjetMenuContextuel_Inactif" : ""),
      "data-commande": aCommandes[i].actif === false ? null : aCommandes[i].commande,
      role: "menuitem"
    }, aCommandes[i].libelle);
  }
  var LMenu = document.createElement("ul");
  LMenu.id = this.getId();
  LMenu.className = "ObjetMenuContextuel";
  LMenu.setAttribute("role", "menu");
  LMenu.innerHTML = LHtml;
  document.body.appendChild(LMenu);
  if (aElement && aElement.getBoundingClientRect) {
    var LRect = aElement.getBoundingClientRect();
    LMenu.style.left = Math.round(LRect.left + window.pageXOffset) + "px";
    LMenu.style.top = Math.round(LRect.bottom + window.pageYOffset) + "px";
  }
  GNavigateur.surEvenementAttribut(this.getId(), "data-commande", EEvent.click, function (aCommande) {
    this.fermer();
    this.callback(aCommande, this);
  }, this);
};

ObjetMenuContextuel.prototype.fermer = function () {
  GHtml.supprimer(this.getId());
};
