// IPv4 addresses, the machine's names and addresses, service ports, the
// owner of a local port (/proc/net and /proc/PID/fd, through the file-system
// seam) and the publication URLs.
#include "service/http/CvIPAddress.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <string>

#include "database/Ressources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CryptographieMS.h"
#include "service/application/Ressources.h"
#include "service/http/UrlHttp.h"

namespace tessaron {

namespace {

// The classic IPv4 parser: "a", "a.b", "a.b.c" or "a.b.c.d", each number
// decimal, octal (leading 0) or hexadecimal (0x), the last one filling the
// bytes left. The value in host order.
bool LireIPv4Classique(std::string_view ATexte, uint32_t& AValeur) {
  uint32_t LParties[4];
  size_t n = 0;
  size_t i = 0;
  if (ATexte.empty()) return false;
  for (;;) {
    if (n == 4 || i >= ATexte.size()) return false;
    uint32_t LBase = 10;
    if (ATexte[i] == '0') {
      LBase = 8;
      if (i + 1 < ATexte.size() && (ATexte[i + 1] == 'x' || ATexte[i + 1] == 'X')) {
        LBase = 16;
        i += 2;
      }
    }
    uint64_t v = 0;
    size_t LChiffres = 0;
    for (; i < ATexte.size() && ATexte[i] != '.'; ++i) {
      const char c = ATexte[i];
      uint32_t d;
      if (c >= '0' && c <= '9')
        d = uint32_t(c - '0');
      else if (c >= 'a' && c <= 'f')
        d = uint32_t(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        d = uint32_t(c - 'A' + 10);
      else
        return false;
      if (d >= LBase) return false;
      v = v * LBase + d;
      if (v > 0xFFFFFFFFull) return false;
      ++LChiffres;
    }
    // "0x" alone has no digit; "0" alone is the octal zero.
    if (LChiffres == 0 && !(LBase == 8)) return false;
    LParties[n++] = static_cast<uint32_t>(v);
    if (i == ATexte.size()) break;
    ++i;  // the dot
  }
  // Every part but the last is one byte; the last fills the bytes left.
  for (size_t k = 0; k + 1 < n; ++k)
    if (LParties[k] > 255) return false;
  const uint32_t LMaxDerniere = n == 1 ? 0xFFFFFFFFu : (0xFFFFFFFFu >> (8 * (n - 1)));
  if (LParties[n - 1] > LMaxDerniere) return false;
  uint32_t r = LParties[n - 1];
  for (size_t k = 0; k + 1 < n; ++k) r |= LParties[k] << (24 - 8 * k);
  AValeur = r;
  return true;
}

// The whole content of a small system file; false when it cannot be read.
bool LireFichierSystemeReseau(const std::string& AChemin, std::string& AContenu) {
  ISystemeFichiers& LSf = SystemeFichiers();
  const int d = LSf.Ouvrir(AChemin, O_RDONLY | O_CLOEXEC);
  if (d < 0) return false;
  AContenu.clear();
  char LTampon[8192];
  bool r = true;
  for (;;) {
    const ssize_t n = LSf.Lire(d, LTampon, sizeof(LTampon));
    if (n < 0) {
      r = false;
      break;
    }
    if (n == 0) break;
    AContenu.append(LTampon, size_t(n));
  }
  LSf.Fermer(d);
  return r;
}

bool ListerDossierSystemeReseau(const std::string& AChemin, std::vector<TEntreeDossier>& AEntrees) {
  ISystemeFichiers& LSf = SystemeFichiers();
  const int d = LSf.Ouvrir(AChemin, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return false;
  const bool r = LSf.ListerDossier(d, AEntrees) == 0;
  LSf.Fermer(d);
  return r;
}

// The socket inode of the first row of /proc/net/<table> whose local port is
// APort: 0 when the row has none; false when no row has that port.
bool InodeDuPortReseau(const std::string& ATable, uint16_t APort, uint64_t& AInode) {
  std::string LContenu;
  if (!LireFichierSystemeReseau("/proc/net/" + ATable, LContenu)) return false;
  size_t p = LContenu.find('\n');  // the title line
  while (p != std::string::npos && p + 1 < LContenu.size()) {
    const size_t LFin = std::min(LContenu.find('\n', p + 1), LContenu.size());
    const std::string LLigne = LContenu.substr(p + 1, LFin - p - 1);
    p = LFin < LContenu.size() ? LFin : std::string::npos;
    // sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode
    std::vector<std::string> LChamps;
    size_t i = 0;
    while (i < LLigne.size()) {
      while (i < LLigne.size() && LLigne[i] == ' ') ++i;
      const size_t j = std::min(LLigne.find(' ', i), LLigne.size());
      if (j > i) LChamps.push_back(LLigne.substr(i, j - i));
      i = j;
    }
    if (LChamps.size() < 10) continue;
    const size_t LDeuxPoints = LChamps[1].rfind(':');
    if (LDeuxPoints == std::string::npos) continue;
    char* LFinNombre = nullptr;
    const unsigned long LPort = std::strtoul(LChamps[1].c_str() + LDeuxPoints + 1, &LFinNombre, 16);
    if (*LFinNombre != '\0' || LPort != APort) continue;
    AInode = std::strtoull(LChamps[9].c_str(), &LFinNombre, 10);
    if (*LFinNombre != '\0') AInode = 0;
    return true;
  }
  return false;
}

// The program of the process that holds the socket AInode.
bool ProgrammeDuSocketReseau(uint64_t AInode, UString& ANom) {
  const std::string LCible = "socket:[" + std::to_string(AInode) + "]";
  std::vector<TEntreeDossier> LProcessus;
  if (!ListerDossierSystemeReseau("/proc", LProcessus)) return false;
  ISystemeFichiers& LSf = SystemeFichiers();
  for (const auto& p : LProcessus) {
    if (p.Nom.empty() ||
        !std::all_of(p.Nom.begin(), p.Nom.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const std::string LDossier = "/proc/" + p.Nom;
    std::vector<TEntreeDossier> LDescripteurs;
    if (!ListerDossierSystemeReseau(LDossier + "/fd", LDescripteurs)) continue;  // another user's
    for (const auto& f : LDescripteurs) {
      std::string LLien;
      if (!LSf.LireLien(LDossier + "/fd/" + f.Nom, LLien) || LLien != LCible) continue;
      std::string LProgramme;
      if (LSf.LireLien(LDossier + "/exe", LProgramme)) {
        LProgramme.erase(0, LProgramme.rfind('/') + 1);
        // A replaced executable reads "name (deleted)".
        if (const size_t d = LProgramme.find(" (deleted)"); d != std::string::npos)
          LProgramme.erase(d);
      } else if (LireFichierSystemeReseau(LDossier + "/comm", LProgramme)) {
        while (!LProgramme.empty() && LProgramme.back() == '\n') LProgramme.pop_back();
      }
      ANom = DepuisUtf8(LProgramme);
      return !ANom.empty();
    }
  }
  return false;
}

bool ProgrammeDuPortReseau(const char* ATable4, const char* ATable6, uint16_t APort,
                           UString& ANom) {
  ANom.clear();
  uint64_t LInode = 0;
  if (!InodeDuPortReseau(ATable4, APort, LInode) && !InodeDuPortReseau(ATable6, APort, LInode))
    return false;
  if (LInode == 0) return false;
  if (ProgrammeDuSocketReseau(LInode, ANom)) return true;
  ANom.clear();
  return false;
}

}  // namespace

// ---- TIPAddress

std::unique_ptr<TIPAddress> TIPAddress::Any() {
  return std::make_unique<TIPAddress>(uint32_t(0));
}
std::unique_ptr<TIPAddress> TIPAddress::Broadcast() {
  return std::make_unique<TIPAddress>(0xFFFFFFFFu);
}
std::unique_ptr<TIPAddress> TIPAddress::Loopback() {
  return std::make_unique<TIPAddress>(HostToNetworkOrder(uint32_t(0x7F000001)));
}

std::unique_ptr<TIPAddress> TIPAddress::Parse(UStringView AChaine) {
  UString LTexte(AChaine);
  SupprimerCaracteres(LTexte, u" ");
  std::string LAscii;
  for (char16_t c : LTexte) {
    if (c > 0x7F) return nullptr;  // no digit nor separator outside ASCII
    LAscii += char(c);
  }
  if (LAscii == "255.255.255.255") return Broadcast();
  uint32_t LValeur;
  // The all-ones value stands for a failure of the classic parser.
  if (!LireIPv4Classique(LAscii, LValeur) || LValeur == 0xFFFFFFFFu) return nullptr;
  return std::make_unique<TIPAddress>(HostToNetworkOrder(LValeur));
}

bool TIPAddress::Parse(UStringView AChaine, int32_t& AIp_1, int32_t& AIp_2, int32_t& AIp_3,
                       int32_t& AIp_4) {
  AIp_1 = AIp_2 = AIp_3 = AIp_4 = 0;
  const auto a = Parse(AChaine);
  if (!a) return false;
  const uint32_t v = a->FAddress;
  AIp_1 = int32_t(v & 0xFF);
  AIp_2 = int32_t((v >> 8) & 0xFF);
  AIp_3 = int32_t((v >> 16) & 0xFF);
  AIp_4 = int32_t(v >> 24);
  return true;
}

IPtr<IErreur> TIPAddress::TryParse(UStringView AChaine) {
  UString LIgnoree;
  return TryParse(AChaine, LIgnoree);
}

IPtr<IErreur> TIPAddress::TryParse(UStringView AChaine, UString& AIPFormattee) {
  AIPFormattee.clear();
  const auto a = Parse(AChaine);
  if (!a) return Nouveau<TErreur>(Format(RS_AdresseIPInvalide, {AChaine}));
  AIPFormattee = a->ToString();
  return nullptr;
}

bool TIPAddress::Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2) {
  return AAdresse1 && AAdresse2 && AAdresse1->FAddress == AAdresse2->FAddress;
}

uint64_t TIPAddress::HostToNetworkOrder(uint64_t ANombre) {
  return std::endian::native == std::endian::little ? __builtin_bswap64(ANombre) : ANombre;
}
uint32_t TIPAddress::HostToNetworkOrder(uint32_t ANombre) {
  return std::endian::native == std::endian::little ? __builtin_bswap32(ANombre) : ANombre;
}
uint16_t TIPAddress::HostToNetworkOrder(uint16_t ANombre) {
  return std::endian::native == std::endian::little ? __builtin_bswap16(ANombre) : ANombre;
}

UString TIPAddress::EnChaine(uint32_t AAdresse) {
  const uint32_t h = NetworkToHostOrder(AAdresse);
  return U(std::to_string(h >> 24) + "." + std::to_string((h >> 16) & 0xFF) + "." +
           std::to_string((h >> 8) & 0xFF) + "." + std::to_string(h & 0xFF));
}

// ---- The machine

UString NomCompletMachine() {
  char LNom[256] = {};
  if (::gethostname(LNom, sizeof(LNom) - 1) != 0)
    throw CreerExceptionSysteme(RS_ParametresReseauInaccessibles, static_cast<uint32_t>(errno));
  std::string r = LNom;
  if (r.find('.') != std::string::npos) return DepuisUtf8(r);
  // The domain, from the resolver's canonical name of the host.
  addrinfo LIndications{};
  LIndications.ai_family = AF_UNSPEC;
  LIndications.ai_flags = AI_CANONNAME;
  addrinfo* LResultat = nullptr;
  if (::getaddrinfo(LNom, nullptr, &LIndications, &LResultat) == 0) {
    if (LResultat && LResultat->ai_canonname) {
      const std::string LCanonique = LResultat->ai_canonname;
      if (LCanonique.size() > r.size() + 1 && LCanonique.compare(0, r.size() + 1, r + ".") == 0)
        r = LCanonique;
    }
    ::freeaddrinfo(LResultat);
  }
  return DepuisUtf8(r);
}

std::optional<TypeServiceReseau> ChercherService(UStringView ANom, UStringView AProtocole) {
  const std::string LNom = VersUtf8(ANom);
  std::string LProtocole = VersUtf8(AProtocole);
  if (LNom.empty()) return std::nullopt;
  // The protocol by number: "6" is tcp, "17" udp.
  if (LProtocole == "6") LProtocole = "tcp";
  if (LProtocole == "17") LProtocole = "udp";
  servent LEntree;
  servent* LTrouvee = nullptr;
  char LTampon[4096];
  if (::getservbyname_r(LNom.c_str(), LProtocole.c_str(), &LEntree, LTampon, sizeof(LTampon),
                        &LTrouvee) != 0 ||
      !LTrouvee)
    return std::nullopt;
  return TypeServiceReseau{DepuisUtf8(LTrouvee->s_name),
                           TIPAddress::NetworkToHostOrder(static_cast<uint16_t>(LTrouvee->s_port)),
                           DepuisUtf8(LTrouvee->s_proto)};
}

std::vector<uint32_t> ListerAdressesIpLocalesNumeriques() {
  std::vector<uint32_t> r;
  char LNom[256] = {};
  if (::gethostname(LNom, sizeof(LNom) - 1) != 0) return r;
  addrinfo LIndications{};
  LIndications.ai_family = AF_INET;
  LIndications.ai_socktype = SOCK_STREAM;
  addrinfo* LResultat = nullptr;
  if (::getaddrinfo(LNom, nullptr, &LIndications, &LResultat) != 0) return r;
  for (addrinfo* a = LResultat; a; a = a->ai_next)
    if (a->ai_family == AF_INET)
      r.push_back(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
  ::freeaddrinfo(LResultat);
  return r;
}

std::vector<UString> ListerAdressesIpLocales() {
  std::vector<UString> r;
  for (uint32_t a : ListerAdressesIpLocalesNumeriques()) r.push_back(TIPAddress::EnChaine(a));
  return r;
}

bool ProgrammeDuPortTcp(uint16_t APort, UString& ANom) {
  return ProgrammeDuPortReseau("tcp", "tcp6", APort, ANom);
}
bool ProgrammeDuPortUdp(uint16_t APort, UString& ANom) {
  return ProgrammeDuPortReseau("udp", "udp6", APort, ANom);
}

TypeClassePort ClasserPort(UStringView APort, int32_t AProtocole, int32_t& APortNumero) {
  APortNumero = 0;
  int32_t LNumero;
  if (detail::LireEntier(APort, LNumero)) {
    APortNumero = LNumero;
  } else {
    if (AProtocole != CProtocolePortUdp && AProtocole != CProtocolePortTcp)
      return CP_ServiceInconnu;
    const bool LUdp = AProtocole == CProtocolePortUdp;
    auto LService = ChercherService(APort, LUdp ? u"udp" : u"tcp");
    if (!LService) LService = ChercherService(APort, LUdp ? u"17" : u"6");
    if (!LService) return CP_ServiceInconnu;
    APortNumero = LService->Port;
  }
  if (APortNumero >= 1 && APortNumero <= 49151) return CP_PortValide;
  if (APortNumero >= 49152 && APortNumero <= 65535) return CP_PortDynamique;
  return CP_HorsLimites;
}

// ---- Publication addresses

UString UrlPublicationLocale(const TypeParametresPublication& AParametres) {
  if (AParametres.NomMachineLocal.empty()) return {};
  TypeUrlDecomposee LUrl;
  LUrl.Https = AParametres.Chiffre;
  LUrl.NomServeur = MinusculesLocale(AParametres.NomMachineLocal);
  int32_t LPort = 0;
  const TypeClassePort LClasse = ClasserPort(AParametres.PortTcpEcoute, CProtocolePortTcp, LPort);
  LUrl.PortTcp =
      LClasse == CP_ServiceInconnu || LClasse == CP_HorsLimites ? 80 : static_cast<uint16_t>(LPort);
  if (!AParametres.Racine.empty()) LUrl.ParamUrl = u"/" + AParametres.Racine + u"/";
  return ComposerUrl(LUrl);
}

void MemoriserUrlPublique(TypeParametresPublication& AParametres, UStringView AUrlPublique) {
  if (AUrlPublique.empty()) {
    AParametres.AdressePublique.clear();
    return;
  }
  TypeUrlDecomposee LUrl = DecomposerUrl(Rogner(AUrlPublique));
  LUrl.NomServeur = MinusculesLocale(LUrl.NomServeur);
  if (LUrl.ParamUrl.empty() || LUrl.ParamUrl.back() != u'/') LUrl.ParamUrl += u'/';
  UString LPublique = ComposerUrl(LUrl);
  if (LPublique == UrlPublicationLocale(AParametres))
    AParametres.AdressePublique.clear();
  else
    AParametres.AdressePublique = std::move(LPublique);
}

void SetUrlPublique(TypeParametresPublication& AParametres, UStringView AUrl) {
  if (AUrl.empty()) {
    AParametres.AdressePublique.clear();
    return;
  }
  TypeUrlDecomposee LUrl = DecomposerUrl(AUrl);
  LUrl.NomServeur = MinusculesLocale(LUrl.NomServeur);
  if (LUrl.ParamUrl.empty() || LUrl.ParamUrl.back() != u'/') LUrl.ParamUrl += u'/';
  UString LPublique = ComposerUrl(LUrl);
  const UString LLocale = UrlPublicationLocale(AParametres);
  if (!LLocale.empty() && LPublique == LLocale)
    AParametres.AdressePublique = std::move(LPublique);
  else
    AParametres.AdressePublique.clear();
}

UString UrlPublicationLocale(IParametresPublicationServeurs& AServeurs, uint32_t AArticle) {
  TypeParametresPublication LParametres;
  if (!AServeurs.LireParametresPublication(AArticle, LParametres))
    throw EInvalidOperation(Charger(RS_ArticleInexistant));
  return UrlPublicationLocale(LParametres);
}

void MemoriserUrlPublique(IParametresPublicationServeurs& AServeurs, uint32_t AArticle,
                          UStringView AUrlPublique) {
  TypeParametresPublication LParametres;
  if (!AServeurs.LireParametresPublication(AArticle, LParametres))
    throw EInvalidOperation(Charger(RS_ArticleInexistant));
  MemoriserUrlPublique(LParametres, AUrlPublique);
  if (!AServeurs.EcrireParametresPublication(AArticle, LParametres))
    throw EInvalidOperation(Charger(RS_EcritureArticleInexistant));
}

}  // namespace tessaron
