// Fuzz target: what the HTTP client and the address helpers parse from users
// and servers. The first byte chooses the parser, the rest is its text:
// 0 a URL (split, composed back and split again to the same parts, its query
// parameters listed), 1 an IPv4 address (its dotted form reads back to the
// same address), 2 a raw header block of a 407 answer (the proxy diagnosis
// raises its message with the block, or passes), 3 a proxy setting (server
// list and exceptions separated by a byte 01) and a host, 4 a port text.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "service/http/CvIPAddress.h"
#include "service/http/SessionWinHttp.h"
#include "service/http/UrlHttp.h"

using namespace tessaron;

namespace {

void VerifierUrl(const UString& ATexte) {
  TypeUrlDecomposee u;
  if (!TryDecomposerUrl(u, ATexte)) return;
  UString LComposee;
  if (!TryComposerUrl(u, LComposee)) std::abort();
  TypeUrlDecomposee v;
  if (!TryDecomposerUrl(v, LComposee) || !(u == v)) std::abort();
  std::vector<UString> LPieces;
  const int n = ParametresUrl(u, &LPieces);
  if (n < 0 || size_t(n) != LPieces.size()) std::abort();
  size_t LTaille = 0;
  for (const auto& p : LPieces) LTaille += p.size() + 1;
  if (LTaille > u.ExtraInfo.size()) std::abort();
  TypeUrlDecomposee w;
  (void)RedirectionPermise(true, ATexte, w);
  try {
    (void)EnteteAuthentificationBasique(u);
  } catch (const EExceptionWinhttp&) {
    if (IdentifiantsAutorises(u)) std::abort();
  }
}

void VerifierAdresse(const UString& ATexte) {
  const auto a = TIPAddress::Parse(ATexte);
  int32_t n[4];
  if (TIPAddress::Parse(ATexte, n[0], n[1], n[2], n[3]) != bool(a)) std::abort();
  if (!a) return;
  const auto b = TIPAddress::Parse(a->ToString());
  if (!TIPAddress::Equal(a.get(), b.get())) std::abort();
}

void VerifierDiagnostic(const UString& AEntetes) {
  try {
    VerifierVersionHttpProxy(u"407", u"HTTP/1.0", u"HTTP/1.1", AEntetes);
  } catch (const Exception& e) {
    if (e.Message().find(AEntetes) == UString::npos) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const std::string_view LOctets(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  const UString LTexte = DepuisUtf8(LOctets);
  switch (AOctets[0] % 5) {
    case 0:
      VerifierUrl(LTexte);
      break;
    case 1:
      VerifierAdresse(LTexte);
      break;
    case 2:
      VerifierDiagnostic(LTexte);
      break;
    case 3: {
      TypeInfoProxyHttp LInfo;
      LInfo.GenreConfig = WINHTTP_ACCESS_TYPE_NAMED_PROXY;
      const size_t p = LTexte.find(u'\x01');
      const size_t q = p == UString::npos ? p : LTexte.find(u'\x01', p + 1);
      LInfo.ServeurProxy = LTexte.substr(0, p);
      if (p != UString::npos)
        LInfo.PasDeProxyPour = LTexte.substr(p + 1, q == UString::npos ? q : q - p - 1);
      const UString LHote = q == UString::npos ? UString(u"srv.example") : LTexte.substr(q + 1);
      const TypeProxyRequete r = ProxyDeRequete(LInfo, LHote, LOctets.size() % 2 == 0);
      if (r.Choix == TypeChoixProxy::cpServeur && r.Serveur.empty()) std::abort();
      break;
    }
    default: {
      int32_t LPort;
      const TypeClassePort c = ClasserPort(LTexte, CProtocolePortTcp, LPort);
      if (c == CP_PortValide && (LPort < 1 || LPort > 49151)) std::abort();
      break;
    }
  }
  return 0;
}
