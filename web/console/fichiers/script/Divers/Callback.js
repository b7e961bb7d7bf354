// A function with its context and leading arguments, called later.
function Callback(aFonction, aContexte, aArguments) {
  this.fonction = aFonction;
  this.contexte = aContexte || null;
  this.argumentsFixes = aArguments || [];
}

Callback.prototype.appeler = function () {
  if (!MethodesObjet.estFonction(this.fonction)) {
    return undefined;
  }
  var lArguments = this.argumentsFixes.concat(Array.prototype.slice.call(arguments));
  return this.fonction.apply(this.contexte, lArguments);
};

// A function, a Callback or nothing made a Callback.
Callback.depuis = function (aValeur, aContexte) {
  return aValeur instanceof Callback ? aValeur : new Callback(aValeur, aContexte);
};
