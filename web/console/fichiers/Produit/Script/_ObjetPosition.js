// Positions of the windows in the browser's view.
function _ObjetPosition() {}

_ObjetPosition.prototype.tailleFenetreNavigateur = function () {
  return {
    largeur: window.innerWidth || document.documentElement.clientWidth,
    hauteur: window.innerHeight || document.documentElement.clientHeight
  };
};

// Centres an element in the view.
_ObjetPosition.prototype.centrer = function (aElement) {
  if (!aElement) {
    return;
  }
  var LTaille = this.tailleFenetreNavigateur();
  var LGauche = Math.max(0, Math.floor((LTaille.largeur - aElement.offsetWidth) / 2));
  var LHaut = Math.max(0, Math.floor((LTaille.hauteur - aElement.offsetHeight) / 3));
  aElement.style.left = LGauche + "px";
  aElement.style.top = LHaut + "px";
};
