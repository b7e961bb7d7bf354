// URLs of the HTTP client: splitting and composing back, refused URLs, query
// parameters, where credentials may go, which redirects are followed, the
// texts of the error codes and the diagnosis of proxies that answer a
// HTTP/1.1 request in HTTP/1.0.
#include <gtest/gtest.h>

#include "essais/Textes.h"
#include "service/http/UrlHttp.h"

namespace tessaron {
namespace urlhttp_test {

using essai::S;

struct TCasUrl {
  const char16_t* Url;
  bool Https;
  const char16_t* Protocole;
  const char16_t* Serveur;
  uint16_t Port;
  const char16_t* Identifiant;
  const char16_t* MotDePasse;
  const char16_t* Chemin;
  const char16_t* Extra;
  const char16_t* Recomposee;  // nullptr: the URL itself
};

const TCasUrl KCasUrls[] = {
    {u"ws://srv:81/a?b=1#c", false, u"ws", u"srv", 81, u"", u"", u"/a", u"?b=1#c", nullptr},
    {u"http://srv", false, u"http", u"srv", 80, u"", u"", u"", u"", nullptr},
    {u"https://srv/", true, u"https", u"srv", 443, u"", u"", u"/", u"", nullptr},
    {u"HTTPS://Srv:8443/x/y#f", true, u"HTTPS", u"Srv", 8443, u"", u"", u"/x/y", u"#f", nullptr},
    {u"http://u:p@w@srv:8080/p?q", false, u"http", u"srv", 8080, u"u", u"p@w", u"/p", u"?q",
     nullptr},
    {u"http://srv:80/a", false, u"http", u"srv", 80, u"", u"", u"/a", u"", u"http://srv/a"},
    {u"http://srv:/a", false, u"http", u"srv", 80, u"", u"", u"/a", u"", u"http://srv/a"},
    {u"ftp://[::1]:21/f", false, u"ftp", u"::1", 21, u"", u"", u"/f", u"", nullptr},
    {u"http://srv?a=1", false, u"http", u"srv", 80, u"", u"", u"", u"?a=1", nullptr},
};

TEST(UrlHttp, DecomposeEtRecomposeALIdentique) {
  for (const auto& c : KCasUrls) {
    SCOPED_TRACE(S(c.Url));
    TypeUrlDecomposee u;
    ASSERT_TRUE(TryDecomposerUrl(u, c.Url));
    EXPECT_EQ(u.Https, c.Https);
    EXPECT_EQ(S(u.Protocole), S(c.Protocole));
    EXPECT_EQ(S(u.NomServeur), S(c.Serveur));
    EXPECT_EQ(u.PortTcp, c.Port);
    EXPECT_EQ(S(u.Identifiant), S(c.Identifiant));
    EXPECT_EQ(S(u.MotDePasse), S(c.MotDePasse));
    EXPECT_EQ(S(u.ParamUrl), S(c.Chemin));
    EXPECT_EQ(S(u.ExtraInfo), S(c.Extra));
    EXPECT_EQ(S(ComposerUrl(u)), S(c.Recomposee ? c.Recomposee : c.Url));
    // What is composed splits into the same parts.
    EXPECT_EQ(DecomposerUrl(ComposerUrl(u)), u);
  }
}

TEST(UrlHttp, LesUrlsSansSchemaOuServeurSontRefusees) {
  for (const char16_t* LUrl :
       {u"", u"srv/a", u"//srv/a", u"localhost:8080/a", u"http:/srv", u"http://", u"http:///a",
        u"http://srv:65536/", u"http://srv:8o/", u"http://[::1/", u"http://[::[::1]/",
        u"http://[::1]x/", u"http://sr v/", u"http://srv/a\r\nHost: x", u"-x://srv/"}) {
    SCOPED_TRACE(S(LUrl));
    TypeUrlDecomposee u;
    u.NomServeur = u"reste";
    EXPECT_FALSE(TryDecomposerUrl(u, LUrl));
    EXPECT_EQ(u, TypeUrlDecomposee{});
    try {
      DecomposerUrl(LUrl);
      ADD_FAILURE() << "pas d'exception";
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(e.Code(), ERROR_WINHTTP_INVALID_URL);
      EXPECT_EQ(S(e.Message()), "Échec de la requête http (0x00002EE5) : L'URL n'est pas valide.");
    }
  }
}

TEST(UrlHttp, UneUrlQueLeDecoupageNeRelitPasNeSeComposePas) {
  auto Avec = [](auto AModifier) {
    TypeUrlDecomposee u;
    u.NomServeur = u"srv";
    AModifier(u);
    return u;
  };
  for (const auto& u :
       {Avec([](auto& u) { u.NomServeur.clear(); }), Avec([](auto& u) { u.NomServeur = u"a/b"; }),
        Avec([](auto& u) { u.Identifiant = u"a:b"; }), Avec([](auto& u) { u.ParamUrl = u"/a?b"; }),
        Avec([](auto& u) { u.ExtraInfo = u"b=1"; }), Avec([](auto& u) { u.ExtraInfo = u"?\n"; })}) {
    UString LUrl = u"reste";
    EXPECT_FALSE(TryComposerUrl(u, LUrl)) << S(u.NomServeur);
    EXPECT_TRUE(LUrl.empty());
    EXPECT_THROW(ComposerUrl(u), EExceptionWinhttp);
  }
  // A path without its first slash gets one.
  EXPECT_EQ(S(ComposerUrl(Avec([](auto& u) { u.ParamUrl = u"a"; }))), "http://srv/a");
}

TEST(UrlHttp, ParametresDeLaRequete) {
  struct TCas {
    const char16_t* Extra;
    std::vector<UString> Pieces;
  };
  const TCas LCas[] = {
      {u"?a=1&&b=2#x", {u"a=1", u"", u"b=2"}}, {u"?", {}},       {u"#a=1&b", {}}, {u"", {}},
      {u"?a=%41&b", {u"a=%41", u"b"}},         {u"?a&", {u"a"}}, {u"?&", {u""}},
  };
  for (const auto& c : LCas) {
    TypeUrlDecomposee u;
    u.ExtraInfo = c.Extra;
    std::vector<UString> LListe{u"reste"};
    EXPECT_EQ(ParametresUrl(u, &LListe), int(c.Pieces.size())) << S(c.Extra);
    EXPECT_EQ(LListe, c.Pieces) << S(c.Extra);
    EXPECT_EQ(ParametresUrl(u), int(c.Pieces.size()));
  }
}

TEST(UrlHttp, LesIdentifiantsNeVontQuEnHttpsOuALaMachineLocale) {
  struct TCas {
    const char16_t* Url;
    bool Envoyes;
  };
  for (const auto& c :
       {TCas{u"http://u:p@example-host/a", false}, TCas{u"http://u:p@10.0.0.1/", false},
        TCas{u"http://u:p@127.0.0.1.example/", false}, TCas{u"https://u:p@example-host/", true},
        TCas{u"http://u:p@127.0.0.1:8080/", true}, TCas{u"http://u:p@127.1.2.3/", true},
        TCas{u"http://u:p@LocalHost/", true}, TCas{u"http://u:p@[::1]/", true}}) {
    SCOPED_TRACE(S(c.Url));
    const TypeUrlDecomposee u = DecomposerUrl(c.Url);
    if (c.Envoyes) {
      EXPECT_EQ(S(EnteteAuthentificationBasique(u)), "Authorization: Basic dTpw");
    } else {
      EXPECT_THROW(EnteteAuthentificationBasique(u), EExceptionWinhttp);
    }
  }
  // Without user name there is nothing to send, whatever the URL.
  EXPECT_TRUE(EnteteAuthentificationBasique(DecomposerUrl(u"http://example-host/")).empty());
  // The user name and password in code page 1252, then Base64.
  TypeUrlDecomposee u = DecomposerUrl(u"https://srv/");
  u.Identifiant = u"élève";
  u.MotDePasse = u"été!";
  EXPECT_EQ(S(EnteteAuthentificationBasique(u)), "Authorization: Basic 6WzodmU66XTpIQ==");
}

TEST(UrlHttp, LesRedirectionsNeDescendentJamaisDeHttpsAHttp) {
  struct TCas {
    bool DepuisHttps;
    const char16_t* Cible;
    bool Suivie;
  };
  for (const auto& c :
       {TCas{false, u"http://a/b", true}, TCas{false, u"https://a/b", true},
        TCas{true, u"https://a/b", true}, TCas{true, u"http://a/b", false},
        TCas{true, u"HTTP://a/b", false}, TCas{false, u"ftp://a/b", false},
        TCas{false, u"file:///etc/passwd", false}, TCas{false, u"/relative", false}}) {
    TypeUrlDecomposee u;
    EXPECT_EQ(RedirectionPermise(c.DepuisHttps, c.Cible, u), c.Suivie)
        << S(c.Cible) << c.DepuisHttps;
  }
}

TEST(UrlHttp, TextesDesCodes) {
  EXPECT_EQ(S(EExceptionWinhttp(0).Message()), "Échec de la requête http");
  EXPECT_EQ(S(EExceptionWinhttp(12029).Message()),
            "Échec de la requête http (0x00002EFD) : Impossible d'établir une connexion avec le "
            "serveur.");
  EXPECT_EQ(S(EExceptionWinhttp(12178).Message()),
            "Échec de la requête http (0x00002F92) : Auncun proxy n'a pu être localisé pour l'URL "
            "spécifiée.");
  EXPECT_EQ(S(EExceptionWinhttp(0xDEAD).Message()),
            "Échec de la requête http (0x0000DEAD) : Erreur non précisée.");
  EXPECT_EQ(EExceptionWinhttp(12002).Code(), 12002u);
  EXPECT_EQ(S(UString(EExceptionWinhttp(1).NomClasse())), "EExceptionWinhttp");
}

// A 407 answer of an HTTP/1.0 proxy offering NTLM to a HTTP/1.1 request.
const char16_t* const KEntetesSquid =
    u"HTTP/1.0 407 Proxy Authentication Required\r\nServer: squid/2.6.STABLE21\r\n"
    u"Proxy-Authenticate: NTLM\r\nVia: 1.0 proxy:3128 (squid/2.6.STABLE21)\r\n\r\n";

TEST(UrlHttp, DiagnosticDuProxy) {
  try {
    VerifierVersionHttpProxy(u"407", u"HTTP/1.0", u"HTTP/1.1", KEntetesSquid);
    ADD_FAILURE() << "pas d'exception";
  } catch (const EExceptionWinhttp&) {
    ADD_FAILURE() << "exception générale attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(S(e.Message()),
              "L'authentification Windows a échoué car vous utilisez la version 2.6 de Squid qui "
              "ne gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n" +
                  S(KEntetesSquid));
  }
  // Another proxy: the general message.
  const UString LAutre = u"HTTP/1.0 407 x\r\nProxy-Authenticate: NTLM\r\nVia: (squid/4.1)\r\n";
  try {
    VerifierVersionHttpProxy(u"407", u"HTTP/1.0", u"HTTP/1.1", LAutre);
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& e) {
    EXPECT_EQ(S(e.Message()),
              "L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas HTTP "
              "version 1.1\r\nEntêtes HTTP :\r\n" +
                  S(LAutre));
  }
  // Every condition is needed.
  struct TCas {
    const char16_t* Statut;
    const char16_t* Version;
    const char16_t* Attendue;
    const char16_t* Entetes;
  };
  for (const auto& c :
       {TCas{u"200", u"HTTP/1.0", u"HTTP/1.1", KEntetesSquid},
        TCas{u"401", u"HTTP/1.0", u"HTTP/1.1", KEntetesSquid},
        TCas{u"407", u"HTTP/1.1", u"HTTP/1.1", KEntetesSquid},
        TCas{u"407", u"HTTP/1.0", u"HTTP/1.0", KEntetesSquid},
        TCas{u"407", u"HTTP/1.0", u"HTTP/1.1", u"Proxy-Authenticate: Basic\r\n(squid/2.6"},
        TCas{u"407", u"", u"HTTP/1.1", KEntetesSquid}})
    EXPECT_NO_THROW(VerifierVersionHttpProxy(c.Statut, c.Version, c.Attendue, c.Entetes))
        << S(c.Statut);
}

}  // namespace urlhttp_test
}  // namespace tessaron
