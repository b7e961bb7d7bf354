// A SOAP fault as the client hands it to the error handlers: genre (an
// Enumere_CodeErreur value when known), code (the typed detail's Code, else
// the faultcode), message (faultstring), type (the detail's type name) and
// detail (the decoded detail record, null without one).
function ErreurSOAP(aCodeFaute, aMessage, aType, aDetail) {
  Exception.call(this, aMessage, aCodeFaute);
  this.name = "ErreurSOAP";
  this.codeFaute = aCodeFaute || "";
  this.type = aType || "";
  this.detail = aDetail === undefined ? null : aDetail;
  if (this.detail && this.detail.Code !== undefined && this.detail.Code !== null) {
    this.code = this.detail.Code;
  }
}

MethodesObjet.heriter(ErreurSOAP, Exception);

// The fault of a Fault element (SOAP 1.1; SOAP 1.2's Code/Reason read too),
// its detail decoded by aLecteur(node) when there is one.
ErreurSOAP.lire = function (aFaute, aLecteur) {
  var lCode = XML.texte(XML.enfant(aFaute, "faultcode"));
  var lMessage = XML.texte(XML.enfant(aFaute, "faultstring"));
  var lDetail = XML.enfant(aFaute, "detail") || XML.enfant(aFaute, "Detail");
  if (!lCode && XML.enfant(aFaute, "Code")) {
    lCode = XML.texte(XML.enfant(XML.enfant(aFaute, "Code"), "Value"));
    lMessage = XML.texte(XML.enfant(XML.enfant(aFaute, "Reason"), "Text"));
  }
  var lElementDetail = lDetail ? XML.enfantsElements(lDetail)[0] : null;
  if (!lElementDetail) {
    return new ErreurSOAP(lCode, lMessage, "", null);
  }
  var lType = NomQualifie.lire(XML.attribut(lElementDetail, EspaceDeNommage.XSI.uri, "type") || "").local ||
    XML.nomLocal(lElementDetail);
  return new ErreurSOAP(lCode, lMessage, lType, aLecteur ? aLecteur(lElementDetail, lType) : null);
};
