// A modal window over a veil: a title, a content and a row of buttons. A
// button calls surAction(action); the window closes unless the subclass's
// surValidation answers false. The callback receives the action and the
// window.
function ObjetFenetre(aNom, aPere, aEvenement, aParametres) {
  ObjetInterface.call(this, aNom || ObjetIdentite.nouveauNom("fenetre"), aPere, aEvenement);
  var LParametres = aParametres || {};
  this.titre = LParametres.titre || "";
  this.largeur = LParametres.largeur || 420;
  // [{libelle, action}] in order; a Fermer button by default.
  this.boutons = LParametres.boutons || [{libelle: GTraductions.getTexte("principal.fermer"), action: EGenreAction.Fermer}];
  this.estAffichee = false;
}
ObjetFenetre.prototype = Object.create(ObjetInterface.prototype);
ObjetFenetre.prototype.constructor = ObjetFenetre;

ObjetFenetre.prototype.composeContenu = function () {
  return "";
};

ObjetFenetre.prototype.composeBoutons = function () {
  var r = "";
  for (var i = 0; i < this.boutons.length; i++) {
    r += GComposeHtml.texte("button", {
      type: "button",
      "class": "ObjetBouton ObjetFenetre_Bouton",
      "data-action": this.boutons[i].action
    }, this.boutons[i].libelle);
  }
  return r;
};

ObjetFenetre.prototype.composeHtml = function () {
  return GComposeHtml.balise("div", {"class": "ObjetFenetre_Titre"},
    GComposeHtml.texte("span", {"class": "ObjetFenetre_TexteTitre"}, this.titre) +
    GComposeHtml.balise("button", {type: "button", "class": "ObjetFenetre_Fermer", "data-action": EGenreAction.Fermer,
      title: GTraductions.getTexte("principal.fermer")}, "&#215;")) +
    GComposeHtml.balise("div", {id: this.getId("contenu"), "class": "ObjetFenetre_Contenu"}, this.composeContenu()) +
    GComposeHtml.balise("div", {id: this.getId("message"), "class": "ObjetFenetre_Message", role: "alert"}, "") +
    GComposeHtml.balise("div", {"class": "ObjetFenetre_Boutons"}, this.composeBoutons());
};

ObjetFenetre.prototype.afficher = function () {
  if (this.estAffichee) {
    GHtml.setHtml(this.getId(), this.composeHtml());
  } else {
    var LVoile = document.createElement("div");
    LVoile.id = this.getId("voile");
    LVoile.className = "ObjetFenetre_Voile";
    document.body.appendChild(LVoile);
    var LFenetre = document.createElement("div");
    LFenetre.id = this.getId();
    LFenetre.className = "ObjetFenetre";
    LFenetre.setAttribute("role", "dialog");
    LFenetre.setAttribute("aria-modal", "true");
    LFenetre.style.width = this.largeur + "px";
    LFenetre.innerHTML = this.composeHtml();
    document.body.appendChild(LFenetre);
    this.estAffichee = true;
    GNavigateur.surEvenement(LFenetre, EEvent.keyup, function (aEvent) {
      if (GNavigateur.estToucheEchap(aEvent)) {
        this.surAction(EGenreAction.Fermer);
      }
    }, this);
  }
  GNavigateur.surEvenementAttribut(this.getId(), "data-action", EEvent.click, this.surAction, this);
  GPosition.centrer(GHtml.getElement(this.getId()));
  this.apresAffichage();
  var LSaisie = GHtml.getElement(this.getId()).querySelector("input,button.ObjetFenetre_Bouton");
  if (LSaisie) {
    LSaisie.focus();
  }
};

// A message shown inside the window (a refused input).
ObjetFenetre.prototype.afficherMessage = function (aTexte) {
  GHtml.setTexte(this.getId("message"), aTexte);
};

// False keeps the window open.
ObjetFenetre.prototype.surValidation = function () {
  return true;
};

ObjetFenetre.prototype.surAction = function (aAction) {
  if (!this.estAffichee) {
    return;
  }
  var LAction = parseInt(aAction, 10);
  if (LAction === EGenreAction.Valider && this.surValidation() === false) {
    return;
  }
  this.fermer();
  this.callback(LAction, this);
};

ObjetFenetre.prototype.fermer = function () {
  GHtml.supprimer(this.getId());
  GHtml.supprimer(this.getId("voile"));
  this.estAffichee = false;
};
