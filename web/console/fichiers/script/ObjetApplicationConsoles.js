// The application of the consoles: the patience message over the blocked
// interface, the loading and transfer messages of the common texts.
function ObjetApplicationConsoles(aParametres) {
  ObjetApplication.call(this, aParametres);
  this.idPatience = "console_patience";
}
ObjetApplicationConsoles.prototype = Object.create(ObjetApplication.prototype);
ObjetApplicationConsoles.prototype.constructor = ObjetApplicationConsoles;

ObjetApplicationConsoles.prototype.bloquer = function (aBloquer, aCleMessage) {
  ObjetApplication.prototype.bloquer.call(this, aBloquer);
  var LPatience = document.getElementById(this.idPatience);
  if (!LPatience && document.body) {
    LPatience = document.createElement("div");
    LPatience.id = this.idPatience;
    LPatience.className = "ConsolePatience Texte12 Gras";
    document.body.appendChild(LPatience);
  }
  if (!LPatience) {
    return;
  }
  if (aBloquer) {
    LPatience.textContent = GTraductions.getTexte(aCleMessage || "principal.patience");
  }
  LPatience.style.display = this.estBloquee() ? "" : "none";
};

ObjetApplicationConsoles.prototype.messageEchecChargement = function (aMessage) {
  return GTraductions.getTexte("principal.messageEchecChargement") + (aMessage || "");
};
