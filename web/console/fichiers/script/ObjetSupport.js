// What the console needs of the browser.
var ObjetSupport = {
  manques: function () {
    var r = [];
    if (typeof XMLHttpRequest === "undefined") {
      r.push("XMLHttpRequest");
    }
    if (typeof FormData === "undefined") {
      r.push("FormData");
    }
    if (typeof DOMParser === "undefined") {
      r.push("DOMParser");
    }
    if (typeof Object.create !== "function") {
      r.push("Object.create");
    }
    return r;
  },
  estSupporte: function () {
    return ObjetSupport.manques().length === 0;
  }
};
