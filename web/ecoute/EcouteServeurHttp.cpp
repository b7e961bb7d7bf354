// The listener thread of TServeurHttp on Boost.Asio and Beast: one
// io_context on one thread accepts the prefix's connections, reads each
// request's headers with Beast's parser into the request record, hands the
// exchange to the main thread, reads the body in 16,384-byte pieces (chunked
// or not), hands it over again and sends the response record. Each
// connection is a coroutine whose failures end that connection only.
//
// The process-wide table of prefixes lives here too: an identical prefix
// twice is refused (183), as is a port that another server of this process
// listens on (32).
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/systeme/Horloge.h"
#include "web/Ressources.h"
#include "web/ServeurHttp.h"

namespace tessaron {

namespace ecoute_http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

// Serves both as the starting capacity of a connection's read buffer and as the size of one body
// piece.
constexpr size_t KTailleTamponEcl = 16384;

// ---- prefixes -------------------------------------------------------------

struct TypePrefixeEcl {
  bool Https = false;
  std::string Hote;    // "+", "*", a name or an address (IPv6 without brackets)
  uint16_t Port = 0;   // 0: a port of the system's choice
  std::string Chemin;  // begins and ends with "/"
};

// Changes A to Z only, whatever the locale, and leaves bytes above 127 as they are.
char MinusculeAsciiEcl(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string MinusculesAsciiEcl(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = MinusculeAsciiEcl(c);
  return r;
}

// An empty p matches any text; an s shorter than p never matches.
bool CommenceParSansCasseEcl(std::string_view s, std::string_view p) {
  if (s.size() < p.size()) return false;
  for (size_t i = 0; i < p.size(); ++i)
    if (MinusculeAsciiEcl(s[i]) != MinusculeAsciiEcl(p[i])) return false;
  return true;
}

std::optional<TypePrefixeEcl> LirePrefixeEcl(std::string_view ATexte) {
  TypePrefixeEcl r;
  if (CommenceParSansCasseEcl(ATexte, "https://")) {
    r.Https = true;
    ATexte.remove_prefix(8);
  } else if (CommenceParSansCasseEcl(ATexte, "http://")) {
    ATexte.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  const size_t LFinHote = ATexte.find('/');
  if (LFinHote == std::string_view::npos) return std::nullopt;
  std::string_view LHotePort = ATexte.substr(0, LFinHote);
  // The path starts at the "/" just found, so it holds at least that character and back() is
  // valid.
  r.Chemin = std::string(ATexte.substr(LFinHote));
  if (r.Chemin.back() != '/') return std::nullopt;
  size_t LDeuxPoints;
  if (!LHotePort.empty() && LHotePort.front() == '[') {
    // In "[::1]:80" the bracket closes at index 4, the host is the 3 characters "::1" and the
    // port's colon stands at 5. The colons of the address itself are thus not taken for the
    // port's.
    const size_t f = LHotePort.find(']');
    if (f == std::string_view::npos || f + 1 >= LHotePort.size() || LHotePort[f + 1] != ':')
      return std::nullopt;
    r.Hote = std::string(LHotePort.substr(1, f - 1));
    LDeuxPoints = f + 1;
  } else {
    LDeuxPoints = LHotePort.rfind(':');
    if (LDeuxPoints == std::string_view::npos) return std::nullopt;
    r.Hote = std::string(LHotePort.substr(0, LDeuxPoints));
  }
  const std::string_view LPort = LHotePort.substr(LDeuxPoints + 1);
  // At most five digits keeps p at 99999 or less, so the sum below cannot overflow before it is
  // compared with 65535.
  if (r.Hote.empty() || LPort.empty() || LPort.size() > 5) return std::nullopt;
  uint32_t p = 0;
  for (char c : LPort) {
    if (c < '0' || c > '9') return std::nullopt;
    p = p * 10 + static_cast<uint32_t>(c - '0');
  }
  if (p > 65535) return std::nullopt;
  r.Port = static_cast<uint16_t>(p);
  return r;
}

std::string ClePrefixeEcl(const TypePrefixeEcl& p) {
  return (p.Https ? "https://" : "http://") + MinusculesAsciiEcl(p.Hote) + ":" +
         std::to_string(p.Port) + MinusculesAsciiEcl(p.Chemin);
}

// The prefixes and ports this process listens on, by owner.
class TTablePrefixesEcl {
 public:
  // One table for the whole process, created at first use. Several listener threads may reach it,
  // so each operation takes the lock.
  static TTablePrefixesEcl& Instance() {
    static TTablePrefixesEcl LTable;
    return LTable;
  }
  // 0, EEXIST for a prefix held, EADDRINUSE for a port another owner holds.
  int Reserver(const TypePrefixeEcl& p, const void* AProprietaire) {
    std::lock_guard v(FVerrou);
    if (FPrefixes.count(ClePrefixeEcl(p))) return EEXIST;
    // Port 0 has no number to compare yet. A fixed port is only checked here; Lier records its
    // owner once the sockets listen.
    if (p.Port != 0) {
      auto i = FPorts.find(p.Port);
      if (i != FPorts.end() && i->second != AProprietaire) return EADDRINUSE;
    }
    FPrefixes.insert(ClePrefixeEcl(p));
    return 0;
  }
  // The port the system gave a port-0 prefix: the prefix is held under it.
  void Lier(TypePrefixeEcl& p, uint16_t APort, const void* AProprietaire) {
    std::lock_guard v(FVerrou);
    // The key contains the port, so the old key has to go before p.Port changes: a prefix reserved
    // with ":0" is then held with the number the system chose.
    FPrefixes.erase(ClePrefixeEcl(p));
    p.Port = APort;
    FPrefixes.insert(ClePrefixeEcl(p));
    FPorts[APort] = AProprietaire;
  }
  void Liberer(const TypePrefixeEcl& p, const void* AProprietaire) {
    std::lock_guard v(FVerrou);
    FPrefixes.erase(ClePrefixeEcl(p));
    auto i = FPorts.find(p.Port);
    // The port is given up only by its recorded owner. A server that failed before Lier thus drops
    // its prefix without touching the port of another.
    if (i != FPorts.end() && i->second == AProprietaire) FPorts.erase(i);
  }

 private:
  std::mutex FVerrou;
  std::set<std::string> FPrefixes;
  std::map<uint16_t, const void*> FPorts;
};

// ---- requests -------------------------------------------------------------

// host[:port]: a name of letters, digits, "-", "." and "_" (or an IPv6
// address in brackets), a port of digits.
bool HoteValideEcl(std::string_view h) {
  if (h.empty()) return false;
  std::string_view LPort;
  if (h.front() == '[') {
    const size_t f = h.find(']');
    // A bracket left open and the empty "[]" are both refused.
    if (f == std::string_view::npos || f == 1) return false;
    for (char c : h.substr(1, f - 1))
      if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.')) return false;
    const std::string_view LReste = h.substr(f + 1);
    if (LReste.empty()) return true;
    // Only a port may follow the closing bracket.
    if (LReste.front() != ':') return false;
    LPort = LReste.substr(1);
  } else {
    const size_t d = h.find(':');
    // Without a colon d is npos and substr takes the whole text.
    const std::string_view LNom = h.substr(0, d);
    if (LNom.empty()) return false;
    for (char c : LNom)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'))
        return false;
    if (d == std::string_view::npos) return true;
    LPort = h.substr(d + 1);
  }
  // A colon with nothing behind it is refused. As in LirePrefixeEcl, five digits at most keep the
  // sum from overflowing.
  if (LPort.empty() || LPort.size() > 5) return false;
  uint32_t p = 0;
  for (char c : LPort) {
    if (c < '0' || c > '9') return false;
    p = p * 10 + static_cast<uint32_t>(c - '0');
  }
  return p <= 65535;
}

template <class Entete>
bool HoteAccepteEcl(const Entete& AEntete) {
  const auto LHote = AEntete.find(http::field::host);
  // Beast writes the version as major times ten plus minor: HTTP/1.1 (11) must carry a Host
  // header, HTTP/1.0 (10) may omit it.
  if (LHote == AEntete.end()) return AEntete.version() < 11;
  return HoteValideEcl({LHote->value().data(), LHote->value().size()});
}

// Headers that two servers on the way could read apart (request smuggling):
// two Host headers, a transfer coding other than one "chunked", or one with
// a Content-Length.
template <class Entete>
bool EntetesAmbigusEcl(const Entete& AEntete) {
  if (AEntete.count(http::field::host) > 1) return true;
  const size_t LCodages = AEntete.count(http::field::transfer_encoding);
  if (LCodages == 0) return false;
  if (LCodages > 1 || AEntete.count(http::field::content_length) != 0) return true;
  // The whole value has to be "chunked", so a list such as "gzip, chunked" is ambiguous here as
  // well.
  return !beast::iequals(AEntete.find(http::field::transfer_encoding)->value(), "chunked");
}

// The request's path is under the prefix's (or is the prefix's without its
// last "/"), without case.
template <class Entete>
bool DansPrefixeEcl(const Entete& AEntete, std::string_view ACheminPrefixe) {
  const std::string_view LCible{AEntete.target().data(), AEntete.target().size()};
  // The query does not take part in the comparison; without "?" the whole target is the path.
  const std::string_view LChemin = LCible.substr(0, LCible.find('?'));
  const std::string_view LRacine = ACheminPrefixe.substr(0, ACheminPrefixe.size() - 1);
  // With the prefix "/Console/", both "/console/page" and "/Console" belong to it, but "/Console2"
  // does not: the second form requires equal lengths.
  return CommenceParSansCasseEcl(LChemin, ACheminPrefixe) ||
         (LChemin.size() == LRacine.size() && CommenceParSansCasseEcl(LChemin, LRacine));
}

// A GET or HEAD of "/" (a query allowed).
template <class Entete>
bool RacineSiteEcl(const Entete& AEntete) {
  if (AEntete.method() != http::verb::get && AEntete.method() != http::verb::head) return false;
  const std::string_view LCible{AEntete.target().data(), AEntete.target().size()};
  return LCible.substr(0, LCible.find('?')) == "/";
}

// The redirection of the site's root, when it is a plain path.
std::string RedirectionRacineEcl(UStringView AChemin) {
  // A second "/" is refused because browsers read "//name" as the address of another host.
  if (AChemin.size() < 2 || AChemin.front() != u'/' || AChemin[1] == u'/') return {};
  std::string r;
  for (char16_t c : AChemin) {
    // Controls, blanks and characters beyond ASCII are refused: the text goes unescaped into the
    // Location line, where a line break would start a new header. An empty result means no
    // redirection.
    if (c <= u' ' || c >= 0x7F) return {};
    r += static_cast<char>(c);
  }
  return r;
}

template <class Entete>
void RemplirRequeteEcl(const Entete& AEntete, TypeRequeteHttp& r) {
  r.SetMethode({AEntete.method_string().data(), AEntete.method_string().size()});
  r.Cible = std::string(AEntete.target().data(), AEntete.target().size());
  // Version 11 gives 1 and 1, version 10 gives 1 and 0.
  r.VersionMajeure = static_cast<uint16_t>(AEntete.version() / 10);
  r.VersionMineure = static_cast<uint16_t>(AEntete.version() % 10);
  // Copies the headers in Beast's order, repeated names one by one. The record receives them
  // before the body is read.
  for (const auto& c : AEntete)
    r.AjouterEntete({c.name_string().data(), c.name_string().size()},
                    {c.value().data(), c.value().size()});
}

// The layer's answer to a reading error: 413 for a body over the limit
// (announced or received), 400 for a malformed request, 0 (close) for a
// connection closed, cut or timed out.
unsigned StatutErreurEcl(const boost::system::error_code& e) {
  // Tested first because this error belongs to the same category as the malformed requests below.
  if (e == http::error::body_limit) return 413;
  // bad_target serves only to obtain Beast's HTTP error category. end_of_stream and
  // partial_message are in it too but tell of a closed connection, so they fall through to 0, as
  // socket errors and time-outs do.
  if (e.category() == http::make_error_code(http::error::bad_target).category() &&
      e != http::error::end_of_stream && e != http::error::partial_message)
    return 400;
  return 0;
}

// The day and month names come from fixed tables and not from strftime, whose names follow the
// locale, while the HTTP date is English.
std::string DateHttpEcl() {
  static constexpr const char* KJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* KMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t t = SecondesMurales();
  std::tm g{};
  // The reentrant form, as more than one listener may run in the process.
  gmtime_r(&t, &g);
  char b[64];
  std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d GMT", KJours[g.tm_wday % 7],
                g.tm_mday, KMois[g.tm_mon % 12], g.tm_year + 1900, g.tm_hour, g.tm_min, g.tm_sec);
  return b;
}

void CopierAdresseEcl(const tcp::endpoint& AExtremite, sockaddr_storage& AAdresse) {
  // Zeroed first, so that the bytes beyond a shorter IPv4 address have a known value.
  std::memset(&AAdresse, 0, sizeof AAdresse);
  std::memcpy(&AAdresse, AExtremite.data(), std::min<size_t>(AExtremite.size(), sizeof AAdresse));
}

std::string_view RaisonStandardEcl(unsigned AStatut) {
  const auto s = http::obsolete_reason(http::int_to_status(AStatut));
  return {s.data(), s.size()};
}

// For these statuses HTTP allows no body; Envoyer then leaves out both the body and
// Content-Length.
bool SansCorpsEcl(unsigned AStatut) {
  return AStatut < 200 || AStatut == 204 || AStatut == 304;
}

// A main-thread call's waiting read: its timer is the frame's; the call
// record reaches it through a weak reference only.
struct TAttenteEcl {
  // A deadline at the end of time means that the timer does not run out: it ends by being
  // cancelled, which makes it a signal between coroutines.
  explicit TAttenteEcl(const asio::any_io_executor& AExecuteur)
      : Minuteur(AExecuteur, asio::steady_timer::time_point::max()) {}
  asio::steady_timer Minuteur;
  IPtr<TEchangeServeurHttp> Rendu;
  // Tells a real answer from a mere wake-up. Like Rendu, it is written and read on the listener
  // thread only, so neither needs a lock.
  bool Termine = false;
};

// What the call record carries to the main thread and back. If the connection's frame has been
// destroyed meanwhile, the weak reference no longer locks and the answer has nowhere to go.
struct TJetonAttenteEcl {
  std::weak_ptr<TAttenteEcl> Attente;
};

// ---- the thread's state -----------------------------------------------------

struct TEtatEcoute {
  // Held by reference: the factory must outlive the state, whose destruction still gives exchanges
  // back to it.
  IFabriqueEchangesServeurHttp& Fabrique;
  UString TextePrefixe;
  TypePrefixeEcl Prefixe;
  // True from a successful reservation until Executer releases it, so a prefix refused because
  // another server holds it is not removed from the table.
  bool PrefixeReserve = false;
  bool AvecTraces;
  // A copy, so later changes to the caller's settings do not reach a running listener.
  TypeReglagesServeurHttp Reglages;
  std::string NomServeur;
  // RedirectionRacineSite when usable, else empty.
  std::string Redirection;
  // Read once at construction; changing the option affects listeners created afterwards.
  bool KeepAlive;
  std::function<void()> Reveil;

  // Guards Appels, Traces and Exception, which the listener thread fills and the main thread
  // takes. The flags and the port are atomic instead.
  std::mutex Verrou;
  std::vector<TAppelThreadPrincServeurHttp> Appels;
  std::vector<UString> Traces;
  std::atomic<bool> NotifierEcoute{false};
  // Set as the thread's last act before it wakes the main loop; from then on the prefix is free
  // again.
  std::atomic<bool> Fini{false};
  std::atomic<uint16_t> Port{0};
  std::exception_ptr Exception;
  std::atomic<uint64_t> DernierIdentifiant{0};
  TypeCompteursEcouteHttp Compteurs;
  // Exchanges the main thread handed back whose answer is not sent yet: a
  // stop lets them go out first (TThreadEcouteServeurHttp::AttendreReponses).
  std::atomic<int> ReponsesEnCours{0};
  // The open connections of each peer address (the listener thread's).
  std::map<asio::ip::address, uint32_t> ConnexionsParAdresse;

  std::optional<ssl::context> ContexteTls;
  // The acceptors refer to Io, which is declared after them and would be destroyed first; the
  // destructor of TThreadEcouteServeurHttp therefore clears them explicitly.
  std::vector<std::unique_ptr<tcp::acceptor>> Accepteurs;
  // Optional, so that it can be created before the thread starts and destroyed at a chosen moment,
  // together with the connections' frames.
  std::optional<asio::io_context> Io;
  std::thread Fil;

  TEtatEcoute(IFabriqueEchangesServeurHttp& AFabrique, UStringView APrefixe, bool AAvecTraces,
              const TypeReglagesServeurHttp& AReglages, UStringView ANomServeur,
              std::function<void()> AReveil)
      : Fabrique(AFabrique),
        TextePrefixe(APrefixe),
        AvecTraces(AAvecTraces),
        Reglages(AReglages),
        NomServeur(VersUtf8(ANomServeur)),
        Redirection(RedirectionRacineEcl(AReglages.RedirectionRacineSite)),
        KeepAlive(OptionsLibrairies().serveurhttp.ActiverKeepAlive),
        Reveil(std::move(AReveil)) {}

  // Does nothing without traces, not even a wake-up. The lock is dropped before Reveil(), so
  // whoever wakes up can take the lines at once.
  void Tracer(UString ALigne) {
    if (!AvecTraces) return;
    {
      std::lock_guard v(Verrou);
      Traces.push_back(std::move(ALigne));
    }
    Reveil();
  }

  void Executer();
  void Demarrer();
  void LierAdresses();
  asio::awaitable<void> Accepter(tcp::acceptor& AAccepteur);
  asio::awaitable<void> Connexion(tcp::socket ASocket);
  template <class Flux>
  asio::awaitable<void> Servir(Flux& AFlux, bool AHttps);
  asio::awaitable<IPtr<TEchangeServeurHttp>> AppelPrincipal(
      TypeGenreAppelThreadPrincServeurHttp AGenre, IPtr<TEchangeServeurHttp> AEchange);
  template <class Flux>
  asio::awaitable<bool> RepondreCouche(Flux& AFlux, unsigned AStatut, bool AGarder,
                                       std::string_view ALocation = {});
  template <class Flux>
  asio::awaitable<bool> Envoyer(Flux& AFlux, TEchangeServeurHttp& AEchange, bool AHead,
                                bool& AGarder);
  std::string EnteteReponse(unsigned AStatut, std::string_view ARaison, bool AGarder,
                            uint64_t ALongueur, bool AAvecLongueur);
};

// Releases an exchange through the factory when the connection lets it go
// (also when the frame is destroyed with the stopped listener).
struct TGardeEchangeEcl {
  IFabriqueEchangesServeurHttp& Fabrique;
  IPtr<TEchangeServeurHttp> Echange;
  ~TGardeEchangeEcl() { Liberer(); }
  void Liberer() {
    if (!Echange) return;
    // Moved out before the call, so that the destructor after an explicit Liberer() has nothing
    // left to give back.
    IPtr<TEchangeServeurHttp> e = std::move(Echange);
    try {
      Fabrique.LibererEchange(e);
    } catch (...) {
    }
  }
};

// Releases one answer of TEtatEcoute::ReponsesEnCours once it is sent (or
// needs no sending).
struct TCompteReponseEcl {
  // Null when requests are handled on the listener thread: no main-thread call has raised the
  // counter then.
  std::atomic<int>* Compteur;
  ~TCompteReponseEcl() { Fin(); }
  // May run twice, once explicitly and once from the destructor; clearing the pointer makes the
  // second call do nothing.
  void Fin() {
    if (Compteur) --*Compteur;
    Compteur = nullptr;
  }
};

struct TCompteConnexionEcl {
  // Only takes down what Connexion has counted up, however the connection's coroutine ends.
  std::atomic<uint64_t>& Compteur;
  ~TCompteConnexionEcl() { --Compteur; }
};

// One open connection of a peer address, counted while it lives.
struct TCompteAdresseEcl {
  std::map<asio::ip::address, uint32_t>& Table;
  asio::ip::address Adresse;
  // How many connections the address has, this one included, at the moment it opens.
  uint32_t Nombre;
  TCompteAdresseEcl(std::map<asio::ip::address, uint32_t>& ATable,
                    const asio::ip::address& AAdresse)
      : Table(ATable), Adresse(AAdresse), Nombre(++ATable[AAdresse]) {}
  ~TCompteAdresseEcl() {
    // Erasing at zero keeps the table no larger than the set of addresses now connected.
    if (--Table[Adresse] == 0) Table.erase(Adresse);
  }
  // A copy would count the same connection down twice.
  TCompteAdresseEcl(const TCompteAdresseEcl&) = delete;
  TCompteAdresseEcl& operator=(const TCompteAdresseEcl&) = delete;
};

// This machine's own address: 127.0.0.1 or ::1 (also mapped into IPv6).
// The rest of 127.0.0.0/8 counts as other hosts, as tests use them.
bool EstCetteMachineEcl(const asio::ip::address& AAdresse) {
  if (AAdresse.is_v6() && AAdresse.to_v6().is_v4_mapped())
    return asio::ip::make_address_v4(asio::ip::v4_mapped, AAdresse.to_v6()) ==
           asio::ip::address_v4::loopback();
  return AAdresse == asio::ip::address(asio::ip::address_v4::loopback()) ||
         AAdresse == asio::ip::address(asio::ip::address_v6::loopback());
}

// The whole life of the thread: starts listening, announces it, runs the I/O until it is stopped,
// then releases the prefix. A failure in any step is stored for the main thread, and the closing
// steps still run.
void TEtatEcoute::Executer() {
  try {
    Demarrer();
    // Set only after Demarrer has returned, thus once every address listens and Port holds the
    // real number.
    NotifierEcoute = true;
    Reveil();
    Io->run();
  } catch (...) {
    std::lock_guard v(Verrou);
    // The exception cannot cross the thread's boundary; it waits here for
    // ExceptionARedeclencher().
    Exception = std::current_exception();
  }
  Tracer(u"Arrêt du serveur");
  boost::system::error_code e;
  for (auto& a : Accepteurs) a->close(e);
  if (PrefixeReserve) {
    // Released before Fini is set, so whoever waits for the end can start a new server on the same
    // prefix.
    TTablePrefixesEcl::Instance().Liberer(Prefixe, this);
    PrefixeReserve = false;
    Tracer(u"HttpRemoveUrl OK");
  }
  Tracer(u"HttpTerminate OK");
  Fini = true;
  Reveil();
}

// Parses the prefix, loads the certificate, binds the addresses and only then starts the accepting
// coroutines. Each failure is traced under the name of its step and thrown to Executer.
void TEtatEcoute::Demarrer() {
  Tracer(u"HttpInitialize OK");
  const auto LPrefixe = LirePrefixeEcl(VersUtf8(TextePrefixe));
  if (!LPrefixe) {
    Tracer(Format(RS_EchecEtapeHttp,
                  {u"HttpCreateHttpHandle", EINVAL, MessageErreurEcouteHttp(EINVAL)}));
    throw EExceptionServeurHttp(CodeErreurEcouteHttp(EINVAL));
  }
  Prefixe = *LPrefixe;
  // Done before the prefix is reserved, so a bad certificate or key leaves nothing in the table.
  if (Prefixe.Https) {
    ContexteTls.emplace(ssl::context::tls_server);
    boost::system::error_code e;
    SSL_CTX_set_min_proto_version(ContexteTls->native_handle(), TLS1_2_VERSION);
    ContexteTls->set_options(
        ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3, e);
    // Each step runs only while e is clear, so the first error is the one reported.
    if (!e) ContexteTls->use_certificate_chain_file(VersUtf8(Reglages.FichierCertificat), e);
    if (!e) ContexteTls->use_private_key_file(VersUtf8(Reglages.FichierCle), ssl::context::pem, e);
    if (e) {
      // Any failure to load the pair is reported under this one code; the library's own message
      // goes along to tell which it was.
      const int LCode = ENOENT;
      Tracer(Format(RS_EchecEtapeHttp, {u"HttpCreateHttpHandle", LCode, DepuisUtf8(e.message())}));
      throw EExceptionServeurHttp(CodeErreurEcouteHttp(LCode), DepuisUtf8(e.message()));
    }
  }
  Tracer(u"HttpCreateHttpHandle OK");
  LierAdresses();
  Tracer(u"HttpAddUrl OK");
  // The coroutines begin to run with Io->run(). Accepteurs holds pointers, so the references stay
  // valid, and the empty handler keeps an exception of one coroutine from leaving run().
  for (auto& a : Accepteurs) asio::co_spawn(*Io, Accepter(*a), [](std::exception_ptr) {});
}

void TEtatEcoute::LierAdresses() {
  // Throws each time it is called, so the lines behind its calls run only on success. The text
  // listing possible causes is added for three codes: access denied, port shared and prefix
  // already present.
  const auto Echec = [&](int AErrno) {
    const uint32_t LCode = CodeErreurEcouteHttp(AErrno);
    Tracer(Format(RS_EchecEtapeHttp,
                  {u"HttpAddUrl", static_cast<int>(LCode), MessageErreurEcouteHttp(LCode)}));
    const bool LRaisons =
        LCode == KCodeAccesRefuse || LCode == KCodePartage || LCode == KCodeDejaExistant;
    throw EExceptionServeurHttp(LCode,
                                LRaisons ? TexteRaisonsPrefixeHttp(TextePrefixe) : UString());
  };
  if (const int r = TTablePrefixesEcl::Instance().Reserver(Prefixe, this)) Echec(r);
  // Set after the reservation has succeeded and before any socket opens, so a later failure still
  // frees the prefix.
  PrefixeReserve = true;

  std::vector<tcp::endpoint> LExtremites;
  boost::system::error_code e;
  if (Prefixe.Hote == "+" || Prefixe.Hote == "*") {
    // One IPv6 socket on every address takes IPv4 connections too, as v6_only is turned off below.
    LExtremites.emplace_back(asio::ip::address_v6::any(), Prefixe.Port);
  } else if (const auto a = asio::ip::make_address(Prefixe.Hote, e); !e) {
    LExtremites.emplace_back(a, Prefixe.Port);
  } else {
    // Neither a wildcard nor a numeric address: a name, which may resolve to several addresses,
    // each of which gets its own acceptor.
    tcp::resolver LResolveur(*Io);
    for (const auto& r : LResolveur.resolve(Prefixe.Hote, std::to_string(Prefixe.Port), e))
      LExtremites.push_back(r.endpoint());
    if (e || LExtremites.empty()) Echec(EADDRNOTAVAIL);
  }
  uint16_t LPort = Prefixe.Port;
  for (tcp::endpoint x : LExtremites) {
    // With port 0 the system picks a number for the first address, and LPort carries it to the
    // next ones, so that all addresses answer on the same port.
    if (LPort != 0) x.port(LPort);
    auto a = std::make_unique<tcp::acceptor>(*Io);
    a->open(x.protocol(), e);
    // Falls back only for the wildcard; a specific IPv6 address that cannot be opened is an error.
    if (e && x.address().is_v6() && x.address().to_v6().is_unspecified()) {
      // No IPv6 on this machine: every IPv4 address.
      x = tcp::endpoint(asio::ip::address_v4::any(), x.port());
      e.clear();
      a->open(x.protocol(), e);
    }
    // Options, bind and listen are chained on e, so Echec receives the first failure; v6_only must
    // be set before bind.
    if (!e && x.address().is_v6()) a->set_option(asio::ip::v6_only(false), e);
    if (!e) a->set_option(asio::socket_base::reuse_address(true), e);
    if (!e) a->bind(x, e);
    if (!e) a->listen(asio::socket_base::max_listen_connections, e);
    if (e) Echec(e.value());
    LPort = a->local_endpoint(e).port();
    Accepteurs.push_back(std::move(a));
  }
  // Records the port's owner only now that every address listens, and replaces port 0 by the
  // number obtained.
  TTablePrefixesEcl::Instance().Lier(Prefixe, LPort, this);
  Port = LPort;
}

// Accepts without end and gives each socket a coroutine of its own, so a slow connection does not
// delay the next one.
asio::awaitable<void> TEtatEcoute::Accepter(tcp::acceptor& AAccepteur) {
  asio::steady_timer LPause(*Io);
  for (;;) {
    // as_tuple returns the error as a value; thrown, it would end this loop and with it the
    // listening.
    auto [e, LSocket] = co_await AAccepteur.async_accept(asio::as_tuple(asio::use_awaitable));
    if (e == asio::error::operation_aborted) co_return;
    if (e) {
      // Out of descriptors or the like: the pending connections wait a little.
      Tracer(Format(u"Requête entrante - Erreur non gérée 0x%.8x : %s",
                    {e.value(), DepuisUtf8(e.message())}));
      // The accept would probably fail again at once; without the pause the loop would take the
      // whole thread.
      LPause.expires_after(std::chrono::milliseconds(50));
      co_await LPause.async_wait(asio::as_tuple(asio::use_awaitable));
      continue;
    }
    ++Compteurs.ConnexionsAcceptees;
    asio::co_spawn(*Io, Connexion(std::move(LSocket)), [](std::exception_ptr) {});
  }
}

// Applies the connection limits, performs the TLS handshake if needed and leaves the requests to
// Servir. The two counting objects undo their counts whichever way the coroutine ends.
asio::awaitable<void> TEtatEcoute::Connexion(tcp::socket ASocket) {
  ++Compteurs.ConnexionsOuvertes;
  TCompteConnexionEcl LCompte{Compteurs.ConnexionsOuvertes};
  // An answer leaves as soon as it is written, without waiting for the
  // client's acknowledgement of an earlier piece.
  boost::system::error_code LSansDelai;
  // The error is ignored: without the option the connection still works, only with more delay.
  ASocket.set_option(tcp::no_delay(true), LSansDelai);
  boost::system::error_code LSansPair;
  // If the peer has already gone, this is the address of a default endpoint, counted like any
  // other.
  const asio::ip::address LPair = ASocket.remote_endpoint(LSansPair).address();
  beast::tcp_stream LFlux(std::move(ASocket));
  // One address holds at most its share; this machine is never refused for
  // the others' connections.
  const TCompteAdresseEcl LCompteAdresse{ConnexionsParAdresse, LPair};
  // The count includes this connection: with a share of 2, the third one is refused. This machine
  // is exempt from the overall limit only, not from the share per address.
  if (LCompteAdresse.Nombre > Reglages.NombreConnexionsParAdresseMax ||
      (Compteurs.ConnexionsOuvertes > Reglages.NombreConnexionsMax && !EstCetteMachineEcl(LPair))) {
    // Over https there is no answer: before the handshake the client could not read one in plain
    // text.
    if (!Prefixe.Https) co_await RepondreCouche(LFlux, 503, false);
    co_return;
  }
  if (!Prefixe.Https) {
    co_await Servir(LFlux, false);
  } else {
    beast::ssl_stream<beast::tcp_stream> LTls(std::move(LFlux), *ContexteTls);
    // The handshake has the same short deadline as the first headers; Servir sets a new one for
    // the request itself.
    beast::get_lowest_layer(LTls).expires_after(
        std::chrono::milliseconds(std::min(Reglages.DelaiEntetes, Reglages.DelaiPremiereRequete)));
    auto [e] = co_await LTls.async_handshake(ssl::stream_base::server,
                                             asio::as_tuple(asio::use_awaitable));
    if (e) {
      Tracer(Format(u"Requête entrante - Erreur non gérée 0x%.8x : %s",
                    {e.value(), DepuisUtf8(e.message())}));
      co_return;
    }
    co_await Servir(LTls, true);
  }
}

// Serves the requests of one connection in turn: read the headers, check host and path, let the
// handler see the headers, read the body, handle it, answer. Each co_return ends the connection;
// each continue waits for the next request on it.
template <class Flux>
asio::awaitable<void> TEtatEcoute::Servir(Flux& AFlux, bool AHttps) {
  auto& LCouche = beast::get_lowest_layer(AFlux);
  // Lives as long as the connection: bytes read beyond one request belong to the next and must not
  // be lost with the parser.
  beast::flat_buffer LTampon;
  LTampon.reserve(KTailleTamponEcl);
  std::vector<char> LMorceau;
  for (bool LPremiere = true;; LPremiere = false) {
    // A parser handles a single message, hence a new one per turn. The buffer_body type lets the
    // loop below supply the memory for the body piece by piece.
    http::request_parser<http::buffer_body> LAnalyseur;
    LAnalyseur.header_limit(Reglages.TailleMaxEntetes);
    LAnalyseur.body_limit(Reglages.TailleMaxCorps);
    Tracer(u"En attente ...");
    // A connection that sends nothing is let go soon: the first request's
    // headers within the shorter deadline.
    LCouche.expires_after(std::chrono::milliseconds(
        LPremiere ? std::min(Reglages.DelaiEntetes, Reglages.DelaiPremiereRequete)
                  : Reglages.DelaiInactivite));
    auto [e, n] = co_await http::async_read_header(AFlux, LTampon, LAnalyseur,
                                                   asio::as_tuple(asio::use_awaitable));
    if (e) {
      // A malformed or oversize header gets 400; a close or a time-out, nothing.
      if (const unsigned LStatut = StatutErreurEcl(e))
        co_await RepondreCouche(AFlux, LStatut, false);
      co_return;
    }
    Tracer(u"Requête entrante - Entêtes disponibles");
    if (n > KTailleTamponEcl) Tracer(u"Requête entrante - Buffer agrandi");
    const auto& LEntete = LAnalyseur.get();
    // A body announced but left unread would be taken for the next request, so the early answers
    // below keep the connection only when this is false.
    const bool LCorpsAnnonce = LAnalyseur.chunked() || LAnalyseur.content_length().value_or(0) > 0;
    // Precedes the path check and the exchange, so no handler sees a request whose host or length
    // is in doubt.
    if (!HoteAccepteEcl(LEntete) || EntetesAmbigusEcl(LEntete)) {
      co_await RepondreCouche(AFlux, 400, false);
      co_return;
    }
    if (!DansPrefixeEcl(LEntete, Prefixe.Chemin)) {
      const bool LGarder = !LCorpsAnnonce && LAnalyseur.keep_alive();
      if (!Redirection.empty() && RacineSiteEcl(LEntete)) {
        if (!co_await RepondreCouche(AFlux, 302, LGarder, Redirection)) co_return;
        continue;
      }
      if (!co_await RepondreCouche(AFlux, 404, LGarder)) co_return;
      continue;
    }

    // From here the guard returns the exchange to the factory on every way out.
    TGardeEchangeEcl LGarde{Fabrique, Fabrique.CreerEchange()};
    TypeRequeteHttp& r = LGarde.Echange->Requete();
    // Incremented first, so the first request of the listener is number 1.
    r.Identifiant = ++DernierIdentifiant;
    r.Https = AHttps;
    RemplirRequeteEcl(LEntete, r);
    boost::system::error_code ea;
    CopierAdresseEcl(LCouche.socket().local_endpoint(ea), r.AdresseLocale);
    CopierAdresseEcl(LCouche.socket().remote_endpoint(ea), r.AdresseDistante);
    // Noted before the exchange is handed over; Envoyer needs it to leave out the body.
    const bool LHead = r.Verbe == HttpVerbHEAD;

    // The time a handler takes is not the client's silence, so no network deadline runs meanwhile.
    LCouche.expires_never();
    if (!Reglages.TraitementSurEcoute) {
      // The guard is empty while the main thread has the exchange. If none comes back there is
      // nothing to answer, and the connection ends.
      LGarde.Echange = co_await AppelPrincipal(atpVerifierEntetes, std::move(LGarde.Echange));
      if (!LGarde.Echange) co_return;
    }
    // Takes over the count that SignalerAppelThreadPrincTermine added for this call.
    TCompteReponseEcl LReponseEntetes{Reglages.TraitementSurEcoute ? nullptr : &ReponsesEnCours};
    // Status 0 means that the headers were accepted. Nothing is to be sent yet, so the count is
    // given back now and not held while the body arrives.
    if (LGarde.Echange->Statut() == 0) LReponseEntetes.Fin();
    if (LGarde.Echange->Statut() != 0) {
      // Answered on its headers: the body stays unread, so the connection ends
      // after the answer when one was announced.
      bool LGarder = !LCorpsAnnonce && LAnalyseur.keep_alive();
      const bool LEnvoye = co_await Envoyer(AFlux, *LGarde.Echange, LHead, LGarder);
      LGarde.Liberer();
      if (!LEnvoye || !LGarder) co_return;
      continue;
    }

    if (LCorpsAnnonce) {
      const auto LAttendu = LEntete.find(http::field::expect);
      // Sent only after the handler has accepted the headers, so a client that waits for it does
      // not send a body that would be refused.
      if (LAttendu != LEntete.end() && beast::iequals(LAttendu->value(), "100-continue")) {
        static constexpr std::string_view KContinuer = "HTTP/1.1 100 Continue\r\n\r\n";
        LCouche.expires_after(std::chrono::milliseconds(Reglages.DelaiInactivite));
        auto [ec, nc] = co_await asio::async_write(AFlux, asio::buffer(KContinuer),
                                                   asio::as_tuple(asio::use_awaitable));
        if (ec) co_return;
      }
    }
    // Allocated at the first request that gets this far and kept for the following ones.
    if (LMorceau.empty()) LMorceau.resize(KTailleTamponEcl);
    while (!LAnalyseur.is_done()) {
      // The parser moves data and size as it fills the piece, so both are set again for each read.
      LAnalyseur.get().body().data = LMorceau.data();
      LAnalyseur.get().body().size = LMorceau.size();
      LCouche.expires_after(std::chrono::milliseconds(Reglages.DelaiCorps));
      auto [eb, nb] = co_await http::async_read(AFlux, LTampon, LAnalyseur,
                                                asio::as_tuple(asio::use_awaitable));
      ++Compteurs.MorceauxCorpsLus;
      // This only says that the piece is full; the next turn supplies it anew.
      if (eb == http::error::need_buffer) eb = {};
      if (eb) {
        Tracer(Format(u"Requête entrante - Erreur non gérée 0x%.8x : %s",
                      {eb.value(), DepuisUtf8(eb.message())}));
        if (const unsigned LStatut = StatutErreurEcl(eb))
          co_await RepondreCouche(AFlux, LStatut, false);
        co_return;
      }
      // After the read, size holds the room left: with 6,384 of 16,384 bytes free, 10,000 bytes
      // have arrived.
      LGarde.Echange->AjouterAuCorps(
          LMorceau.data(), static_cast<int64_t>(LMorceau.size() - LAnalyseur.get().body().size));
      const int64_t LMax = LGarde.Echange->TailleMaxCorps();
      // A negative limit means none. The check follows the append, so the body may exceed the
      // limit by up to one piece.
      if (LMax >= 0 && static_cast<int64_t>(LGarde.Echange->Corps().size()) > LMax) {
        // Past the handler's limit: the rest stays unread and the connection ends.
        LGarde.Echange->SetCorpsDepasse(true);
        LGarde.Echange->SetDeconnecter(true);
        break;
      }
    }
    Tracer(u"Requête entrante - Corps reçu");
    LCouche.expires_never();
    // This handler runs on the listener thread itself, so every other connection of the listener
    // waits until it returns.
    if (Reglages.TraitementSurEcoute) {
      try {
        Reglages.TraitementSurEcoute(*LGarde.Echange);
      } catch (...) {
        LGarde.Echange->ComposerPage500(u"");
      }
    } else {
      LGarde.Echange = co_await AppelPrincipal(atpTraiterRequete, std::move(LGarde.Echange));
      if (!LGarde.Echange) co_return;
    }
    // Counted until the answer has been written, so that AttendreReponses can wait for it before a
    // stop.
    TCompteReponseEcl LReponse{Reglages.TraitementSurEcoute ? nullptr : &ReponsesEnCours};
    Tracer(u"Réponse prête à être envoyée");
    // What the client allows; Envoyer lowers it further for the option and the exchange.
    bool LGarder = LAnalyseur.keep_alive();
    const bool LEnvoye = co_await Envoyer(AFlux, *LGarde.Echange, LHead, LGarder);
    LReponse.Fin();
    LGarde.Liberer();
    // Both are needed: the write may fail, or succeed on a connection that is to end.
    if (!LEnvoye || !LGarder) co_return;
  }
}

// Lends the exchange to the main thread and suspends this connection until it comes back; other
// connections go on meanwhile. The record is queued and picked up through
// RecupererAppelsThreadPrincEnAttente.
asio::awaitable<IPtr<TEchangeServeurHttp>> TEtatEcoute::AppelPrincipal(
    TypeGenreAppelThreadPrincServeurHttp AGenre, IPtr<TEchangeServeurHttp> AEchange) {
  auto LAttente = std::make_shared<TAttenteEcl>(co_await asio::this_coro::executor);
  auto LAppel = std::make_unique<TypeParamAppelThreadPrincServeurHttp>();
  LAppel->Genre = AGenre;
  LAppel->Echange = std::move(AEchange);
  LAppel->Attente = std::make_shared<TJetonAttenteEcl>(TJetonAttenteEcl{LAttente});
  {
    std::lock_guard v(Verrou);
    Appels.push_back(std::move(LAppel));
  }
  // Called after the lock is released, as in Tracer, so that the main loop can take the queue
  // immediately.
  Reveil();
  // Cancelling the timer ends the wait with an error that is ignored: Termine decides. Since it is
  // tested before each wait, an answer that is already there is not missed.
  while (!LAttente->Termine)
    co_await LAttente->Minuteur.async_wait(asio::as_tuple(asio::use_awaitable));
  co_return std::move(LAttente->Rendu);
}

// Leaves out the empty line that ends the headers, so that the callers can add their own.
std::string TEtatEcoute::EnteteReponse(unsigned AStatut, std::string_view ARaison, bool AGarder,
                                       uint64_t ALongueur, bool AAvecLongueur) {
  std::string h = "HTTP/1.1 " + std::to_string(AStatut) + " ";
  // The exchange's own reason text takes precedence over the standard one.
  h += ARaison.empty() ? RaisonStandardEcl(AStatut) : ARaison;
  h += "\r\nDate: " + DateHttpEcl() + "\r\n";
  if (AAvecLongueur) h += "Content-Length: " + std::to_string(ALongueur) + "\r\n";
  // HTTP/1.1 keeps a connection open unless told otherwise, so only the closing is announced.
  if (!AGarder) h += "Connection: close\r\n";
  return h;
}

// Sends a small page without involving an exchange or the main thread. True means that the answer
// left and the connection goes on; false ends the loop in Servir, after a failure as well as after
// a wanted close.
template <class Flux>
asio::awaitable<bool> TEtatEcoute::RepondreCouche(Flux& AFlux, unsigned AStatut, bool AGarder,
                                                  std::string_view ALocation) {
  ++Compteurs.ReponsesCouche;
  const std::string LCorps =
      "<html><body><h1>" + std::string(RaisonStandardEcl(AStatut)) + "</h1></body></html>";
  std::string h = EnteteReponse(AStatut, {}, AGarder, LCorps.size(), true);
  if (!NomServeur.empty()) h += "Server: " + NomServeur + "\r\n";
  if (!ALocation.empty()) h += "Location: " + std::string(ALocation) + "\r\n";
  h += "Content-Type: text/html\r\n\r\n" + LCorps;
  beast::get_lowest_layer(AFlux).expires_after(std::chrono::milliseconds(Reglages.DelaiInactivite));
  auto [e, n] =
      co_await asio::async_write(AFlux, asio::buffer(h), asio::as_tuple(asio::use_awaitable));
  if (e || AGarder) co_return !e;
  boost::system::error_code es;
  // Closes the sending side only: the client sees the end of the answer, which is written in full
  // by then.
  beast::get_lowest_layer(AFlux).socket().shutdown(tcp::socket::shutdown_send, es);
  co_return false;
}

// Writes the exchange's response. The result tells whether it was sent; AGarder comes in as the
// client's wish and goes out as the decision, true only if the option and the response agree.
template <class Flux>
asio::awaitable<bool> TEtatEcoute::Envoyer(Flux& AFlux, TEchangeServeurHttp& AEchange, bool AHead,
                                           bool& AGarder) {
  const TypeReponseHttp& r = AEchange.PreparerReponse();
  // A response whose status was left at 0 goes out as 200.
  const unsigned LStatut = r.Statut == 0 ? 200 : r.Statut;
  AGarder = AGarder && KeepAlive && !r.Deconnecter;
  const bool LSansCorps = SansCorpsEcl(LStatut);
  // A HEAD answer announces the length the exchange gives, its body unsent.
  uint64_t LLongueur = r.Corps.size();
  // For a HEAD with "2048" in the exchange's Content-Length the header says 2048 although nothing
  // follows; without it, the size of the composed body is announced.
  const std::string_view LAnnonce = r.EntetesConnus[HttpHeaderContentLength];
  if (AHead && !LAnnonce.empty())
    LLongueur = std::strtoull(std::string(LAnnonce).c_str(), nullptr, 10);
  std::string h = EnteteReponse(LStatut, r.Raison, AGarder, LLongueur, !LSansCorps);
  for (int i = 0; i < HttpHeaderResponseMaximum; ++i) {
    if (r.EntetesConnus[static_cast<size_t>(i)].empty()) continue;
    // These four depend on how the layer sends: it writes the first three itself and does not send
    // in chunks. Copied as well, they would appear twice or contradict the real length.
    if (i == HttpHeaderContentLength || i == HttpHeaderConnection || i == HttpHeaderDate ||
        i == HttpHeaderTransferEncoding)
      continue;
    h += std::string(NomEnteteReponseHttp(i)) + ": " +
         std::string(r.EntetesConnus[static_cast<size_t>(i)]) + "\r\n";
  }
  // The configured name is only a default for an exchange that set no Server header.
  if (r.EntetesConnus[HttpHeaderServer].empty() && !NomServeur.empty())
    h += "Server: " + NomServeur + "\r\n";
  for (const auto& [LNom, LValeur] : r.EntetesInconnus)
    h += std::string(LNom) + ": " + std::string(LValeur) + "\r\n";
  h += "\r\n";
  // These buffers only refer to h and to the response's body; both must stay unchanged until the
  // write completes.
  const std::array<asio::const_buffer, 2> LTampons{
      asio::buffer(h),
      (AHead || LSansCorps) ? asio::const_buffer() : asio::buffer(r.Corps.data(), r.Corps.size())};
  beast::get_lowest_layer(AFlux).expires_after(std::chrono::milliseconds(Reglages.DelaiInactivite));
  boost::system::error_code e;
  size_t n = 0;
  if constexpr (std::is_same_v<Flux, beast::tcp_stream>) {
    std::tie(e, n) =
        co_await asio::async_write(AFlux, LTampons, asio::as_tuple(asio::use_awaitable));
  } else {
    // Through TLS the header, then the body, each written whole: the two as
    // one sequence stalled after the header for an 80 KB body (the console's
    // WSDL over https), none of it sent. The sockets have no Nagle delay, so
    // the second write leaves at once.
    for (const asio::const_buffer& b : LTampons) {
      // No second write for a HEAD, for a status without a body or for an empty one.
      if (b.size() == 0) continue;
      auto [eb, nb] = co_await asio::async_write(AFlux, b, asio::as_tuple(asio::use_awaitable));
      e = eb;
      n += nb;
      if (e) break;
    }
  }
  if (e) {
    Tracer(Format(u"La réponse n'a pas été envoyée (0x%.8x) : %s",
                  {e.value(), DepuisUtf8(e.message())}));
    co_return false;
  }
  Tracer(Format(u"Réponse envoyée (%d octets)", {static_cast<int64_t>(n)}));
  if (!AGarder) {
    boost::system::error_code es;
    // Ends the sending side only, so the client can read the answer to its end before the socket
    // goes.
    beast::get_lowest_layer(AFlux).socket().shutdown(tcp::socket::shutdown_send, es);
  }
  co_return true;
}

}  // namespace ecoute_http

// The connection's and the thread's state, in a named namespace: gcc refuses
// anonymous-namespace types in the fields of a class with external linkage.
struct TThreadEcouteServeurHttp::TEtat : ecoute_http::TEtatEcoute {
  using TEtatEcoute::TEtatEcoute;
};

// ---- a request in memory ---------------------------------------------------

uint16_t AnalyserRequeteHttp(std::string_view AOctets, UStringView APrefixe,
                             const TypeReglagesServeurHttp& AReglages, TypeRequeteHttp& ARequete,
                             std::string& ACorps) {
  using namespace ecoute_http;
  // Applies the listener's parsing to bytes in memory, without a socket or an exchange. Returns 0
  // when the request was read whole, else the status to answer: 400, 404 or 413.
  const auto LPrefixe = LirePrefixeEcl(VersUtf8(APrefixe));
  if (!LPrefixe) return 400;
  http::request_parser<http::buffer_body> p;
  p.header_limit(AReglages.TailleMaxEntetes);
  p.body_limit(AReglages.TailleMaxCorps);
  boost::system::error_code e;
  // The parser stops behind the headers at first; n is what they took, and the rest is fed to it
  // below.
  size_t n = p.put(asio::buffer(AOctets.data(), AOctets.size()), e);
  if (e == http::error::need_more) return 400;  // the headers are cut
  // StatutErreurEcl gives 0 where a connection would simply be closed. There is none here, so 0
  // becomes 400, which also keeps it apart from success.
  if (e) return static_cast<uint16_t>(StatutErreurEcl(e) ? StatutErreurEcl(e) : 400);
  if (!p.is_header_done()) return 400;
  if (!HoteAccepteEcl(p.get())) return 400;
  if (!DansPrefixeEcl(p.get(), LPrefixe->Chemin)) return 404;
  // Filled before the body is read, so ARequete holds the headers even if the body then fails. The
  // body is appended to ACorps, which should arrive empty.
  RemplirRequeteEcl(p.get(), ARequete);
  ARequete.Https = LPrefixe->Https;
  std::vector<char> LMorceau(KTailleTamponEcl);
  AOctets.remove_prefix(n);
  while (!p.is_done()) {
    p.get().body().data = LMorceau.data();
    p.get().body().size = LMorceau.size();
    n = p.put(asio::buffer(AOctets.data(), AOctets.size()), e);
    // A full piece is no error; the next turn supplies the space again.
    if (e == http::error::need_buffer) e = {};
    if (e == http::error::body_limit) return 413;
    if (e == http::error::need_more) return 400;  // the body is cut
    if (e) return 400;
    // Size is the room left in the piece, so the difference is what this step produced.
    ACorps.append(LMorceau.data(), LMorceau.size() - p.get().body().size);
    AOctets.remove_prefix(n);
    // Without this test a parser that neither takes nor gives anything would keep the loop running
    // forever.
    if (n == 0 && p.get().body().size == LMorceau.size() && !p.is_done()) {
      // Nothing taken: the end of the bytes ends the body, when it may.
      p.put_eof(e);
      if (e) return 400;
    }
  }
  return 0;
}

// ---- the thread -----------------------------------------------------------

TThreadEcouteServeurHttp::TThreadEcouteServeurHttp(IFabriqueEchangesServeurHttp& AFabrique,
                                                   UStringView APrefixe, bool AAvecTraces,
                                                   const TypeReglagesServeurHttp& AReglages,
                                                   UStringView ANomServeur,
                                                   std::function<void()> AReveil)
    : F(std::make_unique<TEtat>(AFabrique, APrefixe, AAvecTraces, AReglages, ANomServeur,
                                std::move(AReveil))) {
  // Created before the thread, which uses it at once; the hint says that one thread runs it.
  F->Io.emplace(1);
  // The thread receives a bare pointer to the state, which stays valid because the destructor
  // joins the thread before F goes.
  F->Fil = std::thread([e = F.get()] { e->Executer(); });
}

// The order matters: the thread has to be joined first, so that nothing else uses the queues, the
// acceptors or the I/O context while they are taken apart.
TThreadEcouteServeurHttp::~TThreadEcouteServeurHttp() {
  DemanderArret();
  AttendreFin();
  // The calls still queued give their exchanges back to the factory, then the
  // connections' frames go with the I/O context (their sockets closed).
  for (auto& a : RecupererAppelsThreadPrincEnAttente()) {
    try {
      F->Fabrique.LibererEchange(a->Echange);
    } catch (...) {
    }
  }
  // The acceptors go before the context they refer to.
  F->Accepteurs.clear();
  // Destroys the suspended connections. Their guards still reach the factory, the counters and the
  // table of addresses, which are alive at this point.
  F->Io.reset();
  // After the connections, whose TLS streams were made from it.
  F->ContexteTls.reset();
}

std::vector<UString> TThreadEcouteServeurHttp::RecupererTracesEnAttente() {
  std::lock_guard v(F->Verrou);
  // Takes all waiting lines in order and leaves an empty list, so each line is delivered once and
  // the lock is held only briefly.
  return std::exchange(F->Traces, {});
}

std::vector<TAppelThreadPrincServeurHttp>
TThreadEcouteServeurHttp::RecupererAppelsThreadPrincEnAttente() {
  std::lock_guard v(F->Verrou);
  // Each record taken here must go back through SignalerAppelThreadPrincTermine, or its connection
  // stays suspended.
  return std::exchange(F->Appels, {});
}

void TThreadEcouteServeurHttp::SignalerAppelThreadPrincTermine(
    TAppelThreadPrincServeurHttp AAppel) {
  using namespace ecoute_http;
  // The record keeps this pointer without its type; AppelPrincipal put a TJetonAttenteEcl there,
  // which is what makes the cast valid.
  auto LJeton = std::static_pointer_cast<TJetonAttenteEcl>(AAppel->Attente);
  // Raised here and not in the posted function, so that AttendreReponses called right afterwards
  // already sees the answer.
  ++F->ReponsesEnCours;
  // The rest runs on the listener thread, since neither the waiting record nor its timer may be
  // touched from two threads.
  asio::post(*F->Io, [a = LJeton ? LJeton->Attente : std::weak_ptr<TAttenteEcl>{},
                      e = std::move(AAppel->Echange), n = &F->ReponsesEnCours]() mutable {
    if (auto LAttente = a.lock()) {
      LAttente->Rendu = std::move(e);
      LAttente->Termine = true;
      // Comes last: the result must be in place when the coroutine wakes up.
      LAttente->Minuteur.cancel();
    } else {
      --*n;  // its connection is gone: nothing to send
    }
  });
}

bool TThreadEcouteServeurHttp::AttendreReponses(std::chrono::milliseconds ADelai) {
  // Real time: the listener sends on its own thread, whatever clock the loop runs on.
  const TInstant LFin = HorlogeReelle().Maintenant() + ADelai;
  // Once the thread has ended, posted answers are no longer run and the counter may stay above
  // zero; Fini keeps the wait from lasting until the deadline for nothing.
  while (F->ReponsesEnCours > 0 && !F->Fini) {
    if (HorlogeReelle().Maintenant() >= LFin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Also reached when the listener has ended, so true means that nothing is left to wait for, not
  // that each answer was sent.
  return true;
}

// Only asks: run() returns without waiting for open connections, which stay suspended until the
// destructor. Call AttendreReponses first to let answers out and AttendreFin to wait for the
// thread. False means that it had already ended.
bool TThreadEcouteServeurHttp::DemanderArret() {
  if (F->Fini) return false;
  F->Io->stop();
  return true;
}

void TThreadEcouteServeurHttp::AttendreFin() {
  // A second call does nothing, as a joined thread is no longer joinable; the destructor relies on
  // this after an explicit call.
  if (F->Fil.joinable()) F->Fil.join();
}

bool TThreadEcouteServeurHttp::PrendreNotificationEcoute() {
  // Reads and clears in one step, so the start of listening is reported to one caller only.
  return F->NotifierEcoute.exchange(false);
}

std::exception_ptr TThreadEcouteServeurHttp::ExceptionARedeclencher() {
  std::lock_guard v(F->Verrou);
  // Null when nothing failed. The exception is kept, so later calls return it again.
  return F->Exception;
}

uint16_t TThreadEcouteServeurHttp::PortEcoute() const {
  // 0 until the addresses are bound, then the actual port, also for a prefix that left the choice
  // to the system.
  return F->Port;
}

const TypeCompteursEcouteHttp& TThreadEcouteServeurHttp::Compteurs() const {
  // A reference to the live counters, which the listener keeps changing; it is valid as long as
  // this object.
  return F->Compteurs;
}

}  // namespace tessaron
