/*
 * Serves prepared texts held in FReponse, either unchanged or, for a WSDL, with its addresses
 * rewritten for the request being answered. The text is filled at construction and the
 * ComposerReponse methods only read it.
 */
#include "web/TraitementRequeteWsdl.h"

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/FluxTexte.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "web/ConnexionHttp.h"

namespace tessaron {

namespace {

// Going on after the inserted text keeps a replacement that contains the pattern from looping for
// ever. AMotif must not be empty.
void RemplacerToutWsdl(UString& ATexte, UStringView AMotif, UStringView APar) {
  size_t p = 0;
  while ((p = ATexte.find(AMotif, p)) != UString::npos) {
    ATexte.replace(p, AMotif.size(), APar);
    p += APar.size();
  }
}

// The folder of the request's path ("/kiv/admin/x.wsdl" gives "/kiv/admin"),
// empty when the path is not a plain absolute one.
UString DossierRequeteWsdl(UStringView AChemin) {
  if (AChemin.empty() || AChemin.front() != u'/') return {};
  const size_t p = AChemin.rfind(u'/');
  return UString(AChemin.substr(0, p));
}

}  // namespace

void TTraitementRequeteHttpAvecReponsePrechargee::ComposerReponse(IConnexionHttp& aClient) {
  aClient.SetTexteReponse(FReponse);
}

TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::
    TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(UStringView ANomRessource) {
  OuvrirRessourceTexte(ANomRessource)->LireContenu(FReponse, TEncodage::UTF8());
}

void TTraitementRequeteWsdl::ComposerReponse(IConnexionHttp& aClient) {
  UString LHote = aClient.GetEnteteConnu(HttpHeaderHost);
  if (LHote.empty()) LHote = aClient.GetAdresseIPLocale() + u":" + aClient.GetPortLocal();
  const UString LHoteXml = EchapperTexteXml(LHote, true);
  const UString LRacine = EchapperTexteXml(DossierRequeteWsdl(aClient.GetChemin()), true);
  // Works on a copy: FReponse must keep its placeholders for the next request.
  UString LTexte = FReponse;
  RemplacerToutWsdl(
      LTexte, u"http://{RequestHost}/",
      UString(aClient.EstHttps() ? u"https://" : u"http://") + LHoteXml + LRacine + u"/");
  RemplacerToutWsdl(LTexte, KHoteRequeteWsdl, LHoteXml);
  aClient.SetTexteReponse(LTexte);
  aClient.SetContentType(u"text/xml");
  aClient.SetCharset(u"utf-8");
}

}  // namespace tessaron
