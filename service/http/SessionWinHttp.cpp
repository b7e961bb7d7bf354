// The proxy of a request under a proxy setting. The sessions themselves and
// the setting's storage are in ClientHttp.cpp, beside the library they hold.
#include "service/http/SessionWinHttp.h"

#include <vector>

#include "service/http/UrlHttp.h"

namespace tessaron {

namespace {

std::vector<UString> EntreesListeProxy(UStringView ATexte) {
  std::vector<UString> r;
  size_t i = 0;
  while (i < ATexte.size()) {
    const size_t LFin = std::min(ATexte.find_first_of(u"; \t\r\n,", i), ATexte.size());
    if (LFin > i) r.emplace_back(ATexte.substr(i, LFin - i));
    i = LFin + 1;
  }
  return r;
}

std::string MinusculesAsciiProxy(UStringView ATexte) {
  std::string r = VersUtf8(ATexte);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return r;
}

// "10.1.*" as "10.1.0.0/16"; empty when the entry is not such a prefix.
std::string PrefixeAdresseEnCidr(const std::string& AEntree) {
  if (AEntree.size() < 3 || AEntree.compare(AEntree.size() - 2, 2, ".*") != 0) return {};
  const std::string LPrefixe = AEntree.substr(0, AEntree.size() - 2);
  std::vector<std::string> LNombres(1);
  for (char c : LPrefixe) {
    if (c == '.') {
      LNombres.emplace_back();
    } else if (c >= '0' && c <= '9' && LNombres.back().size() < 3) {
      LNombres.back() += c;
    } else {
      return {};
    }
  }
  if (LNombres.size() > 3) return {};
  for (const auto& n : LNombres)
    if (n.empty() || std::stoi(n) > 255) return {};
  std::string r;
  for (size_t i = 0; i < 4; ++i)
    r += (i ? "." : "") + (i < LNombres.size() ? LNombres[i] : std::string("0"));
  return r + "/" + std::to_string(8 * LNombres.size());
}

}  // namespace

TypeProxyRequete ProxyDeRequete(const TypeInfoProxyHttp& AInfo, UStringView AHote, bool AHttps) {
  TypeProxyRequete r;
  // libcurl would follow http_proxy even for the machine itself.
  if (EstHoteBouclage(AHote) || AInfo.GenreConfig == WINHTTP_ACCESS_TYPE_NO_PROXY) {
    r.Choix = TypeChoixProxy::cpAucun;
    return r;
  }
  if (AInfo.GenreConfig != WINHTTP_ACCESS_TYPE_NAMED_PROXY) return r;
  r.Choix = TypeChoixProxy::cpAucun;
  std::string LSansSchema;
  std::string LDuSchema;
  const std::string LSchema = AHttps ? "https=" : "http=";
  for (const UString& e : EntreesListeProxy(AInfo.ServeurProxy)) {
    const std::string LEntree = VersUtf8(e);
    const size_t LEgal = LEntree.find('=');
    if (LEgal == std::string::npos) {
      if (LSansSchema.empty()) LSansSchema = LEntree;
    } else if (LDuSchema.empty() && MinusculesAsciiProxy(e.substr(0, LEgal + 1)) == LSchema) {
      LDuSchema = LEntree.substr(LEgal + 1);
    }
  }
  r.Serveur = !LDuSchema.empty() ? LDuSchema : LSansSchema;
  if (r.Serveur.empty()) return r;
  const bool LNomSansPoint =
      AHote.find(u'.') == UStringView::npos && AHote.find(u':') == UStringView::npos;
  for (const UString& e : EntreesListeProxy(AInfo.PasDeProxyPour)) {
    std::string LEntree = MinusculesAsciiProxy(e);
    if (LEntree == "<local>") {
      if (LNomSansPoint) {
        r.Serveur.clear();
        return r;
      }
      continue;
    }
    if (LEntree.size() > 2 && LEntree.compare(0, 2, "*.") == 0) LEntree.erase(0, 1);
    if (std::string LCidr = PrefixeAdresseEnCidr(LEntree); !LCidr.empty()) LEntree = LCidr;
    if (!r.SansProxyPour.empty()) r.SansProxyPour += ',';
    r.SansProxyPour += LEntree;
  }
  r.Choix = TypeChoixProxy::cpServeur;
  return r;
}

}  // namespace tessaron
