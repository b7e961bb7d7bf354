// The request and response records of the HTTP layer, in place of the
// operating system's HTTP service structures: the verb, the 41 request
// headers known by identifier (others kept by name in arrival order), the
// request target as received, the transport addresses; the response's
// status, its 30 known headers and the headers it sends by name. The
// listener fills a request record; an exchange (web/EchangeServeurHttp.h)
// reads it and prepares the response record that the listener sends.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

// The verbs, in the HTTP service's order.
enum HTTP_VERB : uint8_t {
  HttpVerbUnparsed,
  HttpVerbUnknown,
  HttpVerbInvalid,
  HttpVerbOPTIONS,
  HttpVerbGET,
  HttpVerbHEAD,
  HttpVerbPOST,
  HttpVerbPUT,
  HttpVerbDELETE,
  HttpVerbTRACE,
  HttpVerbCONNECT,
  HttpVerbTRACK,
  HttpVerbMOVE,
  HttpVerbCOPY,
  HttpVerbPROPFIND,
  HttpVerbPROPPATCH,
  HttpVerbMKCOL,
  HttpVerbLOCK,
  HttpVerbUNLOCK,
  HttpVerbSEARCH,
  HttpVerbMaximum
};

// "HttpVerbGET"...; empty out of range.
const char* NomEnumerationVerbeHttp(HTTP_VERB AVerbe);
// The verb of a method name as sent ("GET", exact case); HttpVerbUnknown for
// another method.
HTTP_VERB VerbeHttpDeMethode(std::string_view AMethode);

// Header identifiers: 0 to 40 for a request, 0 to 29 for a response (20 to
// 29 name other headers in a response).
enum HTTP_HEADER_ID : int {
  HttpHeaderCacheControl = 0,
  HttpHeaderConnection = 1,
  HttpHeaderDate = 2,
  HttpHeaderKeepAlive = 3,
  HttpHeaderPragma = 4,
  HttpHeaderTrailer = 5,
  HttpHeaderTransferEncoding = 6,
  HttpHeaderUpgrade = 7,
  HttpHeaderVia = 8,
  HttpHeaderWarning = 9,
  HttpHeaderAllow = 10,
  HttpHeaderContentLength = 11,
  HttpHeaderContentType = 12,
  HttpHeaderContentEncoding = 13,
  HttpHeaderContentLanguage = 14,
  HttpHeaderContentLocation = 15,
  HttpHeaderContentMd5 = 16,
  HttpHeaderContentRange = 17,
  HttpHeaderExpires = 18,
  HttpHeaderLastModified = 19,
  HttpHeaderAccept = 20,
  HttpHeaderAcceptCharset = 21,
  HttpHeaderAcceptEncoding = 22,
  HttpHeaderAcceptLanguage = 23,
  HttpHeaderAuthorization = 24,
  HttpHeaderCookie = 25,
  HttpHeaderExpect = 26,
  HttpHeaderFrom = 27,
  HttpHeaderHost = 28,
  HttpHeaderIfMatch = 29,
  HttpHeaderIfModifiedSince = 30,
  HttpHeaderIfNoneMatch = 31,
  HttpHeaderIfRange = 32,
  HttpHeaderIfUnmodifiedSince = 33,
  HttpHeaderMaxForwards = 34,
  HttpHeaderProxyAuthorization = 35,
  HttpHeaderReferer = 36,
  HttpHeaderRange = 37,
  HttpHeaderTe = 38,
  HttpHeaderTranslate = 39,
  HttpHeaderUserAgent = 40,
  HttpHeaderRequestMaximum = 41,

  HttpHeaderAcceptRanges = 20,
  HttpHeaderAge = 21,
  HttpHeaderEtag = 22,
  HttpHeaderLocation = 23,
  HttpHeaderProxyAuthenticate = 24,
  HttpHeaderRetryAfter = 25,
  HttpHeaderServer = 26,
  HttpHeaderSetCookie = 27,
  HttpHeaderVary = 28,
  HttpHeaderWwwAuthenticate = 29,
  HttpHeaderResponseMaximum = 30
};

// The name of a request or response header ("Content-Type"); empty out of range.
std::string_view NomEnteteRequeteHttp(int AIdentifiant);
std::string_view NomEnteteReponseHttp(int AIdentifiant);
// The request identifier of a header name (without case); -1 when unlisted.
int IdentifiantEnteteRequeteHttp(std::string_view ANom);

struct TypeEnteteHttp {
  std::string Nom;
  std::string Valeur;
};

// A request as received: texts are the bytes sent.
struct TypeRequeteHttp {
  uint64_t Identifiant = 0;
  HTTP_VERB Verbe = HttpVerbUnparsed;
  std::string Methode;  // the method as sent
  std::string Cible;    // path and query as received, escapes kept
  bool Https = false;
  uint16_t VersionMajeure = 1;
  uint16_t VersionMineure = 1;
  std::array<std::string, HttpHeaderRequestMaximum> EntetesConnus;
  std::vector<TypeEnteteHttp> EntetesInconnus;  // in arrival order
  sockaddr_storage AdresseLocale{};             // ss_family AF_UNSPEC when unknown
  sockaddr_storage AdresseDistante{};

  // A header as received: a known one sent twice is joined with ", ".
  void AjouterEntete(std::string_view ANom, std::string_view AValeur);
  // The method, and its verb.
  void SetMethode(std::string_view AMethode);
};

// The response as the listener sends it, prepared by the exchange: views into
// the exchange, valid until it changes.
struct TypeReponseHttp {
  uint16_t Statut = 0;
  std::string_view Raison;
  std::array<std::string_view, HttpHeaderResponseMaximum> EntetesConnus;
  std::vector<std::pair<std::string_view, std::string_view>> EntetesInconnus;
  std::string_view Corps;
  bool Deconnecter = false;
};

}  // namespace tessaron
