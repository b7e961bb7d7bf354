// The AJAX layer over jQuery: one request, its answer as text, its failure
// with the HTTP status. Counts the requests under way and publishes their
// start and end on the events manager (GestionnaireEvenements.commun()).
var MoteurAjax = {
  nombreEnCours: 0,
  delaiParDefaut: 120000,

  // aRequete: {url, methode ("POST"), donnees (text), typeContenu, entetes
  // ({nom: valeur}), delai (ms), surSucces(texte, xhr), surErreur(statut,
  // texte, xhr, raison)}. Returns the jqXHR.
  envoyer: function (aRequete) {
    var lRequete = aRequete || {};
    MoteurAjax.nombreEnCours++;
    MoteurAjax.publier(MessagesEvenements_Projet.AppelDebut, lRequete.url);
    var lFini = false;
    function terminer() {
      if (!lFini) {
        lFini = true;
        MoteurAjax.nombreEnCours--;
        MoteurAjax.publier(MessagesEvenements_Projet.AppelFin, lRequete.url);
      }
    }
    return jQuery.ajax({
      url: lRequete.url,
      type: lRequete.methode || "POST",
      data: lRequete.donnees,
      contentType: lRequete.typeContenu || "text/plain; charset=utf-8",
      headers: lRequete.entetes || {},
      dataType: "text",
      processData: false,
      cache: false,
      timeout: MethodesObjet.estNombre(lRequete.delai) ? lRequete.delai : MoteurAjax.delaiParDefaut,
      success: function (aTexte, aStatut, aXhr) {
        terminer();
        if (MethodesObjet.estFonction(lRequete.surSucces)) {
          lRequete.surSucces(aTexte, aXhr);
        }
      },
      error: function (aXhr, aRaison) {
        terminer();
        if (MethodesObjet.estFonction(lRequete.surErreur)) {
          lRequete.surErreur(aXhr ? aXhr.status : 0, aXhr ? aXhr.responseText || "" : "", aXhr, aRaison || "");
        }
      }
    });
  },

  publier: function (aMessage, aUrl) {
    if (typeof GestionnaireEvenements === "function") {
      GestionnaireEvenements.commun().publier(
        new Evenement(aMessage, Enumere_CategorieEvenement.Communication, Enumere_Statut.Information, {url: aUrl})
      );
    }
  }
};
