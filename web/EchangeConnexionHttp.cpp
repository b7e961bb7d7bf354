#include "web/EchangeConnexionHttp.h"

#include <arpa/inet.h>
#include <net/if.h>

#include <atomic>
#include <cctype>
#include <charconv>
#include <utility>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "web/FormatsCompressionHttp.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {

namespace {

std::atomic<uint32_t> GNumeroRequeteEch{0};

constexpr std::u16string_view KPageStatutEch =
    u"<HTML><HEAD><TITLE>%0:s</TITLE></HEAD><BODY><H1>%0:s</H1>%1:s<P></BODY></HTML>";

// The address as the platform writes it ("1.2.3.4:80", "[::1]:8080"), an
// IPv4-mapped IPv6 address written as IPv4; empty for another family.
std::string TexteAdresseEch(const sockaddr_storage& AAdresse, bool& AIPv4) {
  char LTampon[INET6_ADDRSTRLEN + IF_NAMESIZE + 16] = {};
  AIPv4 = false;
  if (AAdresse.ss_family == AF_INET) {
    const auto& a = reinterpret_cast<const sockaddr_in&>(AAdresse);
    if (!::inet_ntop(AF_INET, &a.sin_addr, LTampon, sizeof LTampon)) return {};
    AIPv4 = true;
    return std::string(LTampon) + ":" + std::to_string(ntohs(a.sin_port));
  }
  if (AAdresse.ss_family != AF_INET6) return {};
  const auto& a = reinterpret_cast<const sockaddr_in6&>(AAdresse);
  if (IN6_IS_ADDR_V4MAPPED(&a.sin6_addr)) {
    if (!::inet_ntop(AF_INET, &a.sin6_addr.s6_addr[12], LTampon, sizeof LTampon)) return {};
    AIPv4 = true;
    return std::string(LTampon) + ":" + std::to_string(ntohs(a.sin6_port));
  }
  if (!::inet_ntop(AF_INET6, &a.sin6_addr, LTampon, sizeof LTampon)) return {};
  std::string r = "[" + std::string(LTampon);
  if (a.sin6_scope_id != 0) r += "%" + std::to_string(a.sin6_scope_id);
  return r + "]:" + std::to_string(ntohs(a.sin6_port));
}

// The port after the last ":"; the IP before it, without brackets for IPv6.
TypeAdresseIP DecoderAdresseEch(const sockaddr_storage& AAdresse) {
  TypeAdresseIP r;
  bool LIPv4 = false;
  const std::string LTexte = TexteAdresseEch(AAdresse, LIPv4);
  if (LTexte.empty()) return r;
  const size_t LDeuxPoints = LTexte.rfind(':');
  r.Port = U(LTexte.substr(LDeuxPoints + 1));
  std::string LIP = LTexte.substr(0, LDeuxPoints);
  if (!LIPv4 && LIP.size() >= 2 && LIP.front() == '[' && LIP.back() == ']')
    LIP = LIP.substr(1, LIP.size() - 2);
  r.IP = U(LIP);
  r.IPV4 = LIPv4;
  return r;
}

// A Host header that names a host and a port only: letters, digits, ".",
// "-", "_", an IPv6 address in brackets, then ":" and a port. Anything else
// would shift the path of the composed URL.
bool HoteAcceptableEch(std::string_view AHote) {
  if (AHote.empty()) return false;
  size_t i = 0;
  if (AHote[0] == '[') {
    const size_t f = AHote.find(']');
    if (f == std::string_view::npos || f == 1) return false;
    for (char c : AHote.substr(1, f - 1))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    i = f + 1;
  } else {
    while (i < AHote.size() && (std::isalnum(static_cast<unsigned char>(AHote[i])) ||
                                AHote[i] == '.' || AHote[i] == '-' || AHote[i] == '_'))
      ++i;
    if (i == 0) return false;
  }
  if (i == AHote.size()) return true;
  if (AHote[i] != ':' || i + 1 == AHote.size() || AHote.size() - i - 1 > 5) return false;
  uint32_t LPort = 0;
  for (char c : AHote.substr(i + 1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    LPort = LPort * 10 + static_cast<uint32_t>(c - '0');
  }
  return LPort <= 65535;
}

size_t ChercherSansCasseAsciiEch(UStringView ATexte, UStringView AMotif) {
  if (AMotif.size() > ATexte.size()) return UStringView::npos;
  for (size_t i = 0; i + AMotif.size() <= ATexte.size(); ++i)
    if (EgalAsciiSansCasse(ATexte.substr(i, AMotif.size()), AMotif)) return i;
  return UStringView::npos;
}

}  // namespace

void TSuiviConnexionHttp::Init() {
  NumeroSession = 0;
  NumeroOrdre = 0;
  NomAppel.clear();
  Erreur.clear();
  MessageException.clear();
}

TEchangeConnexionHttp::TEchangeConnexionHttp(UStringView ACheminRacine)
    : FNumeroRequete(GNumeroRequeteEch.fetch_add(1, std::memory_order_relaxed) + 1),
      FCheminRacine(ACheminRacine) {}

TEchangeConnexionHttp::~TEchangeConnexionHttp() = default;

void TEchangeConnexionHttp::DecoderAdressesEtUrl() {
  const TypeRequeteHttp& r = Requete();
  FAdresseLocale = DecoderAdresseEch(r.AdresseLocale);
  FAdresseDistante = DecoderAdresseEch(r.AdresseDistante);
  UString LUrl = r.Https ? u"https://" : u"http://";
  const std::string& LHote = r.EntetesConnus[HttpHeaderHost];
  if (HoteAcceptableEch(LHote)) {
    LUrl += U(LHote);
  } else {
    LUrl += FAdresseLocale.IPV4 || FAdresseLocale.IP.empty() ? FAdresseLocale.IP
                                                             : u"[" + FAdresseLocale.IP + u"]";
    if (!FAdresseLocale.Port.empty()) LUrl += u":" + FAdresseLocale.Port;
  }
  UString LCible;
  for (char c : r.Cible) LCible += Cp1252VersCaractere(static_cast<uint8_t>(c));
  if (LCible.empty() || LCible[0] != u'/') LCible.insert(0, u"/");
  FUrl = {};
  (void)TryDecomposerUrl(FUrl, LUrl + LCible);
}

int64_t TEchangeConnexionHttp::ContentLengthRequete() const {
  const std::string& t = Requete().EntetesConnus[HttpHeaderContentLength];
  int64_t v = 0;
  const auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (e != std::errc() || p != t.data() + t.size() || v < 0) return 0;
  return v;
}

UString TEchangeConnexionHttp::FrontiereMultiPartie() const {
  const UString LType = EnteteRequete(HttpHeaderContentType);
  const size_t i = LType.find(u"boundary=");
  if (i == UString::npos) return {};
  // A boundary holds no ";": what follows it is another parameter.
  UString r = LType.substr(i + 9, LType.find(u';', i + 9) == UString::npos
                                      ? UString::npos
                                      : LType.find(u';', i + 9) - (i + 9));
  if (r.size() >= 2 && r.front() == u'"' && r.back() == u'"') r = r.substr(1, r.size() - 2);
  return r;
}

bool TEchangeConnexionHttp::EstMultiPartie() const {
  return EnteteRequete(HttpHeaderContentType).find(u"multipart/form-data") != UString::npos;
}

bool TEchangeConnexionHttp::ExtraireChampMultiPartie(UStringView ANom, std::string_view& AValeur,
                                                     UString& ANomFichier) const {
  return TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(
      ANom, FrontiereMultiPartie(), AValeur, ANomFichier, Corps());
}

void TEchangeConnexionHttp::RepondreStatutAvecPage(uint16_t AStatut) {
  const UString LDescription = TUtilitaireConnexionHttp::DescriptionStatut(AStatut);
  SetStatutReponse(AStatut, LDescription);
  FFluxReponse.reset();
  const UString LMessage = TUtilitaireConnexionHttp::MessageStatut(AStatut);
  if (!LMessage.empty()) FTexteReponse = Format(KPageStatutEch, {LDescription, LMessage});
}

UString TEchangeConnexionHttp::GetNomVerbe() {
  switch (GetVerbe()) {
    case HttpVerbGET:
      return u"GET";
    case HttpVerbHEAD:
      return u"HEAD";
    case HttpVerbPOST:
      return u"POST";
    default:
      return U(NomEnumerationVerbeHttp(GetVerbe()));
  }
}

UString TEchangeConnexionHttp::GetCheminRelatif() {
  const UString& LChemin = FUrl.ParamUrl;
  if (FCheminRacine.empty()) return LChemin;
  const size_t p = ChercherSansCasseAsciiEch(LChemin, FCheminRacine);
  if (p == UStringView::npos) return {};
  return LChemin.substr(p + FCheminRacine.size(), LChemin.size() - FCheminRacine.size());
}

UString TEchangeConnexionHttp::GetUrlAiguillage() {
  return FUrlAiguillageDefinie ? FUrlAiguillage : GetCheminRelatif();
}

void TEchangeConnexionHttp::SetUrlAiguillage(UStringView AValeur) {
  FUrlAiguillage = AValeur;
  FUrlAiguillageDefinie = true;
}

std::unique_ptr<TListeFormatsCompressionHttp> TEchangeConnexionHttp::GetFormatsCompression() {
  return GetFormatsCompressionAcceptes(EnteteRequete(HttpHeaderAcceptEncoding));
}

UString TEchangeConnexionHttp::GetParametre(UStringView ANom) {
  UString LValeur;
  if (GetVerbe() == HttpVerbPOST) {
    if (EstMultiPartie()) {
      std::string_view LOctets;
      UString LNomFichier;
      if (ExtraireChampMultiPartie(ANom, LOctets, LNomFichier)) LValeur = DepuisUtf8(LOctets);
    } else if (TUtilitaireConnexionHttp::ExtraireParametreHttp(GetCorpsRequeteTexte(), ANom,
                                                               LValeur)) {
      // A "+" of a URL-encoded body stays a "+".
      LValeur = DecoderUrl(LValeur);
    }
  }
  if ((GetVerbe() == HttpVerbGET || LValeur.empty()) && !FUrl.ExtraInfo.empty()) {
    UString LRequete = FUrl.ExtraInfo;
    ExtraireParametreUrl(ANom, LRequete, true, LValeur);
  }
  return LValeur;
}

std::unique_ptr<TFluxSerialisable> TEchangeConnexionHttp::GetFichierPoste(UStringView ANomChamp,
                                                                          UString& ANomFichier) {
  auto r = std::make_unique<TFluxSerialisable>();
  ANomFichier.clear();
  if (GetVerbe() != HttpVerbPOST || !EstMultiPartie()) return r;
  std::string_view LOctets;
  if (ExtraireChampMultiPartie(ANomChamp, LOctets, ANomFichier) && !LOctets.empty()) {
    r->WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
    r->SetPosition(0);
  }
  return r;
}

UString TEchangeConnexionHttp::GetCorpsRequeteTexte() {
  return DepuisUtf8(Corps());
}

UString TEchangeConnexionHttp::GetChaineProxy() {
  return TUtilitaireConnexionHttp::ExtraireChaineProxy(GetAdresseIPDistante(), GetXForwardedFor());
}

UString TEchangeConnexionHttp::GetVersionHttp() {
  return U("HTTP/" + std::to_string(Requete().VersionMajeure) + "." +
           std::to_string(Requete().VersionMineure));
}

void TEchangeConnexionHttp::EcrireContentType() {
  UString LValeur = FContentType;
  if (!FCharset.empty()) LValeur += u"; charset=" + FCharset;
  SetEnteteReponse(HttpHeaderContentType, LValeur);
}

void TEchangeConnexionHttp::SetContentType(UStringView AValeur) {
  UString LAncien = std::exchange(FContentType, UString(AValeur));
  try {
    EcrireContentType();
  } catch (...) {
    FContentType = std::move(LAncien);
    throw;
  }
}

void TEchangeConnexionHttp::SetCharset(UStringView AValeur) {
  UString LAncien = std::exchange(FCharset, UString(AValeur));
  try {
    EcrireContentType();
  } catch (...) {
    FCharset = std::move(LAncien);
    throw;
  }
}

void TEchangeConnexionHttp::RepondreNonAutorise(UStringView AWwwAuthenticate) {
  SetEnteteReponse(HttpHeaderWwwAuthenticate, AWwwAuthenticate);
  RepondreStatutAvecPage(401);
}

void TEchangeConnexionHttp::RedirigerDefinitivement(UStringView AUrl) {
  SetLocation(AUrl);
  RepondreStatutAvecPage(301);
}

void TEchangeConnexionHttp::RedirigerTemporairement(UStringView AUrl) {
  SetLocation(AUrl);
  RepondreStatutAvecPage(302);
}

void TEchangeConnexionHttp::InterdireCache() {
  SetPragma(u"no-cache");
  SetCacheControl(u"no-cache");
}

void TEchangeConnexionHttp::InterdireCacheStrict() {
  SetPragma(u"no-cache");
  SetCacheControl(u"no-store, no-cache, must-revalidate");
  SetEnteteReponseDate(HttpHeaderExpires,
                       EncoderDate(2001, 1, 1) + (11 * 3600 + 11 * 60 + 11.011) / 86400.0);
}

void TEchangeConnexionHttp::AutoriserCache() {
  SetPragma(u"");
  SetCacheControl(u"");
}

void TEchangeConnexionHttp::AutoriserCacheJusquA(TDateTime ADate) {
  AutoriserCache();
  SetEnteteReponseDate(HttpHeaderExpires, ADate);
}

TObjetInterfacable* TEchangeConnexionHttp::GetObjetAssocie(const TClasse& AClasse) {
  if (!FObjetsAssocies) return nullptr;
  const auto i = FObjetsAssocies->find(&AClasse);
  return i == FObjetsAssocies->end() ? nullptr : i->second;
}

void TEchangeConnexionHttp::AssocierObjet(const TClasse& AClasse, TObjetInterfacable* AObjet,
                                          bool APossede) {
  if (!FObjetsAssocies)
    FObjetsAssocies = std::make_unique<std::unordered_map<const TClasse*, TObjetInterfacable*>>();
  if (APossede && AObjet) {
    if (!FObjetsPossedes)
      FObjetsPossedes = std::make_unique<std::vector<TPossede<TObjetInterfacable>>>();
    // Owned once, however often attached: freed once.
    bool LDejaPossede = false;
    for (const auto& p : *FObjetsPossedes) LDejaPossede = LDejaPossede || p.get() == AObjet;
    if (!LDejaPossede) FObjetsPossedes->emplace_back(AObjet);
  }
  (*FObjetsAssocies)[&AClasse] = AObjet;
}

void TEchangeConnexionHttp::DissocierObjet(const TClasse& AClasse) {
  if (!FObjetsAssocies) return;
  const auto i = FObjetsAssocies->find(&AClasse);
  if (i == FObjetsAssocies->end()) return;
  TObjetInterfacable* LObjet = i->second;
  FObjetsAssocies->erase(i);
  if (!FObjetsPossedes) return;
  for (auto p = FObjetsPossedes->begin(); p != FObjetsPossedes->end(); ++p)
    if (p->get() == LObjet) {
      (void)p->release();
      FObjetsPossedes->erase(p);
      return;
    }
}

}  // namespace tessaron
