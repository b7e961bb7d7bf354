// An ordered list of records with the few operations the pages use.
function ObjetListeElements(aElements) {
  this.elements = (aElements || []).slice();
}

ObjetListeElements.prototype.count = function () {
  return this.elements.length;
};

ObjetListeElements.prototype.get = function (aIndice) {
  return this.elements[aIndice];
};

ObjetListeElements.prototype.add = function (aElement) {
  this.elements.push(aElement);
  return this;
};

ObjetListeElements.prototype.parcourir = function (aMethode, aObjet) {
  for (var i = 0; i < this.elements.length; i++) {
    aMethode.call(aObjet, this.elements[i], i);
  }
};

ObjetListeElements.prototype.filtrer = function (aMethode, aObjet) {
  var r = new ObjetListeElements();
  this.parcourir(function (aElement, i) {
    if (aMethode.call(aObjet, aElement, i)) {
      r.add(aElement);
    }
  });
  return r;
};

ObjetListeElements.prototype.trier = function (aChamp, aDirection) {
  this.elements = ObjetTri.trier(this.elements, aChamp, aDirection);
  return this;
};
