// The HTTP client that every outgoing request of the system goes through
// (SOAP transports, uploads, error reports, the language modules): a
// connection object per server and port (TClientHttp) and a request object
// (TRequeteHttp), executed once, synchronously on the calling thread, or
// asynchronously: the session's thread runs the transfer while the main
// thread keeps handling its messages through an IAttenteRetourAsynchrone.
//
//   TClientHttp LClient(nullptr, u"srv", 8080);
//   TRequeteHttp LRequete(LClient, u"POST", u"/a?b=1", false, false, u"HTTP/1.1");
//   LRequete.Executer(LCorps, u"Content-Type: text/xml", false);
//   if (LRequete.StatutReponse() == u"200") Lire(LRequete.Reponse());
//
// HTTP error statuses are not failures: the caller reads StatutReponse.
// Failures raise EExceptionWinhttp (service/http/UrlHttp.h) with the codes and
// texts of the system. Redirects are followed (at most 10), never from
// HTTPS to HTTP; TLS certificates are verified; cookies are kept per session
// unless turned off; credentials ("Authorization") go only over HTTPS or to
// the machine itself; a response body is bounded
// (TSingletonSessionWinHttp::SetTailleMaximaleReponse).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "service/application/AttenteRetourAsynchrone.h"
#include "service/http/SessionWinHttp.h"
#include "service/http/UrlHttp.h"

namespace tessaron {

// Indexes of the response's headers (GetEntete).
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_TYPE = 1;
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_LENGTH = 5;
inline constexpr uint32_t WINHTTP_QUERY_DATE = 9;
inline constexpr uint32_t WINHTTP_QUERY_LAST_MODIFIED = 11;
inline constexpr uint32_t WINHTTP_QUERY_VERSION = 18;
inline constexpr uint32_t WINHTTP_QUERY_STATUS_CODE = 19;
inline constexpr uint32_t WINHTTP_QUERY_STATUS_TEXT = 20;
inline constexpr uint32_t WINHTTP_QUERY_RAW_HEADERS_CRLF = 22;
inline constexpr uint32_t WINHTTP_QUERY_CONNECTION = 23;
inline constexpr uint32_t WINHTTP_QUERY_CONTENT_ENCODING = 29;
inline constexpr uint32_t WINHTTP_QUERY_LOCATION = 33;
inline constexpr uint32_t WINHTTP_QUERY_SERVER = 37;
inline constexpr uint32_t WINHTTP_QUERY_WWW_AUTHENTICATE = 40;
inline constexpr uint32_t WINHTTP_QUERY_PROXY_AUTHENTICATE = 41;
inline constexpr uint32_t WINHTTP_QUERY_SET_COOKIE = 43;

struct TRequeteHttpEtat;

// A connection to one server and port.
class TClientHttp {
 public:
  // AAttente present: asynchronous requests, waited for through it (on its
  // loop's thread). ASession: the session of that kind when not given.
  // Raises EExceptionWinhttp 12005 for a server name that a URL cannot carry.
  TClientHttp(const IPtr<IAttenteRetourAsynchrone>& AAttente, UStringView AServeur,
              uint16_t APortTcp, TSessionHttp* ASession = nullptr);
  ~TClientHttp();
  TClientHttp(const TClientHttp&) = delete;
  TClientHttp& operator=(const TClientHttp&) = delete;

  const UString& Serveur() const { return FServeur; }
  uint16_t PortTcp() const { return FPortTcp; }
  TSessionHttp* Session() const { return FSession; }
  const IPtr<IAttenteRetourAsynchrone>& Attente() const { return FAttente; }

 private:
  UString FServeur;
  uint16_t FPortTcp;
  TSessionHttp* FSession;
  IPtr<IAttenteRetourAsynchrone> FAttente;
};

// One request, executed once. The connection must outlive it.
class TRequeteHttp {
 public:
  // AMethode: "GET", "POST" ...; AParamUrl: path and query; AHttps: over
  // TLS; APragmaNoCache: "Pragma: no-cache" and "Cache-Control: no-cache";
  // AVersionHttp: "HTTP/1.1" or "HTTP/1.0", also the version expected of a
  // proxy. Raises EExceptionWinhttp 87 for a method that is not a token, or
  // another version.
  TRequeteHttp(TClientHttp& AClientHttp, UStringView AMethode, UStringView AParamUrl, bool AHttps,
               bool APragmaNoCache, UStringView AVersionHttp);
  // A request still running on the session's thread is taken back from it
  // first; its transfer is freed here, on this thread.
  ~TRequeteHttp();
  TRequeteHttp(const TRequeteHttp&) = delete;
  TRequeteHttp& operator=(const TRequeteHttp&) = delete;

  // Time-outs in milliseconds (0: none) of name resolution, connection,
  // sending and receiving (the last two: the longest time without any byte
  // going through). Without this call: none, 60,000, 30,000, 30,000. A
  // time-out fails the request with 12002.
  void AffecterTimeOuts(int32_t AnResolveTimeout, int32_t AnConnectTimeout, int32_t AnSendTimeout,
                        int32_t AnReceiveTimeout);
  // The longest time in milliseconds of the whole request, connection
  // included (0, the default: none). Past it the request fails with 12002.
  void AffecterDelaiTotal(int32_t ADelai);
  // The TLS client certificate of the request: a PEM file holding the
  // certificate and its private key.
  void AjouterCertificatClient(UStringView AFichierPem);
  // No cookie of the session is sent, none received is kept.
  void DesactiverCookies();

  // Sends the request with the body ADonnees (possibly empty) and the extra
  // header lines AEntetesSupplementaires (separated by CR LF), and reads the
  // whole response. Raises EExceptionWinhttp on failure (a bad header line
  // 12153, credentials towards plain HTTP on another machine, a body above the
  // limit); asynchronously, EAbort when the wait is cancelled or the loop
  // closes. With AVerifierVersionHttp, then checks the proxy's version
  // (VerifierVersionHttpProxy).
  void Executer(const std::vector<uint8_t>& ADonnees, UStringView AEntetesSupplementaires,
                bool AVerifierVersionHttp);

  // The header of that index (WINHTTP_QUERY_...) of the final response; empty
  // when absent, or when it is 500 characters long or more.
  UString GetEntete(uint32_t AIndex) const;

  UString VersionReponse() const { return GetEntete(WINHTTP_QUERY_VERSION); }
  UString StatutReponse() const { return GetEntete(WINHTTP_QUERY_STATUS_CODE); }
  UString StrStatutReponse() const { return GetEntete(WINHTTP_QUERY_STATUS_TEXT); }
  UString TypeMimeReponse() const { return GetEntete(WINHTTP_QUERY_CONTENT_TYPE); }
  // The status line and header lines of the final response, whole, each
  // ending with CR LF, then an empty line.
  UString TousLesEntetesReponse() const;
  const std::vector<uint8_t>& Reponse() const;

 private:
  void ExecuterSynchrone();
  void ExecuterAsynchrone();

  [[maybe_unused]] TClientHttp& FClient;
  std::unique_ptr<TRequeteHttpEtat> F;
};

}  // namespace tessaron
