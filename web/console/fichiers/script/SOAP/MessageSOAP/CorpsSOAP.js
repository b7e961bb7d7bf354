// The Body of an envelope, in the SOAP encoding (section 5).
function CorpsSOAP() {
  ElementSOAP.call(this, EspaceDeNommage.SOAP_ENV.nom("Body"));
  this.ajouterAttribut(new AttributXML(EspaceDeNommage.SOAP_ENV.nom("encodingStyle"), EspaceDeNommage.SOAP_ENC.uri));
}

MethodesObjet.heriter(CorpsSOAP, ElementSOAP);
