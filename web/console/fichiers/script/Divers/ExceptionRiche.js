// A failure as the pages show it: the kind, code, message, detail and fault
// type of a SOAP fault or HTTP error (GCommunication's error handler), or
// of our own checks.
function ExceptionRiche(aCode, aMessage, aDetail, aType, aGenre) {
  this.code = aCode === undefined || aCode === null ? "" : String(aCode);
  this.message = aMessage === undefined || aMessage === null ? "" : String(aMessage);
  this.detail = aDetail === undefined || aDetail === null ? "" : aDetail;
  this.type = aType ? String(aType) : "";
  this.genre = aGenre ? String(aGenre) : "";
}

ExceptionRiche.depuisErreur = function (aErreur) {
  if (aErreur instanceof ExceptionRiche) {
    return aErreur;
  }
  if (!aErreur) {
    return new ExceptionRiche("", "", "");
  }
  if (typeof aErreur === "string") {
    return new ExceptionRiche("", aErreur, "");
  }
  return new ExceptionRiche(aErreur.code, aErreur.message, aErreur.detail, aErreur.type, aErreur.genre);
};

// Whether the failure is the fault of that name, whatever part carries it.
ExceptionRiche.prototype.estFaute = function (aNom) {
  var LDetail = typeof this.detail === "string" ? this.detail : JSON.stringify(this.detail || "");
  return this.type === aNom || this.code.indexOf(aNom) >= 0 || LDetail.indexOf(aNom) >= 0;
};

ExceptionRiche.prototype.toString = function () {
  return this.message || this.code;
};
