// Events of the page's elements, bound in code (never through attributes).
function _ObjetNavigateur() {}

_ObjetNavigateur.prototype.surEvenement = function (aId, aGenre, aMethode, aObjet) {
  var LElement = typeof aId === "string" ? document.getElementById(aId) : aId;
  if (!LElement) {
    return;
  }
  LElement.addEventListener(aGenre, function (aEvent) {
    return aMethode.call(aObjet, aEvent, LElement);
  }, false);
};

// Every element of a container carrying the attribute aAttribut: one
// listener per element, called with the attribute's value.
_ObjetNavigateur.prototype.surEvenementAttribut = function (aIdConteneur, aAttribut, aGenre, aMethode, aObjet) {
  var LConteneur = document.getElementById(aIdConteneur);
  if (!LConteneur) {
    return;
  }
  var LElements = LConteneur.querySelectorAll("[" + aAttribut + "]");
  for (var i = 0; i < LElements.length; i++) {
    this.surEvenement(LElements[i], aGenre, this.appelAttribut(aAttribut, aMethode, aObjet), null);
  }
};

_ObjetNavigateur.prototype.appelAttribut = function (aAttribut, aMethode, aObjet) {
  return function (aEvent, aElement) {
    return aMethode.call(aObjet, aElement.getAttribute(aAttribut), aEvent, aElement);
  };
};

_ObjetNavigateur.prototype.estToucheEntree = function (aEvent) {
  return aEvent && (aEvent.keyCode === ToucheClavier.Entree || aEvent.key === "Enter");
};

_ObjetNavigateur.prototype.estToucheEchap = function (aEvent) {
  return aEvent && (aEvent.keyCode === ToucheClavier.Echap || aEvent.key === "Escape");
};
