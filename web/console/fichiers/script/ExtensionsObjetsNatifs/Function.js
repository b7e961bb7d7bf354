// Additions to Function.prototype, not enumerable (never replacing what the
// browser has).
(function () {
  "use strict";
  if (typeof Function.prototype.heriteDe !== "function") {
    // Constructor.heriteDe(Mere): the constructor's instances inherit Mere's.
    Object.defineProperty(Function.prototype, "heriteDe", {
      value: function (aMere) {
        return MethodesObjet.heriter(this, aMere);
      },
      writable: true,
      configurable: true
    });
  }
})();
