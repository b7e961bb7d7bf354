/*
 * Runs an HTTP exchange object through its request decoding, its response building and its
 * ownership of attached objects, with no socket involved. Most tests fill a Requete, pass it to
 * Echange, which builds the exchange and decodes it, and then compare the getters with expected
 * texts. Response tests go on to call setters and read the outcome through PreparerReponse. Two
 * tests call free functions directly: one for header identifiers, one for Accept-Encoding parsing.
 * Tests share no objects, but exchange numbers run on across the process and the cache test
 * changes the process time zone while it runs.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "web/EchangeConnexionHttp.h"
#include "web/FormatsCompressionHttp.h"

namespace tessaron {
namespace {

constexpr std::u16string_view KRacine = u"/kiv/administration/serveur";

sockaddr_storage Adresse(const char* AIP, uint16_t APort) {
  sockaddr_storage r{};
  if (!AIP) return r;
  auto& v4 = reinterpret_cast<sockaddr_in&>(r);
  if (::inet_pton(AF_INET, AIP, &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    // Socket addresses hold the port in network byte order, hence htons here and in the IPv6
    // branch.
    v4.sin_port = htons(APort);
    return r;
  }
  auto& v6 = reinterpret_cast<sockaddr_in6&>(r);
  if (::inet_pton(AF_INET6, AIP, &v6.sin6_addr) != 1) std::abort();
  v6.sin6_family = AF_INET6;
  v6.sin6_port = htons(APort);
  return r;
}

// Inputs for one exchange, with defaults that make a plain GET of "/" over IPv4. A test overrides
// just the fields it is about. The address fields are bare pointers that are not owned, so their
// text must live until Echange has run.
struct Requete {
  std::string Methode = "GET";
  std::string Cible = "/";
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Corps;
  const char* Local = "127.0.0.1";
  uint16_t PortLocal = 8080;
  // May be null, which stands for a peer whose address is not known.
  const char* Distant = "10.0.0.2";
  UString Racine = UString(KRacine);
};

// An exchange as the listener hands it over once the headers and the body are in.
IPtr<TEchangeConnexionHttp> Echange(const Requete& ARequete) {
  // The root is given at construction, before any decoding, because relative paths are computed
  // against it.
  auto e = Nouveau<TEchangeConnexionHttp>(ARequete.Racine);
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode(ARequete.Methode);
  r.Cible = ARequete.Cible;
  // Headers are added one by one in the given order, repeats included, so tests can check how
  // duplicates are merged.
  for (const auto& [n, v] : ARequete.Entetes) r.AjouterEntete(n, v);
  r.AdresseLocale = Adresse(ARequete.Local, ARequete.PortLocal);
  r.AdresseDistante = Adresse(ARequete.Distant, 50123);
  // Passes an explicit length, so a body with NUL bytes goes in whole.
  e->AjouterAuCorps(ARequete.Corps.data(), static_cast<int64_t>(ARequete.Corps.size()));
  // Has to come last: the URL is built from the target, the Host header and, when Host is missing
  // or malformed, the local address set above.
  e->DecoderAdressesEtUrl();
  return e;
}

// Request and response headers are numbered separately above the shared low range: 22 is
// Accept-Encoding in a request but ETag in a response. Lookup by name ignores case and gives -1
// for a name outside the request table, including the empty one and Content-Disposition.
TEST(RequeteHttp, IdentifiantsDesEntetes) {
  const struct {
    const char* Nom;
    int Identifiant;
  } KRequete[] = {{"Cache-Control", 0},
                  {"connection", 1},
                  {"Content-Length", 11},
                  {"CONTENT-TYPE", 12},
                  {"Accept", 20},
                  {"Accept-Encoding", 22},
                  {"Authorization", 24},
                  {"Cookie", 25},
                  {"Host", 28},
                  {"If-Modified-Since", 30},
                  {"If-None-Match", 31},
                  {"User-Agent", 40},
                  {"X-Forwarded-For", -1},
                  {"Content-Disposition", -1},
                  {"", -1}};
  for (const auto& c : KRequete) {
    EXPECT_EQ(IdentifiantEnteteRequeteHttp(c.Nom), c.Identifiant) << c.Nom;
    // The name is checked back from the identifier, except for -1, which has no name. Case is
    // ignored because the table spells some names differently on purpose.
    if (c.Identifiant >= 0) {
      EXPECT_TRUE(EgalAsciiSansCasse(U(NomEnteteRequeteHttp(c.Identifiant)), U(c.Nom))) << c.Nom;
    }
  }
  // 30 and -1 lie just outside the valid range at either end and must give an empty name.
  const struct {
    int Identifiant;
    const char* Nom;
  } KReponse[] = {{0, "Cache-Control"},
                  {4, "Pragma"},
                  {18, "Expires"},
                  {19, "Last-Modified"},
                  {22, "ETag"},
                  {23, "Location"},
                  {26, "Server"},
                  {28, "Vary"},
                  {29, "WWW-Authenticate"},
                  {30, ""},
                  {-1, ""}};
  for (const auto& c : KReponse)
    EXPECT_EQ(NomEnteteReponseHttp(c.Identifiant), c.Nom) << c.Identifiant;
}

// An IPv4 address mapped into IPv6 is reported in its IPv4 form and not as IPv6. An unset address
// gives an empty text, yet counts as IPv6.
TEST(EchangeConnexionHttp, Adresses) {
  const struct {
    const char* Distant;
    const char16_t* IP;
    bool IPv6;
  } KCas[] = {
      {"10.0.0.2", u"10.0.0.2", false},
      {"::ffff:127.0.0.1", u"127.0.0.1", false},
      {"::1", u"::1", true},
      {"fe80::1:2", u"fe80::1:2", true},
      {nullptr, u"", true},
  };
  for (const auto& c : KCas) {
    Requete r;
    r.Distant = c.Distant;
    auto e = Echange(r);
    EXPECT_EQ(e->GetAdresseIPDistante(), c.IP);
    EXPECT_EQ(e->EstAdresseDistanteIPv6(), c.IPv6) << VersUtf8(c.IP);
  }
  Requete r;
  r.Local = "::1";
  auto e = Echange(r);
  EXPECT_EQ(e->GetAdresseIPLocale(), u"::1");
  EXPECT_EQ(e->GetPortLocal(), u"8080");
  // No Host header: the URL names the local address and port.
  EXPECT_EQ(e->UrlDecomposee().NomServeur, u"::1");
  EXPECT_EQ(e->UrlDecomposee().PortTcp, 8080);
}

// The relative path is what remains of the path once the root is removed. The root is matched
// without regard to case, but the remainder keeps its own: "/KIV/Administration/SERVEUR/Log.html"
// gives "/Log.html". A path equal to the root and a path outside it both give an empty text, so
// callers can't tell them apart by this value.
TEST(EchangeConnexionHttp, UrlEtCheminsRelatifs) {
  const struct {
    const char* Cible;
    const char16_t* Racine;
    const char16_t* Chemin;
    const char16_t* Relatif;
    const char16_t* Parametres;
  } KCas[] = {
      {"/kiv/administration/serveur/log.html", KRacine.data(),
       u"/kiv/administration/serveur/log.html", u"/log.html", u""},
      {"/kiv/administration/serveur", KRacine.data(), u"/kiv/administration/serveur", u"", u""},
      {"/KIV/Administration/SERVEUR/Log.html?a=1", KRacine.data(),
       u"/KIV/Administration/SERVEUR/Log.html", u"/Log.html", u"?a=1"},
      {"/autre/log.html", KRacine.data(), u"/autre/log.html", u"", u""},
      {"/a%20b/%2e%2e?x=%41", u"", u"/a%20b/%2e%2e", u"/a%20b/%2e%2e", u"?x=%41"},
  };
  for (const auto& c : KCas) {
    Requete r;
    r.Cible = c.Cible;
    r.Racine = c.Racine;
    auto e = Echange(r);
    EXPECT_EQ(e->GetChemin(), c.Chemin) << c.Cible;
    EXPECT_EQ(e->GetCheminRelatif(), c.Relatif) << c.Cible;
    // Until it is set explicitly, the routing URL equals the relative path.
    EXPECT_EQ(e->GetUrlAiguillage(), c.Relatif) << c.Cible;
    EXPECT_EQ(e->GetParametresUrl(), c.Parametres) << c.Cible;
  }
  Requete r;
  r.Cible = "/kiv/administration/serveur/x";
  auto e = Echange(r);
  e->SetUrlAiguillage(u"/autre");
  EXPECT_EQ(e->GetUrlAiguillage(), u"/autre");
  // An empty routing URL is a real value: it must not bring back the relative path "/x".
  e->SetUrlAiguillage(u"");
  EXPECT_EQ(e->GetUrlAiguillage(), u"");
}

TEST(EchangeConnexionHttp, HoteDeLUrl) {
  const struct {
    const char* Hote;
    bool Https;
    const char16_t* Serveur;
    uint16_t Port;
  } KCas[] = {
      {"exemple.fr:8443", true, u"exemple.fr", 8443},
      {"exemple.fr", false, u"exemple.fr", 80},
      {"[::1]:8080", false, u"::1", 8080},
      // A Host that is not a host and port gives way to the local address.
      {"evil.fr/faux", false, u"127.0.0.1", 8080},
      {"a@b", false, u"127.0.0.1", 8080},
      {"h:8o", false, u"127.0.0.1", 8080},
      {"h:65536", false, u"127.0.0.1", 8080},
      {"h:", false, u"127.0.0.1", 8080},
      {"", false, u"127.0.0.1", 8080},
  };
  for (const auto& c : KCas) {
    Requete r;
    r.Cible = "/kiv/administration/serveur/log.html?q=1";
    r.Entetes = {{"Host", c.Hote}};
    auto e = Echange(r);
    // Echange has already decoded the URL as plain HTTP, so the flag takes effect through a second
    // decoding. Decoding must therefore be repeatable on the same exchange.
    if (c.Https) {
      e->Requete().Https = true;
      e->DecoderAdressesEtUrl();
    }
    EXPECT_EQ(e->UrlDecomposee().NomServeur, c.Serveur) << c.Hote;
    EXPECT_EQ(e->UrlDecomposee().PortTcp, c.Port) << c.Hote;
    EXPECT_EQ(e->EstHttps(), c.Https) << c.Hote;
    // The choice of host must not disturb the path, whichever way the Host header was read.
    EXPECT_EQ(e->GetCheminRelatif(), u"/log.html") << c.Hote;
  }
}

TEST(EchangeConnexionHttp, EntetesVerbesEtChaineProxy) {
  Requete r;
  r.Methode = "PUT";
  // Covers a known header sent twice, an unlisted one sent twice, and a byte above 127 that must
  // be read as Latin-1, so E9 becomes é.
  r.Entetes = {{"Accept", "text/html"},
               {"X-Autre", "1"},
               {"accept", "*/*"},
               {"User-Agent", "Navig\xE9"},
               {"x-forwarded-for", "c, p1"},
               {"X-Autre", "2"}};
  auto e = Echange(r);
  // Repeats of a known header are joined with a comma and a space, in order of arrival.
  EXPECT_EQ(e->GetAccept(), u"text/html, */*");
  EXPECT_EQ(e->GetUserAgent(), u"Navigé");
  EXPECT_EQ(e->GetEnteteConnu(HttpHeaderAccept), u"text/html, */*");
  // Repeats of an unlisted header stay separate entries, and the lookup returns the first,
  // whatever the case.
  EXPECT_EQ(e->GetEnteteInconnu(u"x-AUTRE"), u"1");
  // Known headers are never among the unlisted ones.
  EXPECT_EQ(e->GetEnteteInconnu(u"Accept"), u"");
  // Two X-Autre entries plus x-forwarded-for, which has no identifier of its own.
  EXPECT_EQ(e->Requete().EntetesInconnus.size(), 3u);
  EXPECT_EQ(e->GetXForwardedFor(), u"c, p1");
  EXPECT_EQ(e->GetChaineProxy(), u" p1, 10.0.0.2");
  EXPECT_EQ(e->GetEntetesBruts(), u"");
  EXPECT_EQ(e->GetNomVerbe(), u"HttpVerbPUT");
  EXPECT_EQ(e->GetVersionHttp(), u"HTTP/1.1");

  auto f = Echange(Requete{});
  EXPECT_EQ(f->GetXForwardedFor(), u"");
  // Without the forwarding header the chain is empty; the peer address alone does not make one.
  EXPECT_EQ(f->GetChaineProxy(), u"");
  EXPECT_EQ(f->GetEnteteInconnu(u"x-autre"), u"");

  // GET, HEAD and POST are named by their method text, the other verbs by their enumerator.
  // Methods are case-sensitive, so "get" is unknown.
  const struct {
    const char* Methode;
    HTTP_VERB Verbe;
    const char16_t* Nom;
  } KVerbes[] = {{"GET", HttpVerbGET, u"GET"},
                 {"HEAD", HttpVerbHEAD, u"HEAD"},
                 {"POST", HttpVerbPOST, u"POST"},
                 {"OPTIONS", HttpVerbOPTIONS, u"HttpVerbOPTIONS"},
                 {"SEARCH", HttpVerbSEARCH, u"HttpVerbSEARCH"},
                 {"get", HttpVerbUnknown, u"HttpVerbUnknown"},
                 {"BREW", HttpVerbUnknown, u"HttpVerbUnknown"}};
  for (const auto& c : KVerbes) {
    Requete q;
    q.Methode = c.Methode;
    auto g = Echange(q);
    EXPECT_EQ(g->GetVerbe(), c.Verbe) << c.Methode;
    EXPECT_EQ(g->GetNomVerbe(), c.Nom) << c.Methode;
  }
}

// A multipart body as a browser builds it.
std::string CorpsMultiPartie(const std::string& AFichier) {
  // The line break before each "--XyZ" belongs to the delimiter, not to the content, so AFichier
  // must come back without it. Joining through std::string keeps NUL bytes in the file.
  return "--XyZ\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\nvaleur \xC3\xA9\r\n"
         "--XyZ\r\nContent-Disposition: form-data; name=\"fichier\"; "
         "filename=\"\xC3\xA9t\xC3\xA9.txt\"\r\n"
         "Content-Type: text/plain\r\n\r\n" +
         AFichier + "\r\n--XyZ--\r\n";
}

// For a POST the body is searched first and the query string is the fallback, used when the body
// has no such field or an empty one. With other methods the body is ignored. Names in the query
// are case-sensitive while names in an encoded form are not: "?B=1" does not answer for b, but
// "B=x+y%C3%A9" in a body does. Without a boundary a multipart body can't be split, so the query
// value is used.
TEST(EchangeConnexionHttp, GetParametre) {
  const std::string KUrlEncode = "application/x-www-form-urlencoded";
  const std::string KMulti = "multipart/form-data; boundary=XyZ";
  const struct {
    const char* Cas;
    const char* Methode;
    const char* Cible;
    std::string ContentType;
    std::string Corps;
    const char16_t* Valeur;
  } KCas[] = {
      {"requete", "GET", "/p?a=1&b=x+y", "", "", u"x y"},
      {"requete encodee", "GET", "/p?b=%C3%A9t%C3%A9&a=1", "", "", u"été"},
      {"nom avec casse", "GET", "/p?B=1", "", "", u""},
      {"GET ignore le corps", "GET", "/p", KUrlEncode, "b=corps", u""},
      {"POST encode", "POST", "/p?b=requete", KUrlEncode, "a=1&B=x+y%C3%A9", u"x+yé"},
      {"POST sans le parametre", "POST", "/p?b=requete", KUrlEncode, "a=1", u"requete"},
      {"POST valeur vide", "POST", "/p?b=requete", KUrlEncode, "b=", u"requete"},
      {"POST multipartie", "POST", "/p?b=requete", KMulti, CorpsMultiPartie("x"), u"valeur é"},
      {"POST multipartie sans le champ", "POST", "/p?c=1&b=z", KMulti, CorpsMultiPartie("x"),
       u"valeur é"},
      {"POST multipartie, frontiere entre guillemets puis parametre", "POST", "/p",
       "multipart/form-data; boundary=\"XyZ\"; charset=utf-8", CorpsMultiPartie("x"), u"valeur é"},
      {"POST multipartie sans frontiere", "POST", "/p?b=requete", "multipart/form-data",
       CorpsMultiPartie("x"), u"requete"},
      {"HEAD", "HEAD", "/p?b=1", "", "", u"1"},
  };
  for (const auto& c : KCas) {
    Requete r;
    r.Methode = c.Methode;
    r.Cible = c.Cible;
    if (!c.ContentType.empty()) r.Entetes = {{"Content-Type", c.ContentType}};
    r.Corps = c.Corps;
    EXPECT_EQ(Echange(r)->GetParametre(u"b"), c.Valeur) << c.Cas;
  }
}

TEST(EchangeConnexionHttp, GetFichierPoste) {
  // The explicit length keeps the NUL from ending the string. The content also holds a line break,
  // bytes that are not valid UTF-8, and the boundary text without a line break before it, which
  // must not be taken for a delimiter.
  const std::string LFichier = std::string("ligne\r\n\x00\xFF\xE9--XyZ fin", 17);
  Requete r;
  r.Methode = "POST";
  r.Entetes = {{"Content-Type", "multipart/form-data; boundary=XyZ"}};
  r.Corps = CorpsMultiPartie(LFichier);
  auto e = Echange(r);
  // The length comes from the Content-Length header, not from the bytes received: absent, it is 0
  // despite the body.
  EXPECT_EQ(e->ContentLengthRequete(), 0);
  UString LNom;
  auto LFlux = e->GetFichierPoste(u"fichier", LNom);
  EXPECT_EQ(LNom, u"été.txt");
  EXPECT_EQ(std::string(LFlux->Octets().begin(), LFlux->Octets().end()), LFichier);
  // The stream is handed over at its start, so a caller can read it without rewinding.
  EXPECT_EQ(LFlux->GetPosition(), 0);
  // A missing field gives an empty stream, never null, and clears the name left by the previous
  // call.
  EXPECT_EQ(e->GetFichierPoste(u"absent", LNom)->GetSize(), 0);
  EXPECT_EQ(LNom, u"");
  // The same body without POST, or not declared multipart.
  r.Methode = "GET";
  EXPECT_EQ(Echange(r)->GetFichierPoste(u"fichier", LNom)->GetSize(), 0);
  r.Methode = "POST";
  r.Entetes = {{"Content-Type", "text/plain"}, {"Content-Length", "12"}};
  auto f = Echange(r);
  EXPECT_EQ(f->GetFichierPoste(u"fichier", LNom)->GetSize(), 0);
  // The declared 12 is returned as is, although the body is longer.
  EXPECT_EQ(f->ContentLengthRequete(), 12);
  EXPECT_EQ(f->GetCorpsRequete(), r.Corps);
}

TEST(EchangeConnexionHttp, ContentTypeEtStatuts) {
  auto e = Echange(Requete{});
  EXPECT_EQ(e->GetStatut(), 0);
  // Type and charset are kept apart and joined when the header is read, so they can be set in
  // either order. With no type yet, just the charset part shows.
  e->SetCharset(u"utf-8");
  EXPECT_EQ(e->EnteteReponse(HttpHeaderContentType), u"; charset=utf-8");
  e->SetContentType(u"text/html");
  EXPECT_EQ(e->EnteteReponse(HttpHeaderContentType), u"text/html; charset=utf-8");
  e->SetCharset(u"");
  EXPECT_EQ(e->EnteteReponse(HttpHeaderContentType), u"text/html");

  e->SetStatut(200);
  EXPECT_EQ(e->GetStatut(), 200);
  // Setting a status alone does not fill in the standard reason phrase.
  EXPECT_EQ(e->Raison(), u"");
  e->SetStatutEtRaison(501, u"501 Unimplemented");
  EXPECT_EQ(e->PreparerReponse().Raison, "501 Unimplemented");

  // Gives the exchange both a stream and a text, to show that the 404 answer drops the first and
  // replaces the second.
  e->SetFluxReponse(std::make_unique<TMemoryStream>());
  e->SetTexteReponse(u"avant");
  e->RepondreNonTrouve();
  EXPECT_EQ(e->GetFluxReponse(), nullptr);
  EXPECT_EQ(e->GetStatut(), 404);
  EXPECT_EQ(e->Raison(), u"Not Found");
  EXPECT_EQ(e->GetTexteReponse(),
            u"<HTML><HEAD><TITLE>Not Found</TITLE></HEAD><BODY><H1>Not Found</H1>The server has "
            u"not found "
            u"anything matching the requested address (URI) ( not found ).<P></BODY></HTML>");
  // 304 has no message: the text stays.
  e->SetTexteReponse(u"avant");
  e->RepondreNonModifie();
  EXPECT_EQ(e->GetStatut(), 304);
  EXPECT_EQ(e->GetTexteReponse(), u"avant");

  // From here each answer overwrites the status of the one before on the same exchange, as no
  // response has been sent.
  e->RepondreNonAutorise(u"Basic realm=\"Administration\"");
  EXPECT_EQ(e->GetStatut(), 401);
  EXPECT_EQ(e->EnteteReponse(HttpHeaderWwwAuthenticate), u"Basic realm=\"Administration\"");
  e->RedirigerDefinitivement(u"/kiv/administration/serveur/");
  EXPECT_EQ(e->GetStatut(), 301);
  EXPECT_EQ(e->GetLocation(), u"/kiv/administration/serveur/");
  e->RedirigerTemporairement(u"/ailleurs");
  EXPECT_EQ(e->GetStatut(), 302);
  EXPECT_EQ(e->Raison(), u"Moved Temporarily");
  EXPECT_EQ(e->GetLocation(), u"/ailleurs");
  e->RepondreNonAcceptable();
  EXPECT_EQ(e->GetStatut(), 406);
  e->RepondreInterdit();
  EXPECT_EQ(e->GetStatut(), 403);
}

// Response header values are written as ASCII, and a character outside it becomes a question mark.
// CR, LF and NUL are refused with an exception, because a line break inside a value would let it
// start a header of its own.
TEST(EchangeConnexionHttp, EntetesDeReponseEnAsciiSansInjection) {
  auto e = Echange(Requete{});
  e->SetETag(u"\"é\"");
  EXPECT_EQ(e->PreparerReponse().EntetesConnus[HttpHeaderEtag], "\"?\"");
  e->SetLocation(u"/bon");
  for (const char16_t* v : {u"/a\r\nSet-Cookie: x=1", u"/a\nb", u"/a\rb"})
    EXPECT_THROW(e->SetLocation(v), EEnteteReponseHttpInvalide);
  // The length of 4 is needed to carry the NUL, which would otherwise cut the text to "/a".
  EXPECT_THROW(e->SetLocation(UString(u"/a\0b", 4)), EEnteteReponseHttpInvalide);
  EXPECT_THROW(e->SetContentDisposition(u"attachment\r\nX: y"), EEnteteReponseHttpInvalide);
  EXPECT_THROW(e->SetStatutEtRaison(200, u"OK\r\nX: y"), EEnteteReponseHttpInvalide);
  EXPECT_THROW(e->SetContentType(u"text/html\r\n"), EEnteteReponseHttpInvalide);
  // A refused value leaves the exchange as it was. The status is still 0 too, so the reason is
  // checked before the 200 is stored.
  EXPECT_EQ(e->GetLocation(), u"/bon");
  EXPECT_EQ(e->GetContentType(), u"");
  EXPECT_EQ(e->GetStatut(), 0);
}

TEST(EchangeConnexionHttp, ReponsePrepareeEtPage500) {
  auto e = Echange(Requete{});
  e->SetContentDisposition(u"attachment; filename=\"a.txt\"");
  e->SetProxyConnection(u"close");
  e->SetCorpsReponse("abc", u"text/plain");
  e->SetDeconnecter(true);
  const TypeReponseHttp& r = e->PreparerReponse();
  ASSERT_EQ(r.EntetesInconnus.size(), 2u);
  // Proxy-Connection comes first although it was set second: the order is fixed by the exchange,
  // not by the calls. The extra parentheses around the pair stop the macro from splitting it at
  // the comma between the template arguments.
  EXPECT_EQ(r.EntetesInconnus[0],
            (std::pair<std::string_view, std::string_view>("Proxy-Connection", "close")));
  EXPECT_EQ(r.EntetesInconnus[1].first, "Content-Disposition");
  EXPECT_EQ(r.EntetesConnus[HttpHeaderContentLength], "3");
  EXPECT_EQ(r.EntetesConnus[HttpHeaderContentType], "text/plain");
  EXPECT_EQ(r.Corps, "abc");
  EXPECT_TRUE(r.Deconnecter);
  // An empty value removes the header instead of sending it empty.
  e->SetProxyConnection(u"");
  EXPECT_EQ(e->PreparerReponse().EntetesInconnus.size(), 1u);

  // The error page replaces the earlier body and its text/plain type. The message is escaped for
  // HTML text: angle brackets and ampersands are converted, double quotes are left alone.
  e->ComposerPage500(u"Échec <b>&</b> \"x\"");
  const TypeReponseHttp& p = e->PreparerReponse();
  EXPECT_EQ(p.Statut, 500);
  EXPECT_EQ(p.Raison, "Internal Server Error");
  EXPECT_EQ(p.EntetesConnus[HttpHeaderContentType], "text/html; charset=utf-8");
  // The length counts UTF-8 bytes, not characters; the É of the message takes two.
  EXPECT_EQ(p.EntetesConnus[HttpHeaderContentLength], std::to_string(p.Corps.size()));
  EXPECT_TRUE(
      p.Corps.starts_with("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\""));
  EXPECT_NE(p.Corps.find("<title>Internal Server Error</title>\r\n"), std::string_view::npos);
  // The literal is split after the escape because the c of "chec" is a hexadecimal digit and would
  // be read as part of it.
  EXPECT_NE(p.Corps.find("<p>\xC3\x89"
                         "chec &lt;b&gt;&amp;&lt;/b&gt; \"x\"</p>\r\n"),
            std::string_view::npos);
  // The first line feed must be the end of a CRLF pair. With no line break at all the test fails
  // as well, since npos + 1 wraps to 0.
  EXPECT_EQ(p.Corps.find('\n'), p.Corps.find("\r\n") + 1);
}

// Sets the process time zone to UTC for one test, so the expected GMT texts hold on a machine in
// any zone, then puts the old setting back. tzset must follow each change for the C library to
// take it up.
class FuseauUtc : public ::testing::Test {
 protected:
  FuseauUtc() {
    // Copies the value, since the pointer from getenv may no longer be valid after setenv.
    if (const char* v = std::getenv("TZ")) FAncien = v;
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
  }
  ~FuseauUtc() override {
    if (FAncien)
      ::setenv("TZ", FAncien->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  // Empty when TZ was not set at all, which differs from TZ set to an empty text: the first is
  // restored by unsetting it.
  std::optional<std::string> FAncien;
};

TEST_F(FuseauUtc, Cache) {
  auto e = Echange(Requete{});
  e->InterdireCache();
  EXPECT_EQ(e->GetPragma(), u"no-cache");
  EXPECT_EQ(e->GetCacheControl(), u"no-cache");
  // The strict form replaces the Cache-Control value and adds an expiry date in the past, so that
  // a cached copy counts as stale.
  e->InterdireCacheStrict();
  EXPECT_EQ(e->GetCacheControl(), u"no-store, no-cache, must-revalidate");
  EXPECT_EQ(e->EnteteReponse(HttpHeaderExpires), u"Mon, 01 Jan 2001 11:11:11 GMT");
  e->AutoriserCache();
  EXPECT_EQ(e->GetPragma(), u"");
  EXPECT_EQ(e->PreparerReponse().EntetesConnus[HttpHeaderCacheControl], "");
  // Dates count in days, so 0.5 is half a day and gives 12:00:00.
  e->AutoriserCacheJusquA(EncoderDate(2030, 6, 1) + 0.5);
  EXPECT_EQ(e->EnteteReponse(HttpHeaderExpires), u"Sat, 01 Jun 2030 12:00:00 GMT");
  e->SetLastModified(EncoderDate(2026, 12, 17));
  EXPECT_EQ(e->EnteteReponse(HttpHeaderLastModified), u"Thu, 17 Dec 2026 00:00:00 GMT");
}

// Counts its living instances in an int supplied by the test, which makes each destruction
// visible. The destructor is protected, so a test frees an instance through Detruire and not with
// delete.
class TObjetCompteEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetCompteEssai, TObjetInterfacable)
  explicit TObjetCompteEssai(int& AVivants) : TObjetInterfacable(false), FVivants(AVivants) {
    ++FVivants;
  }

 protected:
  ~TObjetCompteEssai() override { --FVivants; }

 private:
  // A reference to the caller's counter, which must outlive the object because the destructor
  // writes to it.
  int& FVivants;
};

TEST(EchangeConnexionHttp, ObjetsAssocies) {
  int LVivants = 0;
  const TClasse& c = TObjetCompteEssai::ClasseStatique();
  const TClasse& d = TEchangeServeurHttp::ClasseStatique();
  // Never owned by the exchange: it is attached below with false and must survive it. With a and b
  // the count reaches 3.
  TObjetCompteEssai* LLibre = CreerNonCompte<TObjetCompteEssai>(LVivants);
  {
    // e holds the sole reference, so the end of this block destroys the exchange and frees what it
    // still owns.
    auto e = Echange(Requete{});
    EXPECT_EQ(e->GetObjetAssocie(c), nullptr);
    auto* a = CreerNonCompte<TObjetCompteEssai>(LVivants);
    auto* b = CreerNonCompte<TObjetCompteEssai>(LVivants);
    e->AssocierObjet(c, a, true);
    // A second object under the same class takes over the lookup, but the first is not freed at
    // that point.
    e->AssocierObjet(c, b, true);
    EXPECT_EQ(e->GetObjetAssocie(c), b);
    // The same owned object under a second class is freed once.
    e->AssocierObjet(TEchangeConnexionHttp::ClasseStatique(), a, true);
    e->AssocierObjet(d, LLibre, false);
    EXPECT_EQ(e->GetObjetAssocie(d), LLibre);
    e->DissocierObjet(d);
    EXPECT_EQ(e->GetObjetAssocie(d), nullptr);
    // Detached, an owned object is the caller's again.
    e->DissocierObjet(c);
    // Detaching b does not bring a back into the lookup.
    EXPECT_EQ(e->GetObjetAssocie(c), nullptr);
    // Detaching a class that has nothing attached does nothing.
    e->DissocierObjet(c);
    EXPECT_EQ(LVivants, 3);
    b->Detruire();
    EXPECT_EQ(LVivants, 2);
    // a, replaced in the lookup, is still owned.
  }
  // Just LLibre is left: b was freed by hand, and a went with the exchange, once, despite its two
  // associations.
  EXPECT_EQ(LVivants, 1);
  LLibre->Detruire();
  EXPECT_EQ(LVivants, 0);
}

TEST(EchangeConnexionHttp, NumerosDeRequeteEtNotes) {
  auto a = Echange(Requete{});
  auto b = Echange(Requete{});
  // The exact number depends on how many exchanges earlier tests created, so just the lower bound
  // and the step of one are checked. The step holds because nothing else creates an exchange
  // between the two lines.
  EXPECT_GE(a->GetNumeroRequete(), 1u);
  EXPECT_EQ(b->GetNumeroRequete(), a->GetNumeroRequete() + 1);
  TSuiviConnexionHttp& s = a->GetSuiviConnexion();
  s.NumeroSession = 3;
  s.NomAppel = u"x";
  s.Erreur = u"y";
  s.Init();
  EXPECT_EQ(s.NumeroSession, 0u);
  EXPECT_EQ(s.NomAppel, u"");
  EXPECT_EQ(s.Erreur, u"");
  EXPECT_FALSE(a->GetDiffere());
  a->SetDiffere(true);
  EXPECT_TRUE(a->Differe());
  EXPECT_EQ(a->DelaiDiffere(), 300000u);
  // The exchange is reached through its interface.
  EXPECT_TRUE(Supports<IConnexionHttp>(a));
}

// Codings are sorted by falling weight, and equal weights keep the header's order. Unless identity
// or "*" is listed, identity is added at half the lowest weight above zero: 0.8 and 0.6 give 0.3.
// With no such weight it gets 0.5. A weight that can't be read, as in "q=zz" or "q=0.1;z=1",
// counts as 1. A comma inside quotes does not separate, and empty items are skipped.
TEST(FormatsCompressionHttp, OrdreEtIdentiteImplicite) {
  const struct {
    const char16_t* Entete;
    std::vector<std::pair<UString, long double>> Formats;
  } KCas[] = {
      {u"gzip, deflate", {{u"gzip", 1}, {u"deflate", 1}, {u"identity", 0.5L}}},
      {u"", {{u"identity", 0.5L}}},
      {u"deflate;q=0", {{u"identity", 0.5L}, {u"deflate", 0}}},
      {u"identity;q=0", {{u"identity", 0}}},
      {u"gzip;q=0.8, deflate;q=0.6", {{u"gzip", 0.8L}, {u"deflate", 0.6L}, {u"identity", 0.3L}}},
      {u"gzip;q=1.0, identity; q=0.5, *;q=0", {{u"gzip", 1}, {u"identity", 0.5L}, {u"*", 0}}},
      {u" * ", {{u"*", 1}}},
      {u"\"a,b\";q=0.2 , , x;q=zz, y;q=0.1;z=1",
       {{u"x", 1}, {u"y", 1}, {u"a,b", 0.2L}, {u"identity", 0.1L}}},
  };
  for (const auto& c : KCas) {
    const auto l = GetFormatsCompressionAcceptes(c.Entete);
    // Stops on a wrong count, because the loop below indexes the result up to that count.
    ASSERT_EQ(l->Count(), c.Formats.size()) << VersUtf8(c.Entete);
    for (size_t i = 0; i < l->Count(); ++i) {
      EXPECT_EQ((*l)[i].Nom(), c.Formats[i].first) << VersUtf8(c.Entete);
      EXPECT_NEAR(static_cast<double>((*l)[i].Poids()), static_cast<double>(c.Formats[i].second),
                  1e-9)
          << VersUtf8(c.Entete);
    }
  }
  // A hostile header of 32,000 codings: the first ones alone are read, in
  // order, the implicit identity after them.
  UString LLongue;
  for (int i = 0; i < 32000; ++i) LLongue += (i ? u",c" : u"c") + U(std::to_string(i)) + u";q=0.5";
  const auto LBornee = GetFormatsCompressionAcceptes(LLongue);
  // The implicit identity comes on top of the limit, so the list can hold one entry more than it.
  ASSERT_EQ(LBornee->Count(), KFormatsCompressionMax + 1);
  EXPECT_EQ((*LBornee)[0].Nom(), u"c0");
  EXPECT_EQ((*LBornee)[KFormatsCompressionMax - 1].Nom(), u"c31");
  EXPECT_EQ((*LBornee)[KFormatsCompressionMax].Nom(), u"identity");

  Requete r;
  r.Entetes = {{"Accept-Encoding", "GZIP"}};
  // The exchange is gone after this statement, so the list must stay valid without it.
  const auto l = Echange(r)->GetFormatsCompression();
  EXPECT_TRUE(l->Contient(u"gzip"));
  // Found although the header does not name it: the implicit identity is part of the list, and
  // lookup ignores case.
  EXPECT_TRUE(l->Contient(u"Identity"));
  EXPECT_FALSE(l->Contient(u"deflate"));
}

}  // namespace
}  // namespace tessaron
