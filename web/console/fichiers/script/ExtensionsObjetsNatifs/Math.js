// Additions to Math (never replacing what the browser has).
(function () {
  "use strict";
  if (typeof Math.borner !== "function") {
    // The value kept between the two bounds.
    Math.borner = function (aValeur, aMin, aMax) {
      return Math.min(aMax, Math.max(aMin, aValeur));
    };
  }
  if (typeof Math.arrondir !== "function") {
    // Rounded to that many decimals.
    Math.arrondir = function (aValeur, aDecimales) {
      var lFacteur = Math.pow(10, aDecimales || 0);
      return Math.round(aValeur * lFacteur) / lFacteur;
    };
  }
})();
