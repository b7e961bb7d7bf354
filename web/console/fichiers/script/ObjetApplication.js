// The browser application of a space: its start options and the element
// that holds its page. GApplication is set by the product's Main.
function ObjetApplication(aParametres) {
  var LParametres = aParametres || {};
  this.modeOptimise = LParametres.modeOptimise === true;
  // The connection profile of the address: data only, never written into
  // the page nor run.
  this.profilConnexion = typeof LParametres.profilConnexion === "string" ? LParametres.profilConnexion : "";
  // Without the supervisor's password the server only lets the console read:
  // its refusal and the supervisor's login, shown in place of the changes.
  this.consultationSeule = typeof LParametres.consultationSeule === "string" ? LParametres.consultationSeule : "";
  this.loginSuperviseur = typeof LParametres.loginSuperviseur === "string" ? LParametres.loginSuperviseur : "";
  this.idConteneur = LParametres.idConteneur || "div";
  this.idBloquer = "bloquer";
  this.nbBlocages = 0;
}

ObjetApplication.prototype.getConteneur = function () {
  return document.getElementById(this.idConteneur);
};

// Blocks the interface while a request runs; calls nest.
ObjetApplication.prototype.bloquer = function (aBloquer) {
  this.nbBlocages = Math.max(0, this.nbBlocages + (aBloquer ? 1 : -1));
  var LElement = document.getElementById(this.idBloquer);
  if (LElement) {
    LElement.style.display = this.nbBlocages > 0 ? "" : "none";
  }
};

ObjetApplication.prototype.estBloquee = function () {
  return this.nbBlocages > 0;
};

var GApplication = null;
