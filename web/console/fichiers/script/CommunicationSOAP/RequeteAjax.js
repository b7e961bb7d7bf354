// A SOAP request over MoteurAjax: the envelope posted to the port's
// address with the quoted SOAPAction. The browser resends the console's
// Basic credentials by itself; nothing of them is kept here.
function RequeteAjax(aUrl, aAction, aXml) {
  this.url = aUrl;
  this.action = aAction;
  this.xml = aXml;
}

RequeteAjax.prototype.envoyer = function (aSurReponse, aSurEchec) {
  return MoteurAjax.envoyer({
    url: this.url,
    methode: "POST",
    donnees: this.xml,
    typeContenu: "text/xml; charset=utf-8",
    entetes: {SOAPAction: this.action},
    surSucces: function (aTexte) {
      aSurReponse(aTexte);
    },
    surErreur: function (aStatut, aTexte, aXhr, aRaison) {
      aSurEchec(aStatut, aTexte, aRaison);
    }
  });
};

// The transport of NoeudSOAPEmetteur.
RequeteAjax.transport = function (aRequete, aSurReponse, aSurEchec) {
  new RequeteAjax(aRequete.url, aRequete.action, aRequete.xml).envoyer(aSurReponse, aSurEchec);
};
