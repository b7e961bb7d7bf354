// The Header of an envelope; written only when it holds an entry.
function EnteteSOAP() {
  ElementSOAP.call(this, EspaceDeNommage.SOAP_ENV.nom("Header"));
}

MethodesObjet.heriter(EnteteSOAP, ElementSOAP);

EnteteSOAP.prototype.versXml = function () {
  return this.enfants.length === 0 ? "" : ElementSOAP.prototype.versXml.call(this);
};
