// The server's state as GetInfosEtatServeur gives it: whether the base is in
// service, whether a base is loaded and its coded path, the exclusive mode.
function ObjetInfoBaseChargee() {
  this.actif = false;
  this.baseChargee = false;
  this.nomBase = "";
  this.modeExclusif = false;
}

ObjetInfoBaseChargee.versBooleen = function (aValeur) {
  return aValeur === true || aValeur === "true" || aValeur === 1 || aValeur === "1";
};

ObjetInfoBaseChargee.depuisResultat = function (aResultat) {
  var r = new ObjetInfoBaseChargee();
  if (aResultat) {
    r.actif = ObjetInfoBaseChargee.versBooleen(aResultat.Actif);
    r.baseChargee = ObjetInfoBaseChargee.versBooleen(aResultat.BaseChargee);
    r.nomBase = aResultat.NomBaseChargee === undefined || aResultat.NomBaseChargee === null ? "" :
      String(aResultat.NomBaseChargee);
    r.modeExclusif = ObjetInfoBaseChargee.versBooleen(aResultat.ModeExclusif);
  }
  return r;
};

// The base's file name, as the pages show it.
ObjetInfoBaseChargee.prototype.getNomAffiche = function () {
  return GChaine.nomFichier(this.nomBase);
};

ObjetInfoBaseChargee.prototype.estEgal = function (aAutre) {
  return !!aAutre && this.actif === aAutre.actif && this.baseChargee === aAutre.baseChargee &&
    this.nomBase === aAutre.nomBase && this.modeExclusif === aAutre.modeExclusif;
};
