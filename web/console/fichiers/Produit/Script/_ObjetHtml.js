// Access to the page's elements by identifier.
function _ObjetHtml() {}

_ObjetHtml.prototype.getElement = function (aId) {
  return typeof document === "undefined" ? null : document.getElementById(aId);
};

// Replaces the content of an element with HTML built by the pages.
_ObjetHtml.prototype.setHtml = function (aId, aHtml) {
  var LElement = this.getElement(aId);
  if (LElement) {
    LElement.innerHTML = aHtml;
  }
  return LElement;
};

// Replaces the content of an element with a text, never read as HTML.
_ObjetHtml.prototype.setTexte = function (aId, aTexte) {
  var LElement = this.getElement(aId);
  if (LElement) {
    LElement.textContent = aTexte === undefined || aTexte === null ? "" : String(aTexte);
  }
  return LElement;
};

_ObjetHtml.prototype.afficher = function (aId, aVisible) {
  var LElement = this.getElement(aId);
  if (LElement) {
    LElement.style.display = aVisible ? "" : "none";
  }
};

_ObjetHtml.prototype.getValeur = function (aId) {
  var LElement = this.getElement(aId);
  return LElement && LElement.value !== undefined ? String(LElement.value) : "";
};

_ObjetHtml.prototype.setValeur = function (aId, aValeur) {
  var LElement = this.getElement(aId);
  if (LElement) {
    LElement.value = aValeur;
  }
};

_ObjetHtml.prototype.supprimer = function (aId) {
  var LElement = this.getElement(aId);
  if (LElement && LElement.parentNode) {
    LElement.parentNode.removeChild(LElement);
  }
};

_ObjetHtml.prototype.activer = function (aId, aActif) {
  var LElement = this.getElement(aId);
  if (LElement) {
    LElement.disabled = !aActif;
  }
};
