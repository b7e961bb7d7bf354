// The HTTP client over libcurl: the sessions (a share of cookies and name
// look-ups; the asynchronous one adds a multi handle run by a thread of its
// own), the connection and request objects, and the mapping of libcurl's
// failures to the system's codes.
//
// An asynchronous request is handed to the session's thread, which runs it
// with the others and, once it is complete (or failed), sets its flags under
// the request's lock and wakes the waiting thread through its
// IAttenteRetourAsynchrone. The thread touches a request only while it holds
// it; a request that is destroyed (cancelled) first takes itself back from the
// thread, which answers at once, then frees its transfer on its own thread.
#include "service/http/ClientHttp.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/services/InvocateurMultiple.h"
#include "service/application/Ressources.h"

namespace tessaron {

namespace {

// libcurl's failures as the system's codes.
struct TCodeCurlWinhttp {
  CURLcode Curl;
  uint32_t Code;
};
// Searched from the top by CodeWinhttpDeCurl. A CURLcode that is not listed becomes
// ERROR_WINHTTP_INTERNAL_ERROR, so a new row is needed only where callers must tell a failure
// apart.
constexpr TCodeCurlWinhttp KCodesCurlWinhttp[] = {
    {CURLE_OUT_OF_MEMORY, ERROR_NOT_ENOUGH_MEMORY},
    {CURLE_OPERATION_TIMEDOUT, ERROR_WINHTTP_TIMEOUT},
    {CURLE_URL_MALFORMAT, ERROR_WINHTTP_INVALID_URL},
    // Only http and https are asked for: what libcurl refuses is the answer (HTTP/0.9).
    {CURLE_UNSUPPORTED_PROTOCOL, ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
    {CURLE_COULDNT_RESOLVE_HOST, ERROR_WINHTTP_NAME_NOT_RESOLVED},
    {CURLE_COULDNT_RESOLVE_PROXY, ERROR_WINHTTP_NAME_NOT_RESOLVED},
    {CURLE_ABORTED_BY_CALLBACK, ERROR_WINHTTP_OPERATION_CANCELLED},
    {CURLE_COULDNT_CONNECT, ERROR_WINHTTP_CANNOT_CONNECT},
    {CURLE_SEND_ERROR, ERROR_WINHTTP_CONNECTION_ERROR},
    {CURLE_RECV_ERROR, ERROR_WINHTTP_CONNECTION_ERROR},
    {CURLE_PARTIAL_FILE, ERROR_WINHTTP_CONNECTION_ERROR},
    {CURLE_SEND_FAIL_REWIND, ERROR_WINHTTP_RESEND_REQUEST},
    {CURLE_GOT_NOTHING, ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
    {CURLE_WEIRD_SERVER_REPLY, ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
    {CURLE_BAD_CONTENT_ENCODING, ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
    {CURLE_HTTP_RETURNED_ERROR, ERROR_WINHTTP_INVALID_SERVER_RESPONSE},
    {CURLE_TOO_MANY_REDIRECTS, ERROR_WINHTTP_REDIRECT_FAILED},
    {CURLE_SSL_CONNECT_ERROR, ERROR_WINHTTP_SECURE_FAILURE},
    {CURLE_PEER_FAILED_VERIFICATION, ERROR_WINHTTP_SECURE_FAILURE},
    {CURLE_SSL_CACERT_BADFILE, ERROR_WINHTTP_SECURE_FAILURE},
    {CURLE_SSL_CERTPROBLEM, ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY},
    {CURLE_SSL_CIPHER, ERROR_WINHTTP_SECURE_FAILURE},
};

// CURLE_OK has no row either and would come back as an internal error: call it only once the
// transfer is known to have failed.
uint32_t CodeWinhttpDeCurl(CURLcode ACode) {
  for (const auto& c : KCodesCurlWinhttp)
    if (c.Curl == ACode) return c.Code;
  return ERROR_WINHTTP_INTERNAL_ERROR;
}

// The headers of a response above this size fail it (12152).
constexpr size_t KTailleMaximaleEntetesHttp = 256 << 10;
constexpr int KRedirectionsMaximalesHttp = 10;
constexpr int KRenvoisMaximauxHttp = 3;

// Run by the session constructor before its first libcurl call. The once_flag makes threads that
// build sessions at the same time wait for a single global initialisation.
void InitialiserCurlClientHttp() {
  static std::once_flag LUneFois;
  std::call_once(LUneFois, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The program's file name without folder and extension.
std::string NomAgentHttp() {
  std::string r;
  if (!SystemeFichiers().LireLien("/proc/self/exe", r) || r.empty()) r = "Tessaron";
  // Without a '/', rfind gives npos and npos + 1 is 0, so nothing is erased. "/opt/x/app.bin"
  // becomes "app.bin" here and "app" below.
  r.erase(0, r.rfind('/') + 1);
  // The test p > 0 keeps a name that begins with its only dot, such as ".app", from becoming
  // empty.
  if (const size_t p = r.rfind('.'); p != std::string::npos && p > 0) r.erase(p);
  return r;
}

// The process-wide state of the sessions: the setting, the subscribers and
// the two sessions.
struct TReglagesSessionsHttp {
  // Guards the fields below except Abonnes, which is used without it. It is not recursive: do not
  // hold it while calling GetInfoProxy or GetTailleMaximaleReponse, or while waiting for the
  // session's thread, which may call GetInfoProxy.
  std::mutex Verrou;
  TypeInfoProxyHttp InfoProxy;
  uint64_t TailleMaximale = CTailleMaximaleReponseHttp;
  // Index 0 is the synchronous session, 1 the asynchronous one. Each is created at its first use
  // by GetSession.
  TSessionHttp* Sessions[2] = {nullptr, nullptr};
  // Closed sessions, kept for the requests that may still point at them.
  std::vector<TSessionHttp*> Fermees;
  // True once Finaliser is registered; Finaliser clears it, so a session created afterwards
  // registers it again.
  bool Inscrit = false;
  // Main thread.
  std::unique_ptr<TGestionnaireInvocateursMultiples> Abonnes;
};

// The object is allocated once and not deleted, so a thread still running at exit finds a live
// mutex. The static's initialisation is itself thread-safe in C++.
TReglagesSessionsHttp& ReglagesSessionsHttp() {
  static TReglagesSessionsHttp* LReglages =
      new TReglagesSessionsHttp;  // threads may outlive the statics
  return *LReglages;
}

// Folds only A to Z, whatever the locale. The sizes are compared first because std::equal reads as
// many characters from B as A has.
bool EgalSansCasseAsciiHttp(std::string_view A, std::string_view B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) ==
                  (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
         });
}

// Returns a view into the same characters, so the source must outlive it. CR and LF are cut only
// at the end, which lets a raw header line be passed with its line break.
std::string_view RognerAsciiHttp(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// The characters HTTP allows in a token, that is in a method or a header name. Space, colon and
// control characters are not among them.
bool EstCaractereJetonHttp(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool EstJetonHttp(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), EstCaractereJetonHttp);
}

// The name of a header line ("Name: value"); empty when it is not one.
std::string_view NomEnteteHttp(std::string_view ALigne) {
  // "Accept: text/html" gives "Accept". "Accept : x" gives nothing, as the space is not a token
  // character, and neither does a status line without a colon.
  const size_t p = ALigne.find(':');
  if (p == std::string_view::npos || !EstJetonHttp(ALigne.substr(0, p))) return {};
  return ALigne.substr(0, p);
}

// The headers that Executer accepts only over https or towards a loopback host, and that a
// redirect to another server drops. A further credential header added here gets both rules.
bool EstEnteteIdentifiantsHttp(std::string_view ANom) {
  return EgalSansCasseAsciiHttp(ANom, "Authorization") ||
         EgalSansCasseAsciiHttp(ANom, "Proxy-Authorization");
}

// Path and query as sent: bytes that a request line cannot carry escaped.
std::string CheminEchappeHttp(UStringView AParamUrl) {
  static constexpr char KHexa[] = "0123456789ABCDEF";
  std::string r;
  // The unsigned type matters: as a plain char, a byte such as 0xC3 could be negative, fail the
  // range test and index KHexa out of bounds.
  for (unsigned char c : VersUtf8(AParamUrl)) {
    // "a b" becomes "a%20b", and an e with an acute accent (C3 A9 in UTF-8) becomes "%C3%A9". A
    // '%' passes unchanged, so a path that is already escaped is not escaped twice.
    if (c <= 0x20 || c >= 0x7F) {
      r += '%';
      r += KHexa[c >> 4];
      r += KHexa[c & 15];
    } else {
      r += char(c);
    }
  }
  // An empty path becomes "/" and "?q=1" becomes "/?q=1".
  if (r.empty() || r.front() != '/') r.insert(r.begin(), '/');
  return r;
}

// The header indexes read by name.
struct TNomEnteteIndex {
  uint32_t Index;
  const char* Nom;
};
// GetEntete handles the version, status and raw header indexes before it comes to this table. An
// index that is in neither place reads as an empty string.
constexpr TNomEnteteIndex KNomsEntetesHttp[] = {
    {0, "MIME-Version"},
    {WINHTTP_QUERY_CONTENT_TYPE, "Content-Type"},
    {2, "Content-Transfer-Encoding"},
    {3, "Content-ID"},
    {4, "Content-Description"},
    {WINHTTP_QUERY_CONTENT_LENGTH, "Content-Length"},
    {6, "Content-Language"},
    {7, "Allow"},
    {8, "Public"},
    {WINHTTP_QUERY_DATE, "Date"},
    {10, "Expires"},
    {WINHTTP_QUERY_LAST_MODIFIED, "Last-Modified"},
    {12, "Message-ID"},
    {13, "URI"},
    {14, "Derived-From"},
    {15, "Cost"},
    {16, "Link"},
    {17, "Pragma"},
    {WINHTTP_QUERY_CONNECTION, "Connection"},
    {24, "Accept"},
    {25, "Accept-Charset"},
    {26, "Accept-Encoding"},
    {27, "Accept-Language"},
    {28, "Authorization"},
    {WINHTTP_QUERY_CONTENT_ENCODING, "Content-Encoding"},
    {30, "Forwarded"},
    {31, "From"},
    {32, "If-Modified-Since"},
    {WINHTTP_QUERY_LOCATION, "Location"},
    {34, "Orig-URI"},
    {35, "Referer"},
    {36, "Retry-After"},
    {WINHTTP_QUERY_SERVER, "Server"},
    {38, "Title"},
    {39, "User-Agent"},
    {WINHTTP_QUERY_WWW_AUTHENTICATE, "WWW-Authenticate"},
    {WINHTTP_QUERY_PROXY_AUTHENTICATE, "Proxy-Authenticate"},
    {42, "Accept-Ranges"},
    {WINHTTP_QUERY_SET_COOKIE, "Set-Cookie"},
    {44, "Cookie"},
};

}  // namespace

// A session: the agent, the share of cookies and name look-ups, and for the
// asynchronous one the multi handle with its thread.
struct TSessionHttp {
  bool Asynchrone = false;
  std::string Agent;
  CURLSH* Partage = nullptr;
  // One mutex for each kind of shared data, indexed by the curl_lock_data value libcurl passes to
  // the lock functions, so cookies and name look-ups do not block each other.
  std::mutex VerrousPartage[CURL_LOCK_DATA_LAST];

  // Once the thread has started, it alone adds, removes and runs transfers here. Other threads
  // only call curl_multi_wakeup, which libcurl allows from any thread.
  CURLM* Multi = nullptr;
  std::thread Fil;
  std::mutex Verrou;  // guards what follows and each request's DansSession
  // Notified when requests leave the session; Reprendre waits on it until DansSession is false.
  std::condition_variable Retire;
  // Submitted but not yet added to Multi. Such a request can be withdrawn by its owner without the
  // thread's help.
  std::vector<TRequeteHttpEtat*> AAjouter;
  // Requests whose owner is blocked in Reprendre until the thread lets go of them.
  std::vector<TRequeteHttpEtat*> ARetirer;
  // Every request the session holds, those still in AAjouter included, so that a stop reaches them
  // all.
  std::vector<TRequeteHttpEtat*> Actives;
  bool Arret = false;

  explicit TSessionHttp(bool AAsynchrone);
  // Stops the thread: requests still running fail as cancelled, later ones
  // are refused. The session object itself stays, for the requests that
  // still point at it.
  void Fermer();
  void Boucler();
  void Soumettre(TRequeteHttpEtat* ARequete);
  void Reprendre(TRequeteHttpEtat* ARequete);
  void Terminer(TRequeteHttpEtat* ARequete, uint32_t ACode, UString AMessage);
};

// The state of a request and of its transfer.
struct TRequeteHttpEtat {
  CURL* Easy = nullptr;
  // Not owned. It stays valid after the session is closed because Finaliser keeps closed sessions
  // in Fermees.
  TSessionHttp* Session = nullptr;
  IPtr<IAttenteRetourAsynchrone> Attente;

  // What the caller asked for.
  UString Serveur;
  uint16_t Port = 0;
  bool Https = false;
  std::string Methode;
  std::string Chemin;
  bool PragmaNoCache = false;
  UString VersionAttendue;
  long VersionCurl = CURL_HTTP_VERSION_1_1;
  // Delays in milliseconds. The setters turn negative values into 0, and Preparer sets no option
  // for a 0.
  int32_t DelaiResolution = 0;
  int32_t DelaiConnexion = 60000;
  int32_t DelaiEnvoi = 30000;
  int32_t DelaiReception = 30000;
  int32_t DelaiTotal = 0;
  std::string CertificatPem;
  bool SansCookies = false;

  // The exchange in progress.
  std::string Url;
  // This field and the two after it start from the caller's values and follow the redirects. Proxy
  // choice and redirect checks use them, not Https, Serveur and Methode.
  bool HttpsCourant = false;
  UString ServeurCourant;
  std::string MethodeCourante;
  // libcurl keeps only a pointer to these bytes, so the vector must not change while a transfer
  // runs.
  std::vector<uint8_t> Corps;
  std::vector<std::string> Entetes;
  // Owned here. libcurl does not copy the list, which therefore has to live until the transfer is
  // over.
  curl_slist* ListeEntetes = nullptr;
  int Redirections = 0;
  uint64_t TailleMaximale = CTailleMaximaleReponseHttp;
  // The write callbacks can only refuse data, which libcurl reports as a general write error. This
  // flag and the next tell Terminer the real reason.
  bool TropGrand = false;
  bool EntetesTropGrands = false;
  std::vector<uint8_t> Reponse;
  std::string EntetesBrutes;

  // Asynchronous completion, under Section.
  std::mutex Section;
  bool Traitee = false;
  bool Erreur = false;
  uint32_t CodeErreur = 0;
  UString MessageErreur;
  // Atomic because its address is given to AttendreRetour, which works outside Section.
  std::atomic<bool> Signal = false;
  // True from Soumettre until the thread lets go. While it is true, neither the handle nor the
  // exchange's fields may be touched by the owner.
  bool DansSession = false;  // under the session's Verrou

  // The handle must have left the multi handle by now; ~TRequeteHttp sees to it by calling
  // Reprendre before this state is destroyed.
  ~TRequeteHttpEtat() {
    if (ListeEntetes) curl_slist_free_all(ListeEntetes);
    if (Easy) curl_easy_cleanup(Easy);
  }

  // Every option of a new exchange.
  void Preparer();
  // What changes with a redirect: the URL, its proxy, the method, the headers.
  void Cibler();
  // After a transfer: true when it goes on with a redirect (prepared).
  bool Terminer(CURLcode ACode, uint32_t& ACodeErreur, UString& AMessage);
};

namespace {

void VerrouillerPartageHttp(CURL*, curl_lock_data AData, curl_lock_access, void* AMoi) {
  static_cast<TSessionHttp*>(AMoi)->VerrousPartage[AData].lock();
}
void DeverrouillerPartageHttp(CURL*, curl_lock_data AData, void* AMoi) {
  static_cast<TSessionHttp*>(AMoi)->VerrousPartage[AData].unlock();
}

size_t RecevoirCorpsHttp(char* AOctets, size_t ATaille, size_t ANombre, void* AEtat) {
  auto* e = static_cast<TRequeteHttpEtat*>(AEtat);
  const size_t n = ATaille * ANombre;
  // A block that would pass the limit is refused whole: with a limit of 100 and 90 bytes held, a
  // block of 20 is dropped and the 90 stay. Returning 0 instead of n makes libcurl abort the
  // transfer.
  if (e->Reponse.size() + n > e->TailleMaximale) {
    e->TropGrand = true;
    return 0;
  }
  e->Reponse.insert(e->Reponse.end(), AOctets, AOctets + n);
  return n;
}

size_t RecevoirEnteteHttp(char* AOctets, size_t ATaille, size_t ANombre, void* AEtat) {
  auto* e = static_cast<TRequeteHttpEtat*>(AEtat);
  const size_t n = ATaille * ANombre;
  const std::string_view LLigne(AOctets, n);
  // Each response (an interim one, a proxy's) begins with its status line.
  if (LLigne.substr(0, 5) == "HTTP/") e->EntetesBrutes.clear();
  // As the text is cleared at each status line, the limit applies to each response by itself, not
  // to the sum of an interim response and the final one.
  if (e->EntetesBrutes.size() + n > KTailleMaximaleEntetesHttp) {
    e->EntetesTropGrands = true;
    return 0;
  }
  e->EntetesBrutes.append(LLigne);
  return n;
}

}  // namespace

// Call it only while the session's thread does not hold the request. Url and Redirections are left
// alone, so a resend after a redirect goes to the target reached so far and still counts the
// earlier hops.
void TRequeteHttpEtat::Preparer() {
  // Puts all options back to their defaults but keeps the handle's live connections, so a resend
  // can reuse one.
  curl_easy_reset(Easy);
  // Read once per exchange: a change of the setting during the transfer or its redirects does not
  // affect it.
  TailleMaximale = TSingletonSessionWinHttp::GetTailleMaximaleReponse();
  // Lets Boucler get from a finished easy handle back to its request.
  curl_easy_setopt(Easy, CURLOPT_PRIVATE, this);
  // Without this libcurl may use signals for time-outs, which does not work in a program with
  // several threads.
  curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(Easy, CURLOPT_NOPROGRESS, 1L);
  curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Terminer follows redirects itself, because each target has to be checked, may need another
  // proxy and may have to lose the credentials.
  curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(Easy, CURLOPT_USERAGENT, Session->Agent.c_str());
  curl_easy_setopt(Easy, CURLOPT_HTTP_VERSION, VersionCurl);
  curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(Easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // The same PEM file is named for both certificate and private key, so it has to contain the two.
  if (!CertificatPem.empty()) {
    curl_easy_setopt(Easy, CURLOPT_SSLCERT, CertificatPem.c_str());
    curl_easy_setopt(Easy, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(Easy, CURLOPT_SSLKEY, CertificatPem.c_str());
  }
  // The share carries the name look-ups as well as the cookies, so a request without cookies does
  // not use the session's look-ups either.
  if (!SansCookies) {
    curl_easy_setopt(Easy, CURLOPT_SHARE, Session->Partage);
    curl_easy_setopt(Easy, CURLOPT_COOKIEFILE, "");
  }
  curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &RecevoirCorpsHttp);
  curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &RecevoirEnteteHttp);
  curl_easy_setopt(Easy, CURLOPT_HEADERDATA, this);
  // Fails a response at once when its announced length is too large. A length that is not
  // announced is caught by the count in RecevoirCorpsHttp.
  curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(TailleMaximale));

  // Time-outs: name resolution and connection together; sending and
  // receiving as the longest time without a byte going through.
  if (DelaiConnexion > 0)
    curl_easy_setopt(Easy, CURLOPT_CONNECTTIMEOUT_MS,
                     long(DelaiConnexion) + std::max<long>(DelaiResolution, 0));
  // libcurl has one inactivity limit for both directions, so the longer delay wins. It takes whole
  // seconds, hence the rounding up: 1500 ms gives 2499 / 1000 = 2 s, and 1 ms gives 1 s rather
  // than 0, which would switch the limit off.
  if (const int32_t LInactivite = std::max(DelaiEnvoi, DelaiReception); LInactivite > 0) {
    curl_easy_setopt(Easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(Easy, CURLOPT_LOW_SPEED_TIME, long((LInactivite + 999) / 1000));
  }
  if (DelaiTotal > 0) curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, long(DelaiTotal));
  Cibler();
}

// Runs for the first target and again for each redirect on the same handle. Options persist
// between the two, so whatever an earlier target may have set is set again or cleared here.
void TRequeteHttpEtat::Cibler() {
  // Drops the body and headers of the redirect just followed, so that the caller sees only the
  // last response.
  Reponse.clear();
  EntetesBrutes.clear();
  TropGrand = false;
  EntetesTropGrands = false;
  curl_easy_setopt(Easy, CURLOPT_URL, Url.c_str());

  // Asked for each target, since host and scheme may have changed. It reads the current setting,
  // so a proxy change applies without creating new sessions.
  const TypeProxyRequete LProxy =
      ProxyDeRequete(TSingletonSessionWinHttp::GetInfoProxy(), ServeurCourant, HttpsCourant);
  curl_easy_setopt(Easy, CURLOPT_PROXY,
                   LProxy.Choix == TypeChoixProxy::cpEnvironnement ? nullptr
                   : LProxy.Choix == TypeChoixProxy::cpAucun       ? ""
                                                                   : LProxy.Serveur.c_str());
  curl_easy_setopt(
      Easy, CURLOPT_NOPROXY,
      LProxy.Choix == TypeChoixProxy::cpServeur ? LProxy.SansProxyPour.c_str() : nullptr);

  // The method and its body; what libcurl would add by itself is left out.
  if (ListeEntetes) {
    curl_slist_free_all(ListeEntetes);
    ListeEntetes = nullptr;
  }
  bool LTypeDonne = false;
  bool LAcceptDonne = false;
  for (const auto& h : Entetes) {
    // Remembers what the caller supplied, so that the lines added below do not suppress it.
    LTypeDonne = LTypeDonne || EgalSansCasseAsciiHttp(NomEnteteHttp(h), "Content-Type");
    LAcceptDonne = LAcceptDonne || EgalSansCasseAsciiHttp(NomEnteteHttp(h), "Accept");
    ListeEntetes = curl_slist_append(ListeEntetes, h.c_str());
  }
  // A name with nothing after the colon tells libcurl to leave out the header it would add by
  // itself. For Expect this also avoids the wait for a "100 Continue" before a large body.
  if (!LAcceptDonne) ListeEntetes = curl_slist_append(ListeEntetes, "Accept:");
  ListeEntetes = curl_slist_append(ListeEntetes, "Expect:");
  if (PragmaNoCache) {
    ListeEntetes = curl_slist_append(ListeEntetes, "Pragma: no-cache");
    ListeEntetes = curl_slist_append(ListeEntetes, "Cache-Control: no-cache");
  }
  // These three calls bring the handle back to a plain GET before the method is chosen. Without
  // them a POST redirected by a 303 would go out as a POST again.
  curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
  curl_easy_setopt(Easy, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(Easy, CURLOPT_HTTPGET, 1L);
  // POST takes this branch even without a body, so that a length of 0 is sent. Another method with
  // a body, such as PUT, is set up as a POST and then renamed through CUSTOMREQUEST.
  if (!Corps.empty() || MethodeCourante == "POST") {
    // The explicit size lets the body contain zero bytes; otherwise libcurl would measure it with
    // strlen.
    curl_easy_setopt(Easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(Corps.size()));
    curl_easy_setopt(Easy, CURLOPT_POSTFIELDS,
                     Corps.empty() ? "" : reinterpret_cast<const char*>(Corps.data()));
    // libcurl would otherwise label the body as a URL-encoded form.
    if (!LTypeDonne) ListeEntetes = curl_slist_append(ListeEntetes, "Content-Type:");
    if (MethodeCourante != "POST")
      curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, MethodeCourante.c_str());
  } else if (MethodeCourante == "HEAD") {
    // NOBODY, not just a renamed GET: libcurl must know that no body will follow, or it would wait
    // for the announced length.
    curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L);
  } else if (MethodeCourante != "GET") {
    curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, MethodeCourante.c_str());
  }
  if (!ListeEntetes) throw EExceptionWinhttp(ERROR_NOT_ENOUGH_MEMORY);
  // Comes last, after the possible "Content-Type:" line, so that the list is complete when it is
  // handed over.
  curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, ListeEntetes);
}

// Returns true when the handle is ready for another transfer. False with a code of 0 and an empty
// message means the response is final; anything else is a failure.
bool TRequeteHttpEtat::Terminer(CURLcode ACode, uint32_t& ACodeErreur, UString& AMessage) {
  ACodeErreur = 0;
  AMessage.clear();
  // Tested before ACode, which would show only a write error. The failure is carried by the text
  // alone, with a code of 0, so callers have to look at the message as well as the code.
  if (TropGrand || ACode == CURLE_FILESIZE_EXCEEDED) {
    AMessage = Format(RS_ReponseHttpTropGrande, {static_cast<unsigned long long>(TailleMaximale)});
    return false;
  }
  if (EntetesTropGrands) {
    ACodeErreur = ERROR_WINHTTP_INVALID_SERVER_RESPONSE;
    return false;
  }
  if (ACode != CURLE_OK) {
    ACodeErreur = CodeWinhttpDeCurl(ACode);
    return false;
  }
  long LStatut = 0;
  curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &LStatut);
  if (LStatut != 301 && LStatut != 302 && LStatut != 303 && LStatut != 307 && LStatut != 308)
    return false;
  char* LCible = nullptr;
  curl_easy_getinfo(Easy, CURLINFO_REDIRECT_URL, &LCible);
  // A redirect status without a Location header has no target and is given to the caller as it is.
  if (!LCible) return false;
  // Copied because the pointer belongs to the handle, whose URL Cibler is about to change.
  const std::string LTexteCible = LCible;
  // A redirect that is not followed is the answer itself.
  TypeUrlDecomposee LUrl;
  if (!RedirectionPermise(HttpsCourant, DepuisUtf8(LTexteCible), LUrl)) return false;
  const bool LCibleHttps = LUrl.Https;
  // Ten redirects are followed; the eleventh raises the counter to 11 and fails.
  if (++Redirections > KRedirectionsMaximalesHttp) {
    ACodeErreur = ERROR_WINHTTP_REDIRECT_FAILED;
    return false;
  }
  // Credentials stay with the server they were meant for.
  char* LUrlCourante = nullptr;
  curl_easy_getinfo(Easy, CURLINFO_EFFECTIVE_URL, &LUrlCourante);
  TypeUrlDecomposee LOrigine;
  // Scheme, host and port must all match, so going from http to https on the same host also drops
  // the credentials, as does a current URL that cannot be parsed. They are erased from Entetes
  // itself: a later hop back to the first server does not restore them.
  if (!LUrlCourante || !TryDecomposerUrl(LOrigine, DepuisUtf8(LUrlCourante)) ||
      LOrigine.Https != LUrl.Https || LOrigine.NomServeur != LUrl.NomServeur ||
      LOrigine.PortTcp != LUrl.PortTcp)
    std::erase_if(Entetes,
                  [](const std::string& h) { return EstEnteteIdentifiantsHttp(NomEnteteHttp(h)); });
  // A POST answered by 301, 302 or 303 goes on as a GET without body. With 307 or 308, the method
  // and the same body are sent again to the new target.
  if (LStatut == 303 || ((LStatut == 301 || LStatut == 302) && MethodeCourante == "POST")) {
    MethodeCourante = "GET";
    Corps.clear();
  }
  // The target's fields must be up to date before Cibler, which reads them for the URL and the
  // proxy.
  Url = LTexteCible;
  HttpsCourant = LCibleHttps;
  ServeurCourant = LUrl.NomServeur;
  Cibler();
  return true;
}

// ---- Sessions

TSessionHttp::TSessionHttp(bool AAsynchrone) : Asynchrone(AAsynchrone), Agent(NomAgentHttp()) {
  InitialiserCurlClientHttp();
  Partage = curl_share_init();
  if (!Partage) throw EExceptionWinhttp(ERROR_NOT_ENOUGH_MEMORY);
  // Needed because handles on different threads use the share at once; libcurl does no locking of
  // its own for it.
  curl_share_setopt(Partage, CURLSHOPT_LOCKFUNC, &VerrouillerPartageHttp);
  curl_share_setopt(Partage, CURLSHOPT_UNLOCKFUNC, &DeverrouillerPartageHttp);
  curl_share_setopt(Partage, CURLSHOPT_USERDATA, this);
  curl_share_setopt(Partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  curl_share_setopt(Partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  // The synchronous session ends here: its requests run inside curl_easy_perform on the caller's
  // thread.
  if (!Asynchrone) return;
  Multi = curl_multi_init();
  if (!Multi) {
    // A constructor that throws gets no destructor call, so the share is released by hand.
    curl_share_cleanup(Partage);
    throw EExceptionWinhttp(ERROR_NOT_ENOUGH_MEMORY);
  }
  // Started last, since Boucler uses Multi and the lists at once.
  Fil = std::thread([this] { Boucler(); });
}

void TSessionHttp::Fermer() {
  // Not joinable means a synchronous session or one already closed, so a second call does nothing.
  if (!Fil.joinable()) return;
  {
    std::lock_guard LVerrou(Verrou);
    Arret = true;
  }
  curl_multi_wakeup(Multi);
  // Joined after the lock is released: Boucler needs Verrou to see Arret, and holding it here
  // would block both threads for good.
  Fil.join();
}

void TSessionHttp::Soumettre(TRequeteHttpEtat* ARequete) {
  {
    std::lock_guard LVerrou(Verrou);
    // Once the thread has ended nobody would complete the request, so it is refused instead of
    // leaving its owner waiting.
    if (Arret) throw EExceptionWinhttp(ERROR_WINHTTP_OPERATION_CANCELLED);
    ARequete->DansSession = true;
    AAjouter.push_back(ARequete);
    Actives.push_back(ARequete);
  }
  // The thread may be asleep in curl_multi_poll for up to a second; this makes it take the request
  // at once.
  curl_multi_wakeup(Multi);
}

// When this returns, the thread has finished with the request, which may be freed or prepared
// again. It must not be called from the session's own thread, which would wait for itself.
void TSessionHttp::Reprendre(TRequeteHttpEtat* ARequete) {
  std::unique_lock LVerrou(Verrou);
  // Already completed, cancelled or not submitted. Having obtained Verrou also shows that the
  // thread has left Terminer for this request.
  if (!ARequete->DansSession) return;
  if (auto it = std::find(AAjouter.begin(), AAjouter.end(), ARequete); it != AAjouter.end()) {
    // Not handed to libcurl yet.
    AAjouter.erase(it);
    std::erase(Actives, ARequete);
    ARequete->DansSession = false;
    return;
  }
  // The handle is now in Multi, which only the thread may change. The wait releases Verrou so that
  // Boucler can take it, remove the handle and clear DansSession.
  ARetirer.push_back(ARequete);
  curl_multi_wakeup(Multi);
  Retire.wait(LVerrou, [ARequete] { return !ARequete->DansSession; });
}

// The thread has finished with ARequete: its flags are set and its waiting
// thread woken under the session's lock, so that its owner, which takes it
// back under that lock, neither frees it nor sends it again before.
void TSessionHttp::Terminer(TRequeteHttpEtat* ARequete, uint32_t ACode, UString AMessage) {
  std::lock_guard LVerrou(Verrou);
  std::erase(Actives, ARequete);
  // The owner may have asked for the request back while it was completing. If the pointer stayed
  // in the list, the next round would touch a request that may be freed by then.
  std::erase(ARetirer, ARequete);
  ARequete->DansSession = false;
  {
    // Section is taken inside Verrou. The owner leaves Section before it calls Soumettre or
    // Reprendre, so the two locks are not taken in opposite orders.
    std::lock_guard LSection(ARequete->Section);
    if (ACode != 0 || !AMessage.empty()) {
      ARequete->Erreur = true;
      ARequete->CodeErreur = ACode;
      ARequete->MessageErreur = std::move(AMessage);
    } else {
      ARequete->Traitee = true;
    }
    // Set after the result, so whoever sees Signal and then takes Section finds the flags filled
    // in.
    ARequete->Signal = true;
  }
  ARequete->Attente->Signaler();
  Retire.notify_all();
}

// Each round gives back the requests asked for, stops if told to, adds the new ones, moves the
// transfers on, deals with the finished ones and then sleeps until there is activity.
void TSessionHttp::Boucler() {
  for (;;) {
    {
      std::lock_guard LVerrou(Verrou);
      for (TRequeteHttpEtat* e : ARetirer) {
        curl_multi_remove_handle(Multi, e->Easy);
        std::erase(Actives, e);
        e->DansSession = false;
      }
      if (!ARetirer.empty()) Retire.notify_all();
      ARetirer.clear();
      if (Arret) {
        // Requests still running fail as cancelled.
        for (TRequeteHttpEtat* e : Actives) {
          curl_multi_remove_handle(Multi, e->Easy);
          {
            std::lock_guard LSection(e->Section);
            e->Erreur = true;
            e->CodeErreur = ERROR_WINHTTP_OPERATION_CANCELLED;
            e->Signal = true;
          }
          e->Attente->Signaler();
          // Cleared while Verrou is still held, so the owner cannot free the request before the
          // loop is done with it.
          e->DansSession = false;
        }
        Actives.clear();
        AAjouter.clear();
        Retire.notify_all();
        return;
      }
      for (TRequeteHttpEtat* e : AAjouter) curl_multi_add_handle(Multi, e->Easy);
      AAjouter.clear();
    }
    int LEnCours = 0;
    // Runs without Verrou, so submitting or taking back a request does not wait for network work.
    // The write callbacks run here, on this thread.
    curl_multi_perform(Multi, &LEnCours);
    int LRestants = 0;
    while (CURLMsg* LMessage = curl_multi_info_read(Multi, &LRestants)) {
      if (LMessage->msg != CURLMSG_DONE) continue;
      // Handle and result are copied first, because the message does not survive
      // curl_multi_remove_handle.
      CURL* LEasy = LMessage->easy_handle;
      const CURLcode LResultat = LMessage->data.result;
      TRequeteHttpEtat* e = nullptr;
      curl_easy_getinfo(LEasy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&e));
      // The handle has to leave Multi before Terminer changes its options, and must be added again
      // to start another transfer.
      curl_multi_remove_handle(Multi, LEasy);
      uint32_t LCode = 0;
      UString LMessageErreur;
      bool LSuite = false;
      // Cibler can throw, for example when the header list cannot be built. An exception that left
      // the thread's function would end the process, so it becomes the request's error.
      try {
        LSuite = e->Terminer(LResultat, LCode, LMessageErreur);
      } catch (const std::exception& x) {
        LCode = ERROR_WINHTTP_INTERNAL_ERROR;
        LMessageErreur = MessageDe(x);
      }
      // The request stays in Actives with DansSession true: its owner sleeps through the redirect
      // and is woken only by the final result.
      if (LSuite) {
        curl_multi_add_handle(Multi, LEasy);
        continue;
      }
      Terminer(e, LCode, std::move(LMessageErreur));
    }
    // Returns on socket activity, on curl_multi_wakeup or after one second at most.
    curl_multi_poll(Multi, nullptr, 0, 1000, nullptr);
  }
}

TSessionHttp* TSingletonSessionWinHttp::GetSession(bool AAsynchrone) {
  auto& r = ReglagesSessionsHttp();
  // Held while the session is built, so two first callers cannot create two sessions.
  std::lock_guard LVerrou(r.Verrou);
  TSessionHttp*& s = r.Sessions[AAsynchrone ? 1 : 0];
  if (!s) {
    s = new TSessionHttp(AAsynchrone);
    if (!r.Inscrit) {
      r.Inscrit = true;
      TClasseFinalisable::InscrirePourFinalisation(&TSingletonSessionWinHttp::Finaliser);
    }
  }
  return s;
}

void TSingletonSessionWinHttp::Reinitialiser(const TypeInfoProxyHttp& AInfoProxy) {
  // Checked before anything is stored: an unknown kind, or a named proxy with a blank server,
  // throws and leaves the old setting in force.
  if ((AInfoProxy.GenreConfig != WINHTTP_ACCESS_TYPE_DEFAULT_PROXY &&
       AInfoProxy.GenreConfig != WINHTTP_ACCESS_TYPE_NO_PROXY &&
       AInfoProxy.GenreConfig != WINHTTP_ACCESS_TYPE_NAMED_PROXY) ||
      (AInfoProxy.GenreConfig == WINHTTP_ACCESS_TYPE_NAMED_PROXY &&
       Rogner(AInfoProxy.ServeurProxy).empty()))
    throw EExceptionWinhttp(ERROR_INVALID_PARAMETER);
  auto& r = ReglagesSessionsHttp();
  {
    // The lock covers only the assignment, so a subscriber notified below can call GetInfoProxy
    // without blocking on it.
    std::lock_guard LVerrou(r.Verrou);
    r.InfoProxy = AInfoProxy;
  }
  if (!r.Abonnes) return;
  try {
    r.Abonnes->GetInvocateurMultipleType<IAbonneReinitWinhttp>()
        ->GetInvocateur()
        ->SurReinitParamWinhttp();
  } catch (...) {
    // A subscriber's failure does not undo the change.
  }
}

TypeInfoProxyHttp TSingletonSessionWinHttp::GetInfoProxy() {
  auto& r = ReglagesSessionsHttp();
  std::lock_guard LVerrou(r.Verrou);
  return r.InfoProxy;
}

void TSingletonSessionWinHttp::AbonnerPourReinit(const IPtr<IAbonneReinitWinhttp>& AAbonne) {
  auto& r = ReglagesSessionsHttp();
  // Created at the first subscription. No lock is taken, which is why subscribing, unsubscribing
  // and Reinitialiser belong to the main thread.
  if (!r.Abonnes) r.Abonnes = std::make_unique<TGestionnaireInvocateursMultiples>();
  r.Abonnes->GetInvocateurMultipleType<IAbonneReinitWinhttp>()->Abonner(AAbonne);
}

void TSingletonSessionWinHttp::DesabonnerPourReinit(const IPtr<IAbonneReinitWinhttp>& AAbonne) {
  auto& r = ReglagesSessionsHttp();
  if (r.Abonnes) r.Abonnes->GetInvocateurMultipleType<IAbonneReinitWinhttp>()->Desabonner(AAbonne);
}

uint64_t TSingletonSessionWinHttp::GetTailleMaximaleReponse() {
  auto& r = ReglagesSessionsHttp();
  std::lock_guard LVerrou(r.Verrou);
  return r.TailleMaximale;
}

// Takes effect at the next Preparer; exchanges already prepared keep the limit they read.
void TSingletonSessionWinHttp::SetTailleMaximaleReponse(uint64_t ATaille) {
  auto& r = ReglagesSessionsHttp();
  std::lock_guard LVerrou(r.Verrou);
  r.TailleMaximale = ATaille;
}

void TSingletonSessionWinHttp::Finaliser() {
  auto& r = ReglagesSessionsHttp();
  TSessionHttp* LSessions[2];
  {
    std::lock_guard LVerrou(r.Verrou);
    // The sessions are taken out under the lock but closed outside it. Their thread may be in
    // Cibler, waiting for this same lock in GetInfoProxy, and the join in Fermer would then not
    // return.
    LSessions[0] = std::exchange(r.Sessions[0], nullptr);
    LSessions[1] = std::exchange(r.Sessions[1], nullptr);
    r.InfoProxy = {};
    r.TailleMaximale = CTailleMaximaleReponseHttp;
    r.Inscrit = false;
  }
  for (TSessionHttp* s : LSessions) {
    if (!s) continue;
    s->Fermer();
    std::lock_guard LVerrou(r.Verrou);
    r.Fermees.push_back(s);
  }
  r.Abonnes.reset();
}

// ---- Connections and requests

TClientHttp::TClientHttp(const IPtr<IAttenteRetourAsynchrone>& AAttente, UStringView AServeur,
                         uint16_t APortTcp, TSessionHttp* ASession)
    : FServeur(AServeur), FPortTcp(APortTcp), FSession(ASession), FAttente(AAttente) {
  // A URL is composed from the server name alone, only to reject a name that cannot stand in one
  // before any request is made.
  TypeUrlDecomposee LUrl;
  LUrl.NomServeur = FServeur;
  UString LTexte;
  if (!TryComposerUrl(LUrl, LTexte)) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
  // A session given by the caller is used as it is; otherwise the presence of AAttente selects the
  // asynchronous one.
  if (!FSession) FSession = TSingletonSessionWinHttp::GetSession(bool(FAttente));
}

TClientHttp::~TClientHttp() = default;

TRequeteHttp::TRequeteHttp(TClientHttp& AClientHttp, UStringView AMethode, UStringView AParamUrl,
                           bool AHttps, bool APragmaNoCache, UStringView AVersionHttp)
    : FClient(AClientHttp), F(std::make_unique<TRequeteHttpEtat>()) {
  F->Methode = VersUtf8(AMethode);
  // A method must be a token, so a space or line break cannot alter the request line.
  if (!EstJetonHttp(F->Methode)) throw EExceptionWinhttp(ERROR_INVALID_PARAMETER);
  if (AVersionHttp == u"HTTP/1.0")
    F->VersionCurl = CURL_HTTP_VERSION_1_0;
  else if (AVersionHttp == u"HTTP/1.1" || AVersionHttp.empty())
    F->VersionCurl = CURL_HTTP_VERSION_1_1;
  else
    throw EExceptionWinhttp(ERROR_INVALID_PARAMETER);
  F->VersionAttendue = AVersionHttp.empty() ? UString(u"HTTP/1.1") : UString(AVersionHttp);
  F->Session = AClientHttp.Session();
  F->Attente = AClientHttp.Attente();
  F->Serveur = AClientHttp.Serveur();
  F->Port = AClientHttp.PortTcp();
  F->Https = AHttps;
  F->PragmaNoCache = APragmaNoCache;
  // The URL of the request, its path escaped where a request line needs it.
  const std::string LChemin = CheminEchappeHttp(AParamUrl);
  // Splits path from query and fragment: "/a?b#c" gives "/a" for ParamUrl and "?b#c" for
  // ExtraInfo.
  const size_t LRequete = LChemin.find_first_of("?#");
  TypeUrlDecomposee LUrl;
  LUrl.Https = AHttps;
  LUrl.NomServeur = F->Serveur;
  LUrl.PortTcp = F->Port;
  LUrl.ParamUrl = DepuisUtf8(LChemin.substr(0, LRequete));
  if (LRequete != std::string::npos) LUrl.ExtraInfo = DepuisUtf8(LChemin.substr(LRequete));
  UString LTexte;
  if (!TryComposerUrl(LUrl, LTexte)) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
  F->Url = VersUtf8(LTexte);
  F->Easy = curl_easy_init();
  if (!F->Easy) throw EExceptionWinhttp(ERROR_NOT_ENOUGH_MEMORY);
}

TRequeteHttp::~TRequeteHttp() {
  // Has to come before F is destroyed, since the thread may still be using the handle and buffers.
  // For a finished request, Reprendre returns at once.
  if (F->Attente && F->Session && F->Session->Asynchrone) F->Session->Reprendre(F.get());
}

void TRequeteHttp::AffecterTimeOuts(int32_t AnResolveTimeout, int32_t AnConnectTimeout,
                                    int32_t AnSendTimeout, int32_t AnReceiveTimeout) {
  // Preparer adds this to the connection delay, so it counts only when DelaiConnexion is above 0.
  F->DelaiResolution = std::max(AnResolveTimeout, 0);
  F->DelaiConnexion = std::max(AnConnectTimeout, 0);
  F->DelaiEnvoi = std::max(AnSendTimeout, 0);
  F->DelaiReception = std::max(AnReceiveTimeout, 0);
}

void TRequeteHttp::AffecterDelaiTotal(int32_t ADelai) {
  F->DelaiTotal = std::max(ADelai, 0);
}

void TRequeteHttp::AjouterCertificatClient(UStringView AFichierPem) {
  F->CertificatPem = VersUtf8(AFichierPem);
}

void TRequeteHttp::DesactiverCookies() {
  F->SansCookies = true;
}

void TRequeteHttp::Executer(const std::vector<uint8_t>& ADonnees,
                            UStringView AEntetesSupplementaires, bool AVerifierVersionHttp) {
  // The extra header lines, checked: a name, no line break inside, and
  // credentials only where they may go.
  F->Entetes.clear();
  const std::string LEntetes = VersUtf8(AEntetesSupplementaires);
  size_t LDebut = 0;
  // With "A: 1\r\nB: 2" (10 characters) the lines start at 0 and 6, then LDebut becomes 12 and the
  // loop ends. An empty text makes one pass with an empty line, which is skipped, as is the one
  // after a final line break.
  while (LDebut <= LEntetes.size()) {
    size_t LFin = LEntetes.find("\r\n", LDebut);
    if (LFin == std::string::npos) LFin = LEntetes.size();
    const std::string_view LLigne(LEntetes.data() + LDebut, LFin - LDebut);
    LDebut = LFin + 2;
    if (RognerAsciiHttp(LLigne).empty()) continue;
    // Only the pair CR LF separates lines, so a lone CR or LF is still inside LLigne here and is
    // refused, as it could start another header.
    if (LLigne.find_first_of("\r\n") != std::string_view::npos || NomEnteteHttp(LLigne).empty())
      throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_HEADER);
    if (EstEnteteIdentifiantsHttp(NomEnteteHttp(LLigne)) && !F->Https &&
        !EstHoteBouclage(F->Serveur))
      throw EExceptionWinhttp(0, Format(RS_IdentifiantsHorsHttps, {F->Serveur}));
    F->Entetes.emplace_back(LLigne);
  }
  // Copied because libcurl reads the body during the transfer and a redirect may clear it.
  F->Corps = ADonnees;
  F->MethodeCourante = F->Methode;
  F->HttpsCourant = F->Https;
  F->ServeurCourant = F->Serveur;
  F->Redirections = 0;
  {
    std::lock_guard LSection(F->Section);
    // Clears the result of an earlier exchange before the request is submitted; ExecuterAsynchrone
    // would otherwise take it for the new one.
    F->Traitee = F->Erreur = false;
    F->CodeErreur = 0;
    F->MessageErreur.clear();
    F->Signal = false;
  }
  // Needs both an object to wait on and a session with a thread; in other cases the transfer runs
  // on the caller's thread.
  if (F->Attente && F->Session->Asynchrone)
    ExecuterAsynchrone();
  else
    ExecuterSynchrone();
  if (AVerifierVersionHttp)
    VerifierVersionHttpProxy(StatutReponse(), VersionReponse(), F->VersionAttendue,
                             TousLesEntetesReponse());
}

void TRequeteHttp::ExecuterSynchrone() {
  for (int LEnvoi = 0;; ++LEnvoi) {
    F->Preparer();
    uint32_t LCode = 0;
    UString LMessage;
    // Each true means that Terminer has prepared a redirect, so the same handle is simply run
    // again.
    while (F->Terminer(curl_easy_perform(F->Easy), LCode, LMessage)) {
    }
    // Looked at before the code, because a response that is too large has a message and a code of
    // 0.
    if (!LMessage.empty()) throw EExceptionWinhttp(LCode, LMessage);
    // LEnvoi 0, 1 and 2 may go round again, so a request is sent at most four times before the
    // code is thrown.
    if (LCode == ERROR_WINHTTP_RESEND_REQUEST && LEnvoi < KRenvoisMaximauxHttp) continue;
    if (LCode != 0) throw EExceptionWinhttp(LCode);
    return;
  }
}

void TRequeteHttp::ExecuterAsynchrone() {
  int LEnvois = 0;
  F->Preparer();
  F->Session->Soumettre(F.get());
  try {
    for (;;) {
      bool LTraitee;
      bool LErreur;
      uint32_t LCode;
      UString LMessage;
      {
        std::lock_guard LSection(F->Section);
        // Result and flags are taken and cleared in one locked step, so a completion is used once.
        // One that arrives later sets Signal again, and AttendreRetour is given that flag.
        LTraitee = std::exchange(F->Traitee, false);
        LErreur = std::exchange(F->Erreur, false);
        LCode = std::exchange(F->CodeErreur, 0);
        LMessage = std::move(F->MessageErreur);
        F->MessageErreur.clear();
        F->Signal = false;
      }
      if (LTraitee) return;
      if (LErreur) {
        if (!LMessage.empty()) throw EExceptionWinhttp(LCode, LMessage);
        if (LCode != ERROR_WINHTTP_RESEND_REQUEST || ++LEnvois > KRenvoisMaximauxHttp)
          throw EExceptionWinhttp(LCode);
        // The thread has already removed the handle from Multi when Erreur is visible, so it can
        // be prepared again. Soumettre then waits for Verrou, which the thread may still hold in
        // Terminer.
        F->Preparer();
        F->Session->Soumettre(F.get());
        continue;
      }
      // The loop reads the flags again after each return, so waking without a result only leads to
      // another wait.
      F->Attente->AttendreRetour(&F->Signal);
    }
  } catch (...) {
    // If the wait throws, the transfer may still be running; it is taken back before the exception
    // reaches a caller who may destroy the request. If Soumettre was what threw, this returns at
    // once.
    F->Session->Reprendre(F.get());
    throw;
  }
}

UString TRequeteHttp::GetEntete(uint32_t AIndex) const {
  const std::string& b = F->EntetesBrutes;
  UString r;
  if (AIndex == WINHTTP_QUERY_RAW_HEADERS_CRLF) {
    r = DepuisUtf8(b);
  } else if (AIndex == WINHTTP_QUERY_VERSION || AIndex == WINHTTP_QUERY_STATUS_CODE ||
             AIndex == WINHTTP_QUERY_STATUS_TEXT) {
    // "HTTP/1.1 404 Not Found"
    const std::string_view LLigne = RognerAsciiHttp(std::string_view(b).substr(0, b.find('\n')));
    const size_t p1 = LLigne.find(' ');
    // For "HTTP/1.1 404 Not Found", p1 is 8 and p2 is 12: the version is the first 8 characters,
    // the code the 3 from position 9, and the text starts at 13. Without a text p2 is npos, the
    // code runs to the end of the line and the text is empty.
    const size_t p2 = p1 == std::string_view::npos ? p1 : LLigne.find(' ', p1 + 1);
    std::string_view v;
    if (AIndex == WINHTTP_QUERY_VERSION)
      v = LLigne.substr(0, p1);
    else if (AIndex == WINHTTP_QUERY_STATUS_CODE && p1 != std::string_view::npos)
      v = LLigne.substr(p1 + 1, p2 == std::string_view::npos ? p2 : p2 - p1 - 1);
    else if (AIndex == WINHTTP_QUERY_STATUS_TEXT && p2 != std::string_view::npos)
      v = LLigne.substr(p2 + 1);
    r = DepuisUtf8(v);
  } else {
    const char* LNom = nullptr;
    for (const auto& n : KNomsEntetesHttp)
      if (n.Index == AIndex) LNom = n.Nom;
    if (!LNom) return {};
    // The first header of that name, after the status line.
    size_t p = b.find('\n');
    // p is the line break before the line being read, so the first pass skips the status line.
    // Only the first match is returned; further Set-Cookie lines, for instance, have to be read
    // from TousLesEntetesReponse.
    while (p != std::string::npos && p + 1 < b.size()) {
      const size_t LFin = b.find('\n', p + 1);
      const std::string_view LLigne(b.data() + p + 1,
                                    (LFin == std::string::npos ? b.size() : LFin) - p - 1);
      if (EgalSansCasseAsciiHttp(NomEnteteHttp(LLigne), LNom)) {
        r = DepuisUtf8(RognerAsciiHttp(LLigne.substr(LLigne.find(':') + 1)));
        break;
      }
      // After a last line without a line break this is npos, which ends the loop with an empty
      // result.
      p = LFin;
    }
  }
  // The system reads headers through a buffer of 500 characters.
  if (r.size() >= 500) return {};
  return r;
}

UString TRequeteHttp::TousLesEntetesReponse() const {
  // The full header text of the last response, without the length limit that GetEntete applies.
  return DepuisUtf8(F->EntetesBrutes);
}

const std::vector<uint8_t>& TRequeteHttp::Reponse() const {
  // A reference into the request's state: the next exchange clears it and the request's
  // destruction ends it, so copy what has to last longer.
  return F->Reponse;
}

}  // namespace tessaron
