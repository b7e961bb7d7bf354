#include "web/TraitementRequeteHttp.h"

namespace tessaron {

namespace {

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

}  // namespace

void SetProxysConfianceHttp(UStringView APlages) {
  TexteProxysConfianceTrh() = UString(APlages);
  ProxysConfianceTrh().Initialiser(APlages);
}

UString ProxysConfianceHttp() { return TexteProxysConfianceTrh(); }

bool TTraitementRequeteHttp::Verifier(IConnexionHttp& aClient) {
  if (!FIpsAutorisees) return true;
  const std::unique_ptr<TIPAddress> LPair = PairIPv4Trh(aClient);
  if (FIpsAutorisees->Contient(LPair.get())) return true;
  // The forwarded address is the caller's only when a trusted proxy says so.
  if (LPair && ProxysConfianceTrh().Contient(LPair.get())) {
    const UString LTransmis = aClient.GetXForwardedFor();
    const std::unique_ptr<TIPAddress> LPremier = TIPAddress::Parse(UStringView(LTransmis).substr(0, LTransmis.find(u',')));
    if (FIpsAutorisees->Contient(LPremier.get())) return true;
  }
  aClient.RepondreInterdit();
  return false;
}

UString TTraitementRequeteHttp::ConcatenerLignesHtml(UStringView AFirst, UStringView ASecond) {
  UString r(AFirst);
  r += u"<BR>";
  r += ASecond;
  return r;
}

bool TTraitementRequeteHttp::VerifierPost(IConnexionHttp&) { return true; }

void TTraitementRequeteHttp::VerifierEtComposerReponse(IConnexionHttp& aConnexion) {
  if (Verifier(aConnexion)) ComposerReponse(aConnexion);
}

void TTraitementRequeteHttp::SetIpsAutorisees(UStringView ATexte) {
  if (!FIpsAutorisees) FIpsAutorisees = std::make_unique<TPlagesAdressesIp>();
  if (!ATexte.empty()) FIpsAutorisees->Initialiser(ATexte);
}

UString TTraitementRequeteHttp::TexteCorpsPourTrace(std::string_view ACorps, UStringView AContentType, bool) {
  return TexteCorpsMasque(ACorps, AContentType);
}

UString TTraitementRequeteHttp::TexteCorpsMasque(std::string_view ACorps, UStringView AContentType) {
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
  for (const char c : ACorps) r.push_back(static_cast<unsigned char>(c) > 127 ? u'.' : static_cast<char16_t>(c));
  return r;
}

}  // namespace tessaron
