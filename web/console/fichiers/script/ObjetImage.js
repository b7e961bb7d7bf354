// The published images of the console (plain addresses under "images/").
function ObjetImage() {
  this.dossier = "images/";
}

ObjetImage.prototype.url = function (aNom) {
  return this.dossier + aNom;
};

// An image element; its title is encoded like every text.
ObjetImage.prototype.html = function (aNom, aTitre, aClasse) {
  return GComposeHtml.balise("img", {
    src: this.url(aNom),
    alt: aTitre || "",
    title: aTitre || "",
    "class": aClasse || "Image"
  });
};

var GImage = new ObjetImage();
