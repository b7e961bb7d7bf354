/*
 * Fetches a URL with one synchronous GET through the HTTP client and hands back the numeric status
 * and the raw body bytes. The URL is split first; its parts then feed the authorisation header,
 * the connection and the request path.
 */
#include "service/http/TelechargementLangueHttp.h"

#include "foundation/noyau/Chaine.h"
#include "service/http/ClientHttp.h"
#include "service/http/UrlHttp.h"

namespace tessaron {

int32_t TTelechargementLangueHttp::Telecharger(const UString& AUrl, std::string& ACorps) {
  const TypeUrlDecomposee LUrl = DecomposerUrl(AUrl);
  UString LEntetes;
  if (!LUrl.Identifiant.empty()) LEntetes = EnteteAuthentificationBasique(LUrl);
  TClientHttp LClient(nullptr, LUrl.NomServeur, LUrl.PortTcp);
  UString LChemin = LUrl.ParamUrl.empty() ? UString(u"/") : LUrl.ParamUrl;
  LChemin += LUrl.ExtraInfo;
  TRequeteHttp LRequete(LClient, u"GET", LChemin, LUrl.Https, true, u"HTTP/1.1");
  LRequete.Executer({}, LEntetes, false);
  const std::vector<uint8_t>& LReponse = LRequete.Reponse();
  ACorps.assign(LReponse.begin(), LReponse.end());
  int32_t LStatut = 0;
  for (char16_t c : LRequete.StatutReponse()) {
    // A status text with a non-digit gives 0, and so does an empty one; the bound stops the number
    // from overflowing.
    if (c < u'0' || c > u'9' || LStatut > 9999) return 0;
    LStatut = LStatut * 10 + (c - u'0');
  }
  return LStatut;
}

void InstallerTelechargementLangueHttp() {
  static TTelechargementLangueHttp GTelechargement;
  InstallerTelechargementLangue(&GTelechargement);
}

}  // namespace tessaron
