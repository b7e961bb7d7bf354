// A scrolled zone. The pages redraw their content often, so the browser's
// own scroll bars serve them; the jScrollPane plug-in is applied only to a
// zone drawn once (aAvecPlugin).
function ObjetScroll(aNom, aPere, aEvenement) {
  ObjetIdentite.call(this, aNom, aPere, aEvenement);
}
ObjetScroll.prototype = Object.create(ObjetIdentite.prototype);
ObjetScroll.prototype.constructor = ObjetScroll;

ObjetScroll.prototype.appliquer = function (aId, aAvecPlugin) {
  var LElement = GHtml.getElement(aId);
  if (!LElement) {
    return;
  }
  LElement.style.overflow = "auto";
  if (aAvecPlugin && typeof jQuery !== "undefined" && jQuery.fn && typeof jQuery.fn.jScrollPane === "function" &&
      LElement.offsetHeight > 0) {
    try {
      jQuery(LElement).jScrollPane();
    } catch (e) {
      LElement.style.overflow = "auto";
    }
  }
};
