#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {
namespace {

using U = TUtilitaireConnexionHttp;

// Puts a time zone in place for one test and restores the process's.
class FuseauEssai {
 public:
  explicit FuseauEssai(const char* ATz) {
    if (const char* v = std::getenv("TZ")) FAncien = v;
    ::setenv("TZ", ATz, 1);
    ::tzset();
  }
  ~FuseauEssai() {
    if (FAncien)
      ::setenv("TZ", FAncien->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> FAncien;
};

double Date(int a, int m, int j, int h, int n, int s, int ms = 0) {
  const double LJour = EncoderDate(a, m, j);
  const double LFraction = (h * 3600 + n * 60 + s + ms / 1000.0) / 86400.0;
  return LJour < 0 ? LJour - LFraction : LJour + LFraction;
}

TEST(StatutsHttp, LaTableEntiere) {
  struct Cas {
    int Code;
    const char16_t* Description;
    const char16_t* Message;
  };
  const Cas KCas[] = {
      {100, u"Continue", u""},
      {101, u"Switching Protocols", u""},
      {200, u"OK", u""},
      {201, u"Created", u""},
      {202, u"Accepted", u""},
      {203, u"Non-Authoritative Information", u""},
      {204, u"No Content", u""},
      {205, u"Reset Content", u""},
      {206, u"Partial Content", u""},
      {300, u"Multiple Choices", u"The requested URI refers to more than one resource."},
      {301, u"Moved Permanently",
       u"The requested resource has been assigned a new permanent address (URI)."},
      {302, u"Moved Temporarily",
       u"The requested resource resides temporarily under a different URI."},
      {303, u"See Other",
       u"The requested URI can be found at a different URI (specified in the Location header) and "
       u"should be "
       u"retrieved by a GET on that resource."},
      {304, u"Not Modified", u""},
      {305, u"Use Proxy",
       u"The requested URI must be accessed through the proxy in the Location header."},
      {306, u"Switch Proxy", u"Switch Proxy"},
      {307, u"Temporary Redirect", u"Temporary Redirect"},
      {400, u"Bad Request",
       u"The HTTP request could not be understood by the server due to malformed syntax."},
      {401, u"Unauthorized", u"The request requires user authentication."},
      {403, u"Forbidden",
       u"The HTTP server understood the request, but is refusing to fulfill it."},
      {404, u"Not Found",
       u"The server has not found anything matching the requested address (URI) ( not found )."},
      {405, u"Method Not Allowed",
       u"This code is given with the Allow header and indicates that the method used by the client "
       u"is not "
       u"supported for this URI."},
      {406, u"Not Acceptable",
       u"The URI specified by the client exists, but not in a format preferred by the client."},
      {407, u"Proxy Authentication Required",
       u"The proxy server needs to authorize the request before forwarding it."},
      {409, u"Conflict",
       u"This code indicates that the request conflicts with another request or with the server's "
       u"configuration."},
      {411, u"Length Required",
       u"The server will not accept the request without a Content-Length header supplied in the "
       u"request."},
      {412, u"Precondition Failed",
       u"The condition specified by one or more If... headers in the request evaluated to false."},
      {413, u"Request Entity Too Large",
       u"The server will not process the request because its entity body is too large."},
      {414, u"Request-URI Too Long",
       u"The server will not process the request because its request URI is too large."},
      {415, u"Unsupported Media Type",
       u"The server will not process the request because its entity body is in an unsupported "
       u"format."},
      {416, u"Requested range unsatifiable",
       u"The server will not process the request because the requested range is invalid."},
      {417, u"Expectation failed", u"The behavior expected for the server is not supported."},
      {500, u"Internal Server Error",
       u"The HTTP server encountered an unexpected condition which prevented it from fulfilling "
       u"the request."},
      {501, u"Not Implemented",
       u"The HTTP server does not support the functionality required to fulfill the request."},
      {503, u"Service Unavailable",
       u"The HTTP server is currently unable to handle the request due to a temporary overloading "
       u"or maintenance of "
       u"the server."},
      {505, u"HTTP Version not supported",
       u"The server will not support the HTTP protocol version used in the request."},
      // Outside the table.
      {0, u"", u""},
      {299, u"", u""},
      {408, u"", u""},
      {502, u"", u""},
      {-1, u"", u""},
  };
  for (const auto& c : KCas) {
    EXPECT_EQ(U::DescriptionStatut(c.Code), c.Description) << c.Code;
    EXPECT_EQ(U::MessageStatut(c.Code), c.Message) << c.Code;
  }
}

TEST(Rfc1123, UneHeureEnAvanceSurLUniversel) {
  FuseauEssai LFuseau("UTC-1");
  EXPECT_EQ(U::RFC1123_Date(Date(2001, 1, 1, 11, 11, 11, 11)), u"Mon, 01 Jan 2001 10:11:11 GMT");
  EXPECT_DOUBLE_EQ(U::RFC1123_StrToDate(u"Mon, 01 Jan 2001 10:11:11 GMT").Valeur,
                   Date(2001, 1, 1, 11, 11, 11));
  // Without "GMT" the text is local time.
  EXPECT_DOUBLE_EQ(U::RFC1123_StrToDate(u"Mon, 01 Jan 2001 10:11:11").Valeur,
                   Date(2001, 1, 1, 10, 11, 11));
  // "GMT" anywhere counts; the day name is not read.
  EXPECT_DOUBLE_EQ(U::RFC1123_StrToDate(u"Xyz, 31 Dec 1999 23:30:00 xGMTx").Valeur,
                   Date(2000, 1, 1, 0, 30, 0));
}

TEST(Rfc1123, JoursDeLaSemaineEtAnneesAnciennes) {
  FuseauEssai LFuseau("UTC0");
  const struct {
    double Date;
    const char16_t* Texte;
  } KCas[] = {
      {Date(2026, 12, 17, 0, 0, 0), u"Thu, 17 Dec 2026 00:00:00 GMT"},
      {Date(2000, 2, 29, 23, 59, 59), u"Tue, 29 Feb 2000 23:59:59 GMT"},
      {Date(1899, 12, 30, 12, 0, 0), u"Sat, 30 Dec 1899 12:00:00 GMT"},
      {Date(1800, 1, 1, 1, 2, 3), u"Wed, 01 Jan 1800 01:02:03 GMT"},
      {Date(2024, 6, 9, 5, 6, 7, 999), u"Sun, 09 Jun 2024 05:06:07 GMT"},
  };
  for (const auto& c : KCas) {
    EXPECT_EQ(U::RFC1123_Date(c.Date), c.Texte);
    EXPECT_NEAR(U::RFC1123_StrToDate(c.Texte).Valeur, c.Date, 1.0 / 86400) << VersUtf8(c.Texte);
  }
}

TEST(Rfc1123, AllerRetourAuPassageALHeureDEte) {
  FuseauEssai LFuseau("CET-1CEST,M3.5.0,M10.5.0/3");
  // 2021-03-28: 02:00 local becomes 03:00; 2021-10-31: 03:00 becomes 02:00.
  const struct {
    double Local;
    const char16_t* Texte;
  } KCas[] = {
      {Date(2021, 3, 28, 1, 59, 59), u"Sun, 28 Mar 2021 00:59:59 GMT"},
      {Date(2021, 3, 28, 3, 0, 0), u"Sun, 28 Mar 2021 01:00:00 GMT"},
      {Date(2021, 7, 1, 12, 0, 0), u"Thu, 01 Jul 2021 10:00:00 GMT"},
      {Date(2021, 10, 31, 3, 30, 0), u"Sun, 31 Oct 2021 02:30:00 GMT"},
      {Date(2021, 12, 1, 12, 0, 0), u"Wed, 01 Dec 2021 11:00:00 GMT"},
  };
  for (const auto& c : KCas) {
    EXPECT_EQ(U::RFC1123_Date(c.Local), c.Texte);
    EXPECT_NEAR(U::RFC1123_StrToDate(c.Texte).Valeur, c.Local, 0.5 / 86400) << VersUtf8(c.Texte);
  }
}

TEST(Rfc1123, ChampsIllisiblesEtDatesImpossibles) {
  FuseauEssai LFuseau("UTC0");
  // An unreadable time field counts 0.
  EXPECT_DOUBLE_EQ(U::RFC1123_StrToDate(u"Mon, 01 Jan 2001 xx:11:yy").Valeur,
                   Date(2001, 1, 1, 0, 11, 0));
  EXPECT_DOUBLE_EQ(U::RFC1123_StrToDate(u"Mon, 01 Jan 2001").Valeur, Date(2001, 1, 1, 0, 0, 0));
  for (const char16_t* t : {u"", u"Mon, 31 Feb 2001 10:11:11 GMT", u"Mon, 01 Foo 2001 10:11:11 GMT",
                            u"Mon, xx Jan 2001 10:11:11 GMT", u"Mon, 01 Jan 2001 24:00:00 GMT",
                            u"Mon, 01 Jan 2001 10:60:00", u"Mon, 01 Jan 0000 10:11:11 GMT"})
    EXPECT_THROW(U::RFC1123_StrToDate(t), Exception) << VersUtf8(t);
}

TEST(AbsolutisePath, Cas) {
  const struct {
    const char16_t* Chemin;
    const char16_t* Attendu;
  } KCas[] = {
      {u"C:\\a\\b\\..\\c", u"C:\\a\\c"},
      {u"\\\\srv\\..\\x", u"\\\\srv\\x"},
      {u"C:\\..\\x", u"C:\\x"},
      {u"..", u""},
      {u".", u""},
      {u"", u""},
      {u"C:\\a\\b\\.", u"C:\\a\\b"},
      {u"C:\\.", u"C:"},
      {u"C:\\", u"C:\\"},
      {u"\\\\srv\\.", u"\\\\srv"},
      {u"\\\\srv\\", u"\\\\srv\\"},
      {u"C:\\a\\.\\.\\b", u"C:\\a\\b"},
      {u"C:\\a\\b\\..\\..\\..\\c", u"C:\\c"},
      {u"C:\\a\\..", u"C:"},
      {u"C:\\..", u"C:\\"},
      {u"a\\..\\b", u"b"},
      {u"\\a\\..\\b", u"\\b"},
      {u"C:\\a\\..b\\c", u"C:\\a\\..b\\c"},
      {u"C:\\a\\...\\c", u"C:\\a\\...\\c"},
  };
  for (const auto& c : KCas)
    EXPECT_EQ(U::AbsolutisePath(c.Chemin), c.Attendu) << VersUtf8(c.Chemin);
}

// A body as a browser sends a form with a text field and a file.
class MultiPartie : public ::testing::Test {
 protected:
  static constexpr std::u16string_view KFrontiere = u"----WebKitFormBoundaryx7Ab";
  static std::string Partie(std::string_view AEntetes, std::string_view AValeur) {
    return "------WebKitFormBoundaryx7Ab\r\n" + std::string(AEntetes) + "\r\n\r\n" +
           std::string(AValeur) + "\r\n";
  }
  static std::string Fin() { return "------WebKitFormBoundaryx7Ab--\r\n"; }

  bool Extraire(std::u16string_view ANom, const std::string& ACorps) {
    return U::ExtraireDonneeFormulaireMultiPartie(ANom, KFrontiere, FValeur, FNomFichier, ACorps);
  }
  std::string_view FValeur;
  UString FNomFichier;
};

TEST_F(MultiPartie, FichierEtChampsCommeUnNavigateur) {
  const std::string LFichier =
      std::string("ligne 1\r\nligne 2\r\n\xE9\xFF\x00\x80--", 23) + "\r\n--autre";
  const std::string LCorps =
      Partie("Content-Disposition: form-data; name=\"titre\"", "\xC3\xA9t\xC3\xA9") +
      Partie(
          "Content-Disposition: form-data; name=\"fichier\"; "
          "filename=\"r\xC3\xA9sum\xC3\xA9.bin\"\r\n"
          "Content-Type: application/octet-stream",
          LFichier) +
      Fin();
  ASSERT_TRUE(Extraire(u"fichier", LCorps));
  EXPECT_EQ(FValeur, LFichier);
  EXPECT_EQ(FNomFichier, u"résumé.bin");
  ASSERT_TRUE(Extraire(u"TITRE", LCorps));
  EXPECT_EQ(FValeur, "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(FNomFichier, u"");
  EXPECT_FALSE(Extraire(u"absent", LCorps));
  EXPECT_TRUE(FValeur.empty());
}

TEST_F(MultiPartie, UnNomQuiCommenceParLeNomDemandeEstPrisSIlVientDAbord) {
  const std::string LCorps = Partie("Content-Disposition: form-data; name=\"fichier2\"", "deux") +
                             Partie("Content-Disposition: form-data; name=\"fichier\"", "un") +
                             Fin();
  ASSERT_TRUE(Extraire(u"fichier", LCorps));
  EXPECT_EQ(FValeur, "deux");
}

TEST_F(MultiPartie, CorpsMalFormes) {
  const struct {
    const char* Nom;
    std::string Corps;
    bool Reponse;
  } KCas[] = {
      {"sans marque de fin",
       "------WebKitFormBoundaryx7Ab\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvaleur",
       true},
      {"sans ligne vide",
       "------WebKitFormBoundaryx7Ab\r\nContent-Disposition: form-data; name=\"a\"", false},
      {"en-tete sans fin de ligne",
       "------WebKitFormBoundaryx7Ab\r\nContent-Disposition: form-data; name=\"a\"\r\n", true},
      {"sans en-tetes de partie", Partie("", "valeur") + Fin(), false},
      {"autre frontiere",
       "--autre\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nv\r\n--autre--", false},
      {"vide", "", false},
      {"frontiere seule", "------WebKitFormBoundaryx7Ab\r\n", false},
  };
  for (const auto& c : KCas) {
    EXPECT_EQ(Extraire(u"a", c.Corps), c.Reponse) << c.Nom;
    EXPECT_TRUE(FValeur.empty()) << c.Nom;
  }
  // No boundary in the request: nothing is read.
  EXPECT_FALSE(U::ExtraireDonneeFormulaireMultiPartie(
      u"a", u"", FValeur, FNomFichier,
      "--\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nv\r\n--"));
}

TEST(ParametresHttp, ExtraireParametreHttp) {
  const struct {
    const char16_t* Texte;
    const char16_t* Nom;
    bool Trouve;
    const char16_t* Valeur;
  } KCas[] = {
      {u"a=1&B=2", u"b", true, u"2"},
      {u"a=1&b", u"b", true, u""},
      {u"a=1&b=x=y&b=3", u"b", true, u"x=y"},
      {u"a=%41+b", u"a", true, u"%41+b"},
      {u"a=1", u"c", false, u""},
      {u"", u"a", false, u""},
      {u"&&a=", u"a", true, u""},
      {u"é=1&É=2", u"É", true, u"1"},
      {u"e=1&a-b=2&ab=3", u"ab", true, u"3"},
      {u"E=1&é=2", u"é", true, u"2"},
  };
  for (const auto& c : KCas) {
    UString v = u"avant";
    EXPECT_EQ(U::ExtraireParametreHttp(c.Texte, c.Nom, v), c.Trouve) << VersUtf8(c.Texte);
    EXPECT_EQ(v, c.Valeur) << VersUtf8(c.Texte);
  }
}

TEST(ParametresHttp, ExtraireParametreUrl) {
  const struct {
    const char16_t* Requete;
    const char16_t* Nom;
    bool Decoder;
    const char16_t* Valeur;
    const char16_t* Reste;
  } KCas[] = {
      {u"?a=1&b=2", u"a", false, u"1", u"?b=2"},
      {u"?a=1&b=2", u"b", false, u"2", u"?a=1"},
      {u"?a=1&b=2&c=3", u"b", false, u"2", u"?a=1&c=3"},
      {u"?a=1&b=x+y%C3%A9", u"b", true, u"x yé", u"?a=1"},
      {u"?a=1&b=x+y", u"b", false, u"x+y", u"?a=1"},
      {u"?A=1", u"a", false, u"", u"?A=1"},
      {u"?ba=1", u"a", false, u"", u"?ba=1"},
      {u"", u"a", false, u"", u""},
  };
  for (const auto& c : KCas) {
    UString LRequete = c.Requete;
    UString v = u"avant";
    ExtraireParametreUrl(c.Nom, LRequete, c.Decoder, v);
    EXPECT_EQ(v, c.Valeur) << VersUtf8(c.Requete);
    EXPECT_EQ(LRequete, c.Reste) << VersUtf8(c.Requete);
  }
}

TEST(ParametresHttp, ExtraireChaineProxy) {
  EXPECT_EQ(U::ExtraireChaineProxy(u"10.0.0.2", u"c, p1"), u" p1, 10.0.0.2");
  EXPECT_EQ(U::ExtraireChaineProxy(u"10.0.0.2", u"c"), u"10.0.0.2");
  EXPECT_EQ(U::ExtraireChaineProxy(u"10.0.0.2", u""), u"");
  EXPECT_EQ(U::ExtraireChaineProxy(u"10.0.0.2", u"c,p1,p2"), u"p1,p2, 10.0.0.2");
}

TEST(DecodageUrl, Cas) {
  const struct {
    const char16_t* Texte;
    const char16_t* Url;
    const char16_t* Formulaire;
  } KCas[] = {
      {u"a%20b", u"a b", u"a b"},
      {u"a+b", u"a+b", u"a b"},
      {u"%C3%A9t%c3%a9", u"été", u"été"},
      {u"%zz%4", u"%zz%4", u"%zz%4"},
      {u"100%", u"100%", u"100%"},
      {u"%2B", u"+", u"+"},
      {u"%C3", u"\uFFFD", u"\uFFFD"},
      {u"%FF%FEa", u"\uFFFD\uFFFDa", u"\uFFFD\uFFFDa"},
      {u"é", u"é", u"é"},
      {u"\U0001F600%F0%9F%98%80", u"\U0001F600\U0001F600", u"\U0001F600\U0001F600"},
  };
  for (const auto& c : KCas) {
    EXPECT_EQ(DecoderUrl(c.Texte), c.Url) << VersUtf8(c.Texte);
    EXPECT_EQ(DecoderParametreFormulaire(c.Texte), c.Formulaire) << VersUtf8(c.Texte);
  }
  // A decoded NUL stays in the text: the routes and the file joins refuse it.
  EXPECT_EQ(DecoderUrl(u"a%00b"), UString(u"a\0b", 3));
  EXPECT_EQ(DecoderUrl(u"a%41?b%41#%41", URL_DONT_UNESCAPE_EXTRA_INFO), u"aA?b%41#%41");
}

}  // namespace
}  // namespace tessaron
