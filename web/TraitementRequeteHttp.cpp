/*
 * Decides whether a request may reach its handler and how much of a body the trace shows.
 * VerifierEtComposerReponse runs the check first and composes only if it passed; a failed check
 * has already set the answer. Verifier and ClientLocalHttp judge the address found by
 * AdresseClientHttp, which, like ClientHttpsHttp, believes forwarded headers only from a trusted
 * proxy. The proxies are one list shared by all handlers, read at each request, so
 * SetProxysConfianceHttp takes effect from the next one.
 */
#include "web/TraitementRequeteHttp.h"

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace {

// Built at first use, so it does not depend on the order in which global objects are initialised.
TPlagesAdressesIp& ProxysConfianceTrh() {
  static TPlagesAdressesIp LPlages;
  return LPlages;
}

UString& TexteProxysConfianceTrh() {
  static UString LTexte;
  return LTexte;
}

// The transport peer as IPv4: "::1" stands for 127.0.0.1; another IPv6
// peer is no IPv4 address.
std::unique_ptr<TIPAddress> PairIPv4Trh(IConnexionHttp& AClient) {
  const UString LIp = AClient.GetAdresseIPDistante();
  if (AClient.EstAdresseDistanteIPv6()) return LIp == u"::1" ? TIPAddress::Loopback() : nullptr;
  return TIPAddress::Parse(LIp);
}

bool ParProxyDeConfianceTrh(IConnexionHttp& AClient) {
  const std::unique_ptr<TIPAddress> LPair = PairIPv4Trh(AClient);
  return LPair && ProxysConfianceTrh().Contient(LPair.get());
}

}  // namespace

void SetProxysConfianceHttp(UStringView APlages) {
  TexteProxysConfianceTrh() = UString(APlages);
  ProxysConfianceTrh().Initialiser(APlages);
}

UString ProxysConfianceHttp() {
  return TexteProxysConfianceTrh();
}

std::unique_ptr<TIPAddress> AdresseClientHttp(IConnexionHttp& AClient) {
  const UString LTransmis = AClient.GetXForwardedFor();
  // From a peer that is not a trusted proxy the header is ignored, since any client can write one.
  if (!ParProxyDeConfianceTrh(AClient) || Rogner(LTransmis).empty()) return PairIPv4Trh(AClient);
  UStringView LReste(LTransmis);
  while (!LReste.empty()) {
    const size_t v = LReste.rfind(u',');
    const UStringView LDernier = v == UStringView::npos ? LReste : LReste.substr(v + 1);
    std::unique_ptr<TIPAddress> a = TIPAddress::Parse(LDernier);
    // An entry that does not parse ends the search with null; going on to the left would take an
    // address nobody trusted has vouched for.
    if (!a || !ProxysConfianceTrh().Contient(a.get())) return a;
    LReste = v == UStringView::npos ? UStringView() : LReste.substr(0, v);
  }
  // Each entry was a trusted proxy, so the caller is unknown; the peer is not given in its place.
  return nullptr;
}

bool ClientLocalHttp(IConnexionHttp& AClient) {
  const std::unique_ptr<TIPAddress> a = AdresseClientHttp(AClient);
  return a && a->IsLoopback();
}

bool ClientHttpsHttp(IConnexionHttp& AClient) {
  if (!ParProxyDeConfianceTrh(AClient)) return AClient.EstHttps();
  // Behind a proxy the connection's own state describes only the last hop, so it is not consulted.
  // A missing header counts as not https.
  const UString LProtocole(Rogner(AClient.GetEnteteInconnu(u"x-forwarded-proto")));
  return EgalAsciiSansCasse(LProtocole, u"https");
}

bool TTraitementRequeteHttp::Verifier(IConnexionHttp& aClient) {
  if (!FIpsAutorisees) return true;
  const std::unique_ptr<TIPAddress> LClient = AdresseClientHttp(aClient);
  if (FIpsAutorisees->Contient(LClient.get())) return true;
  aClient.RepondreInterdit();
  return false;
}

UString TTraitementRequeteHttp::ConcatenerLignesHtml(UStringView AFirst, UStringView ASecond) {
  UString r(AFirst);
  r += u"<BR>";
  r += ASecond;
  return r;
}

bool TTraitementRequeteHttp::VerifierPost(IConnexionHttp&) {
  return true;
}

void TTraitementRequeteHttp::VerifierEtComposerReponse(IConnexionHttp& aConnexion) {
  if (Verifier(aConnexion)) ComposerReponse(aConnexion);
}

void TTraitementRequeteHttp::SetIpsAutorisees(UStringView ATexte) {
  // Once the ranges exist, Verifier no longer lets everyone through unasked, even if the text was
  // empty. An empty text leaves ranges loaded earlier as they were.
  if (!FIpsAutorisees) FIpsAutorisees = std::make_unique<TPlagesAdressesIp>();
  if (!ATexte.empty()) FIpsAutorisees->Initialiser(ATexte);
}

UString TTraitementRequeteHttp::TexteCorpsPourTrace(std::string_view ACorps,
                                                    UStringView AContentType, bool) {
  return TexteCorpsMasque(ACorps, AContentType);
}

UString TTraitementRequeteHttp::TexteCorpsMasque(std::string_view ACorps,
                                                 UStringView AContentType) {
  return u"[" + U(std::to_string(ACorps.size())) + u" octets, " + UString(AContentType) + u"]";
}

UString TTraitementRequeteHttp::TexteCorpsVisible(std::string_view ACorps, bool AUtf8) {
  UString r;
  if (AUtf8) {
    const UString LTexte = DepuisUtf8(ACorps);
    r.reserve(LTexte.size());
    for (size_t i = 0; i < LTexte.size(); ++i) {
      const char16_t c = LTexte[i];
      // A surrogate pair is one character.
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < LTexte.size() && LTexte[i + 1] >= 0xDC00 &&
          LTexte[i + 1] <= 0xDFFF)
        ++i;
      r.push_back(c > 127 ? u'.' : c);
    }
    return r;
  }
  r.reserve(ACorps.size());
  // The cast matters where char is signed: byte 0xE9 would be negative there and pass the test as
  // if it were ASCII.
  for (const char c : ACorps)
    r.push_back(static_cast<unsigned char>(c) > 127 ? u'.' : static_cast<char16_t>(c));
  return r;
}

}  // namespace tessaron
