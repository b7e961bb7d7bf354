// An XML namespace and the prefix the library writes for it.
function EspaceDeNommage(aPrefixe, aUri) {
  this.prefixe = aPrefixe;
  this.uri = aUri;
}

EspaceDeNommage.prototype.nom = function (aLocal) {
  return new NomQualifie(this.prefixe, aLocal);
};

EspaceDeNommage.SOAP_ENV = new EspaceDeNommage("SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/");
EspaceDeNommage.SOAP_ENC = new EspaceDeNommage("SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/");
EspaceDeNommage.XSD = new EspaceDeNommage("xsd", "http://www.w3.org/2001/XMLSchema");
EspaceDeNommage.XSI = new EspaceDeNommage("xsi", "http://www.w3.org/2001/XMLSchema-instance");
