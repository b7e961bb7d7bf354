// The base of every HTTP request handler: the address check (Verifier), the
// POST check, the response (ComposerReponse), and the largest Content-Length
// a POST may announce. The address check judges the transport peer; the
// first "x-forwarded-for" address counts only when the peer is one of the
// trusted proxies ("PROXYSCONFIANCE", empty by default). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "web/ConnexionHttp.h"
#include "web/PlagesAdressesIp.h"

namespace tessaron {

// The trusted proxies as a range list text (TPlagesAdressesIp); empty trusts
// none. Main thread.
void SetProxysConfianceHttp(UStringView APlages);
UString ProxysConfianceHttp();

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
  virtual UString TexteCorpsPourTrace(std::string_view ACorps, UStringView AContentType, bool AReponse);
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
