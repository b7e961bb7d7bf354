// An element of a SOAP message: its qualified name, attributes, children
// (elements or ready-made XML text) written in order.
function ElementSOAP(aNom) {
  this.nom = aNom;
  this.attributs = [];
  this.enfants = [];
}

ElementSOAP.prototype.ajouterAttribut = function (aAttribut) {
  this.attributs.push(aAttribut);
  return this;
};

// An ElementSOAP, or a text already written as XML.
ElementSOAP.prototype.ajouterEnfant = function (aEnfant) {
  this.enfants.push(aEnfant);
  return this;
};

ElementSOAP.prototype.versXml = function () {
  var lXml = "<" + String(this.nom);
  var i;
  for (i = 0; i < this.attributs.length; i++) {
    lXml += " " + this.attributs[i].versXml();
  }
  if (this.enfants.length === 0) {
    return lXml + "/>";
  }
  lXml += ">";
  for (i = 0; i < this.enfants.length; i++) {
    lXml += MethodesObjet.estChaine(this.enfants[i]) ? this.enfants[i] : this.enfants[i].versXml();
  }
  return lXml + "</" + String(this.nom) + ">";
};
