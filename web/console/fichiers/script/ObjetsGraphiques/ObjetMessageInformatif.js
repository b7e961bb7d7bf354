// The loading message: the page's head block sets GOptionsMsgChargement
// ({etat, nbFichiersSources}) and the three GTraductions... texts, then calls
// GMessageInformatifChargement.Progresser(url) before each file it loads.
// The head is still being read then: the message is put under the document
// element until the body exists, and goes when the page has loaded.
var ObjetMessageInformatif = (function () {
  "use strict";

  function texteGlobal(aNom, aDefaut) {
    var v = window[aNom];
    return typeof v === "string" ? v : aDefaut;
  }

  function ObjetMessageInformatif(aOptions) {
    this.options = aOptions || {};
    this.nombreCharges = 0;
    this.element = null;
    this.avancement = null;
    this.libelle = null;
  }

  ObjetMessageInformatif.prototype.nombreTotal = function () {
    var n = parseInt(this.options.nbFichiersSources, 10);
    return isNaN(n) || n < 1 ? 1 : n;
  };

  ObjetMessageInformatif.prototype.construire = function () {
    if (this.element || !document.documentElement) {
      return;
    }
    var lDiv = document.createElement("div");
    lDiv.className = "MessageInformatif";
    lDiv.setAttribute("role", "status");
    var lTitre = document.createElement("div");
    lTitre.className = "MessageInformatif_Titre";
    lTitre.textContent = texteGlobal("GTraductionsVeuillezPatienter", "");
    var lLibelle = document.createElement("div");
    lLibelle.textContent = texteGlobal("GTraductionsChargementSources", "");
    var lBarre = document.createElement("div");
    lBarre.className = "MessageInformatif_Barre";
    var lAvancement = document.createElement("div");
    lAvancement.className = "MessageInformatif_Avancement";
    lBarre.appendChild(lAvancement);
    lDiv.appendChild(lTitre);
    lDiv.appendChild(lLibelle);
    lDiv.appendChild(lBarre);
    (document.body || document.documentElement).appendChild(lDiv);
    this.element = lDiv;
    this.avancement = lAvancement;
    this.libelle = lLibelle;
  };

  // One more file is about to load (aUrl: its address, for the record).
  ObjetMessageInformatif.prototype.Progresser = function (aUrl) {
    this.nombreCharges++;
    this.dernierFichier = String(aUrl || "");
    this.construire();
    if (this.avancement) {
      var lPourcent = Math.min(100, Math.round((100 * this.nombreCharges) / this.nombreTotal()));
      this.avancement.style.width = lPourcent + "%";
    }
  };

  // The files are there: the display settings are being read.
  ObjetMessageInformatif.prototype.Parametres = function () {
    this.construire();
    if (this.libelle) {
      this.libelle.textContent = texteGlobal("GTraductionsParametres", "");
    }
  };

  ObjetMessageInformatif.prototype.Fermer = function () {
    if (this.element && this.element.parentNode) {
      this.element.parentNode.removeChild(this.element);
    }
    this.element = null;
    this.avancement = null;
    this.libelle = null;
  };

  return ObjetMessageInformatif;
})();

var GMessageInformatifChargement = new ObjetMessageInformatif(
  typeof GOptionsMsgChargement === "object" ? GOptionsMsgChargement : {}
);

if (window.addEventListener) {
  window.addEventListener("load", function () {
    GMessageInformatifChargement.Fermer();
  });
}
