#include "web/RequeteHttp.h"

#include <strings.h>

namespace tessaron {

namespace {

constexpr const char* KNomsVerbesRh[HttpVerbMaximum] = {
    "HttpVerbUnparsed", "HttpVerbUnknown", "HttpVerbInvalid",  "HttpVerbOPTIONS",
    "HttpVerbGET",      "HttpVerbHEAD",    "HttpVerbPOST",     "HttpVerbPUT",
    "HttpVerbDELETE",   "HttpVerbTRACE",   "HttpVerbCONNECT",  "HttpVerbTRACK",
    "HttpVerbMOVE",     "HttpVerbCOPY",    "HttpVerbPROPFIND", "HttpVerbPROPPATCH",
    "HttpVerbMKCOL",    "HttpVerbLOCK",    "HttpVerbUNLOCK",   "HttpVerbSEARCH"};

constexpr std::string_view KEntetesRequeteRh[HttpHeaderRequestMaximum] = {"Cache-Control",
                                                                          "Connection",
                                                                          "Date",
                                                                          "Keep-Alive",
                                                                          "Pragma",
                                                                          "Trailer",
                                                                          "Transfer-Encoding",
                                                                          "Upgrade",
                                                                          "Via",
                                                                          "Warning",
                                                                          "Allow",
                                                                          "Content-Length",
                                                                          "Content-Type",
                                                                          "Content-Encoding",
                                                                          "Content-Language",
                                                                          "Content-Location",
                                                                          "Content-MD5",
                                                                          "Content-Range",
                                                                          "Expires",
                                                                          "Last-Modified",
                                                                          "Accept",
                                                                          "Accept-Charset",
                                                                          "Accept-Encoding",
                                                                          "Accept-Language",
                                                                          "Authorization",
                                                                          "Cookie",
                                                                          "Expect",
                                                                          "From",
                                                                          "Host",
                                                                          "If-Match",
                                                                          "If-Modified-Since",
                                                                          "If-None-Match",
                                                                          "If-Range",
                                                                          "If-Unmodified-Since",
                                                                          "Max-Forwards",
                                                                          "Proxy-Authorization",
                                                                          "Referer",
                                                                          "Range",
                                                                          "TE",
                                                                          "Translate",
                                                                          "User-Agent"};

constexpr std::string_view KEntetesReponseRh[HttpHeaderResponseMaximum - 20] = {
    "Accept-Ranges", "Age",    "ETag",       "Location", "Proxy-Authenticate",
    "Retry-After",   "Server", "Set-Cookie", "Vary",     "WWW-Authenticate"};

bool EgalSansCasseRh(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

const char* NomEnumerationVerbeHttp(HTTP_VERB AVerbe) {
  return AVerbe < HttpVerbMaximum ? KNomsVerbesRh[AVerbe] : "";
}

HTTP_VERB VerbeHttpDeMethode(std::string_view AMethode) {
  for (int v = HttpVerbOPTIONS; v < HttpVerbMaximum; ++v)
    if (AMethode == std::string_view(KNomsVerbesRh[v]).substr(8)) return static_cast<HTTP_VERB>(v);
  return HttpVerbUnknown;
}

std::string_view NomEnteteRequeteHttp(int AIdentifiant) {
  return AIdentifiant >= 0 && AIdentifiant < HttpHeaderRequestMaximum
             ? KEntetesRequeteRh[AIdentifiant]
             : std::string_view();
}

std::string_view NomEnteteReponseHttp(int AIdentifiant) {
  if (AIdentifiant >= 20 && AIdentifiant < HttpHeaderResponseMaximum)
    return KEntetesReponseRh[AIdentifiant - 20];
  return AIdentifiant >= 0 && AIdentifiant < 20 ? KEntetesRequeteRh[AIdentifiant]
                                                : std::string_view();
}

int IdentifiantEnteteRequeteHttp(std::string_view ANom) {
  for (int i = 0; i < HttpHeaderRequestMaximum; ++i)
    if (EgalSansCasseRh(ANom, KEntetesRequeteRh[i])) return i;
  return -1;
}

void TypeRequeteHttp::AjouterEntete(std::string_view ANom, std::string_view AValeur) {
  const int i = IdentifiantEnteteRequeteHttp(ANom);
  if (i < 0) {
    EntetesInconnus.push_back({std::string(ANom), std::string(AValeur)});
    return;
  }
  std::string& LValeur = EntetesConnus[static_cast<size_t>(i)];
  if (!LValeur.empty()) LValeur += ", ";
  LValeur += AValeur;
}

void TypeRequeteHttp::SetMethode(std::string_view AMethode) {
  Methode = AMethode;
  Verbe = VerbeHttpDeMethode(AMethode);
}

}  // namespace tessaron
