// The base upload: a form with the file input "fichier" and the hidden,
// empty "NomFichier", posted to "uploadfichier". The server answers one
// line: "1|" and the stored path, or "0|" and the failure's message.
function ObjetInputFile(aNom, aPere, aEvenement, aParametres) {
  ObjetInterface.call(this, aNom, aPere, aEvenement);
  var LParametres = aParametres || {};
  this.libelle = LParametres.libelle || "";
  this.extensions = LParametres.extensions || [];
  this.url = LParametres.url || "uploadfichier";
}
ObjetInputFile.prototype = Object.create(ObjetInterface.prototype);
ObjetInputFile.prototype.constructor = ObjetInputFile;

// The answer of the upload: {succes, chemin, message}. Success is "|" as
// second character after "1"; any other answer is a failure.
ObjetInputFile.lireReponse = function (aTexte) {
  var LTexte = String(aTexte === undefined || aTexte === null ? "" : aTexte).replace(/[\r\n]+$/, "");
  if (LTexte.charAt(1) === "|" && LTexte.charAt(0) === "1") {
    return {succes: true, chemin: LTexte.substring(2), message: ""};
  }
  if (LTexte.charAt(1) === "|" && LTexte.charAt(0) === "0") {
    return {succes: false, chemin: "", message: LTexte.substring(2)};
  }
  return {succes: false, chemin: "", message: GTraductions.getTexte("upload.formatReponseIncorrect")};
};

ObjetInputFile.prototype.composeHtml = function () {
  var LAccept = this.extensions.length > 0 ? "." + this.extensions.join(",.") : null;
  return GComposeHtml.balise("form", {
    id: this.getId("form"),
    "class": "ObjetInputFile",
    method: "post",
    enctype: "multipart/form-data",
    action: this.url
  }, GComposeHtml.balise("label", {"class": "ObjetBouton ObjetInputFile_Libelle", "for": this.getId("fichier")},
    GChaine.toHtml(this.libelle)) +
    GComposeHtml.balise("input", {id: this.getId("fichier"), type: "file", name: "fichier", accept: LAccept,
      "class": "ObjetInputFile_Fichier"}) +
    GComposeHtml.balise("input", {type: "hidden", name: "NomFichier", value: ""}));
};

ObjetInputFile.prototype.apresAffichage = function () {
  GNavigateur.surEvenement(this.getId("fichier"), EEvent.change, this.surChoix, this);
};

ObjetInputFile.prototype.extensionValide = function (aNom) {
  if (this.extensions.length === 0) {
    return true;
  }
  var LPoint = aNom.lastIndexOf(".");
  var LExtension = LPoint >= 0 ? aNom.substring(LPoint + 1).toLowerCase() : "";
  return this.extensions.indexOf(LExtension) >= 0;
};

ObjetInputFile.prototype.surChoix = function () {
  var LInput = GHtml.getElement(this.getId("fichier"));
  if (!LInput || !LInput.files || LInput.files.length === 0) {
    return;
  }
  var LNom = LInput.files[0].name;
  if (!this.extensionValide(LNom)) {
    LInput.value = "";
    this.callback(EGenreEvenementFenetreUpload.Echec, {
      message: GTraductions.getTexte("upload.echecSelection").replace("%s", this.extensions.join(", "))
    });
    return;
  }
  this.envoyer();
};

// Posts the form; the callback receives Succes {chemin, nom} or Echec {message}.
ObjetInputFile.prototype.envoyer = function () {
  var LForm = GHtml.getElement(this.getId("form"));
  var LInput = GHtml.getElement(this.getId("fichier"));
  var LNom = LInput && LInput.files && LInput.files.length > 0 ? LInput.files[0].name : "";
  var LRequete = new XMLHttpRequest();
  var LObjet = this;
  GApplication.bloquer(true, "principal.transfertFichier");
  LRequete.open("POST", this.url, true);
  LRequete.onreadystatechange = function () {
    if (LRequete.readyState !== 4) {
      return;
    }
    GApplication.bloquer(false);
    if (LInput) {
      LInput.value = "";
    }
    var LReponse = LRequete.status === 200 ? ObjetInputFile.lireReponse(LRequete.responseText) : {
      succes: false,
      message: GTraductions.getTexte("upload.formatReponseIncorrect")
    };
    if (LReponse.succes) {
      LObjet.callback(EGenreEvenementFenetreUpload.Succes, {chemin: LReponse.chemin, nom: LNom});
    } else {
      LObjet.callback(EGenreEvenementFenetreUpload.Echec, {message: LReponse.message});
    }
  };
  LRequete.send(new FormData(LForm));
};
