// The base of every HTTP request handler: the address check (Verifier), the
// POST check, the response (ComposerReponse), and the largest Content-Length
// a POST may announce. The address check judges the caller's address
// (AdresseClientHttp: the forwarded one when the peer is one of the trusted
// proxies, "PROXYSCONFIANCE", empty by default). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "service/http/CvIPAddress.h"
#include "web/ConnexionHttp.h"
#include "web/PlagesAdressesIp.h"

namespace tessaron {

// The trusted proxies as a range list text (TPlagesAdressesIp); empty trusts
// none. Main thread.
void SetProxysConfianceHttp(UStringView APlages);
UString ProxysConfianceHttp();

// The caller's address, which every address rule judges: when the transport
// peer is a trusted proxy, the last address of "x-forwarded-for" that is no
// trusted proxy (each proxy appends the peer it saw; what comes before may
// be the client's own invention); otherwise, or when the proxy forwarded
// none, the peer ("::1" as 127.0.0.1). Nil when it does not read as IPv4
// (an IPv6 peer other than "::1", a forwarded address that is none).
std::unique_ptr<TIPAddress> AdresseClientHttp(IConnexionHttp& AClient);
// The caller is on this machine (AdresseClientHttp is a 127.x address).
bool ClientLocalHttp(IConnexionHttp& AClient);
// The caller reached the server over https: through a trusted proxy, when
// it says so ("x-forwarded-proto: https"), else the connection's own.
bool ClientHttpsHttp(IConnexionHttp& AClient);

class TTraitementRequeteHttp {
 public:
  // 10 MiB.
  static constexpr int64_t KTailleMaxContentLengthParDefaut = 10485760;

  TTraitementRequeteHttp() = default;
  virtual ~TTraitementRequeteHttp() = default;
  TTraitementRequeteHttp(const TTraitementRequeteHttp&) = delete;
  TTraitementRequeteHttp& operator=(const TTraitementRequeteHttp&) = delete;

  // Allowed when no ranges are set or the caller's address is in one;
  // otherwise the 403 page is set and false answered.
  virtual bool Verifier(IConnexionHttp& aClient);
  virtual void ComposerReponse(IConnexionHttp& aConnexion) = 0;
  // AFirst + "<BR>" + ASecond.
  virtual UString ConcatenerLignesHtml(UStringView AFirst, UStringView ASecond);
  virtual bool VerifierPost(IConnexionHttp& aConnexion);
  // Verifier, then ComposerReponse when it answered true.
  virtual void VerifierEtComposerReponse(IConnexionHttp& aConnexion);

  // What the HTTP trace writes of a body this handler receives (AReponse
  // false) or answers: by default only its length and content type, never its
  // bytes (passwords, uploaded bases, logins). Handlers of public content let
  // bodies through (TexteCorpsVisible); others may mask the values they know.
  virtual UString TexteCorpsPourTrace(std::string_view ACorps, UStringView AContentType,
                                      bool AReponse);
  // "[n octets, type]".
  static UString TexteCorpsMasque(std::string_view ACorps, UStringView AContentType);
  // The bytes as single-byte characters, each byte above 127 as "."; with
  // AUtf8, read as UTF-8 first (one "." a character above 127).
  static UString TexteCorpsVisible(std::string_view ACorps, bool AUtf8 = false);

  // Creates the ranges when missing and loads them from a non-empty text.
  void SetIpsAutorisees(UStringView ATexte);
  const TPlagesAdressesIp* IpsAutorisees() const { return FIpsAutorisees.get(); }
  int64_t TailleMaxContentLength() const { return FTailleMaxContentLength; }
  void SetTailleMaxContentLength(int64_t AValeur) { FTailleMaxContentLength = AValeur; }

 private:
  std::unique_ptr<TPlagesAdressesIp> FIpsAutorisees;
  int64_t FTailleMaxContentLength = KTailleMaxContentLengthParDefaut;
};

}  // namespace tessaron
