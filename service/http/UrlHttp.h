// URLs and failures of the HTTP client: the exception EExceptionWinhttp with
// the French texts of the error codes that callers test (12002 time-out,
// 12029 no connection, 12032 send again ...), the splitting and composing of
// URLs (TypeUrlDecomposee), the Basic authorisation header, the listing of
// query parameters and the diagnosis of proxies that cannot authenticate a
// HTTP/1.1 request. Nothing here touches the network: the client
// (service/http/ClientHttp.h) and the publication addresses (service/http/CvIPAddress.h)
// build on it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

// Error codes of the HTTP client, as the system numbers them.
inline constexpr uint32_t ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr uint32_t ERROR_INVALID_PARAMETER = 87;
inline constexpr uint32_t ERROR_WINHTTP_TIMEOUT = 12002;
inline constexpr uint32_t ERROR_WINHTTP_INTERNAL_ERROR = 12004;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_URL = 12005;
inline constexpr uint32_t ERROR_WINHTTP_UNRECOGNIZED_SCHEME = 12006;
inline constexpr uint32_t ERROR_WINHTTP_NAME_NOT_RESOLVED = 12007;
inline constexpr uint32_t ERROR_WINHTTP_OPERATION_CANCELLED = 12017;
inline constexpr uint32_t ERROR_WINHTTP_CANNOT_CONNECT = 12029;
inline constexpr uint32_t ERROR_WINHTTP_CONNECTION_ERROR = 12030;
inline constexpr uint32_t ERROR_WINHTTP_RESEND_REQUEST = 12032;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr uint32_t ERROR_WINHTTP_INVALID_HEADER = 12153;
inline constexpr uint32_t ERROR_WINHTTP_REDIRECT_FAILED = 12156;
inline constexpr uint32_t ERROR_WINHTTP_SECURE_FAILURE = 12175;
inline constexpr uint32_t ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR = 12178;
inline constexpr uint32_t ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY = 12185;
inline constexpr uint32_t ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY = 12186;

// A failure of the HTTP client.
class EExceptionWinhttp : public Exception {
 public:
  // ACode other than 0: "Échec de la requête http (0x%0:.8x) : %1:s" with the
  // text of the code ("Erreur non précisée." for a code without one); 0:
  // "Échec de la requête http".
  explicit EExceptionWinhttp(uint32_t ACode);
  // A failure of our own with its message (code 0).
  EExceptionWinhttp(uint32_t ACode, UString AMessage)
      : Exception(std::move(AMessage)), FCode(ACode) {}
  const char16_t* NomClasse() const noexcept override { return u"EExceptionWinhttp"; }
  uint32_t Code() const noexcept { return FCode; }

 private:
  uint32_t FCode = 0;
};

// The text of an error code; "Erreur non précisée." when it has none.
UString TexteErreurWinhttp(uint32_t ACode);

// A URL split into its parts.
struct TypeUrlDecomposee {
  bool Https = false;
  UString Protocole;  // the scheme as written, empty when none was
  UString NomServeur;
  uint16_t PortTcp = 0;
  UString Identifiant;
  UString MotDePasse;
  UString ParamUrl;   // the path
  UString ExtraInfo;  // query and fragment, beginning with "?" or "#"
  friend bool operator==(const TypeUrlDecomposee&, const TypeUrlDecomposee&) = default;
};

// Splits "scheme://[user[:password]@]server[:port][/path][?query][#fragment]".
// Any scheme of letters and digits parses as http, except https; the port
// defaults to the scheme's (80 or 443). False, and an empty record, for a
// URL without scheme or server, with a bad port, or holding control
// characters.
bool TryDecomposerUrl(TypeUrlDecomposee& AResultat, UStringView AUrl);
// The same; raises EExceptionWinhttp 12005 on failure.
TypeUrlDecomposee DecomposerUrl(UStringView AUrl);
// Composes the URL back (the port only when it is not the scheme's default),
// with Protocole as its scheme when it is not empty. False and an empty text
// when the server is empty or holds characters that a URL cannot carry.
bool TryComposerUrl(const TypeUrlDecomposee& AUrl, UString& AResultat);
// The same; raises EExceptionWinhttp 12005 on failure.
UString ComposerUrl(const TypeUrlDecomposee& AUrl);

// True for the names and addresses of the machine itself: "localhost",
// 127.x.x.x and ::1.
bool EstHoteBouclage(UStringView AHote);
// Credentials may travel to this URL: it is HTTPS or its server is the
// machine itself.
bool IdentifiantsAutorises(const TypeUrlDecomposee& AUrl);

// "Authorization: Basic " followed by the Base64 form of
// "Identifiant:MotDePasse" in code page 1252, when Identifiant is not empty;
// otherwise the empty text. Raises EExceptionWinhttp when the URL is plain
// HTTP to another machine: credentials go over HTTPS only.
UString EnteteAuthentificationBasique(const TypeUrlDecomposee& AUrl);

// Whether a redirect to AUrlCible is followed: only to http or https, never
// from HTTPS down to HTTP. AUrl receives the target split.
bool RedirectionPermise(bool ADepuisHttps, UStringView AUrlCible, TypeUrlDecomposee& AUrl);

// The query parameters of ExtraInfo, as written (not decoded): the pieces
// between "&" after "?" up to "#" or the end, an empty piece between two "&"
// included, none after a final "&". 0 when ExtraInfo does not begin with "?".
// AListe (optional) is emptied, then receives the pieces.
int ParametresUrl(const TypeUrlDecomposee& AUrl, std::vector<UString>* AListe = nullptr);

// The check of a proxy's HTTP version after a complete exchange: a 407
// answered in HTTP/1.0 to a HTTP/1.1 request, offering NTLM, means a proxy
// that cannot authenticate the request. Raises Exception naming the Squid
// version found in AEntetesBrutes (2.4 to 3.1), or the general message,
// followed by the raw headers; returns in every other case.
void VerifierVersionHttpProxy(UStringView AStatut, UStringView AVersionReponse,
                              UStringView AVersionAttendue, UStringView AEntetesBrutes);

}  // namespace tessaron
