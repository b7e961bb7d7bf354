// How an operation's messages travel in the body: use, namespace and
// encoding style (soap:body of a binding).
function WS_Corps(aUtilisation, aEspace, aStyleEncodage) {
  this.utilisation = aUtilisation || WS_Enumeres.Utilisation.Encodee;
  this.espace = aEspace;
  this.styleEncodage = aStyleEncodage || EspaceDeNommage.SOAP_ENC.uri;
}
