// One base file of a folder category: its coded path ("|CODE|\...\name"),
// its name, dates and size.
function ObjetBase(aChemin, aCategorie) {
  this.chemin = aChemin || "";
  this.nom = GChaine.nomFichier(this.chemin);
  this.categorie = aCategorie || "";
  this.dateCreation = "";
  this.dateModification = "";
  this.dateTri = "";
  this.taille = 0;
}

ObjetBase.texteEnfant = function (aElement, aNom) {
  var LEnfants = aElement.getElementsByTagName(aNom);
  return LEnfants.length > 0 ? LEnfants[0].textContent : "";
};

ObjetBase.depuisElement = function (aElement, aCategorie) {
  var r = new ObjetBase(ObjetBase.texteEnfant(aElement, "CHEMIN"), aCategorie);
  r.dateCreation = ObjetBase.texteEnfant(aElement, "DATECREATION");
  r.dateModification = ObjetBase.texteEnfant(aElement, "DATEMODIFICATION");
  r.dateTri = r.dateModification || r.dateCreation;
  r.taille = parseInt(ObjetBase.texteEnfant(aElement, "TAILLE"), 10) || 0;
  return r;
};

ObjetBase.prototype.estSauvegarde = function () {
  return this.categorie === EGenreRepertoireDeBase.Sauvegarde;
};

ObjetBase.prototype.estArchive = function () {
  return this.categorie === EGenreRepertoireDeBase.Archivage;
};

// The size as "12,3 Mo".
ObjetBase.prototype.getTailleTexte = function () {
  var LUnites = ["o", "Ko", "Mo", "Go"];
  var LValeur = this.taille;
  var i = 0;
  while (LValeur >= 1024 && i < LUnites.length - 1) {
    LValeur = LValeur / 1024;
    i++;
  }
  return (i === 0 ? String(LValeur) : LValeur.toFixed(1).replace(".", ",")) + " " + LUnites[i];
};
