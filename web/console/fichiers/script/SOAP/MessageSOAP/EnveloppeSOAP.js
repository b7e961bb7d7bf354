// A SOAP 1.1 envelope: the four usual namespaces and those given
// (EspaceDeNommage list), its header and body.
function EnveloppeSOAP(aEspaces) {
  ElementSOAP.call(this, EspaceDeNommage.SOAP_ENV.nom("Envelope"));
  var lEspaces = [EspaceDeNommage.SOAP_ENV, EspaceDeNommage.XSD, EspaceDeNommage.XSI, EspaceDeNommage.SOAP_ENC]
    .concat(aEspaces || []);
  var i;
  for (i = 0; i < lEspaces.length; i++) {
    this.ajouterAttribut(new AttributEspaceDeNommage(lEspaces[i]));
  }
  this.entete = new EnteteSOAP();
  this.corps = new CorpsSOAP();
  this.ajouterEnfant(this.entete);
  this.ajouterEnfant(this.corps);
}

MethodesObjet.heriter(EnveloppeSOAP, ElementSOAP);

EnveloppeSOAP.prototype.versXml = function () {
  return '<?xml version="1.0" encoding="UTF-8"?>' + ElementSOAP.prototype.versXml.call(this);
};
