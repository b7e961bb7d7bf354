// The masking of secrets in trace lines: the forms in which a secret's value
// is written (name=value, "Mot de passe : ...", JSON, XML, HTTP headers and
// cookies, query strings, all of them percent-encoded) and ordinary text that
// must come out unchanged.
#include <gtest/gtest.h>

#include "essais/Textes.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/Trace.h"

namespace tessaron {
namespace {

using essai::S;

struct TCasMasquage {
  const char16_t* Entree;
  const char16_t* Attendu;
};

void PrintTo(const TCasMasquage& ACas, std::ostream* AFlux) {
  *AFlux << S(ACas.Entree);
}

class Masquage : public ::testing::TestWithParam<TCasMasquage> {};

TEST_P(Masquage, Ligne) {
  EXPECT_EQ(S(chemins::MasquerSecrets(GetParam().Entree)), S(GetParam().Attendu));
}

INSTANTIATE_TEST_SUITE_P(
    ValeursMasquees, Masquage,
    ::testing::Values(
        // Names as one word, as a phrase, joined by "_" or "-".
        TCasMasquage{u"login=bob password=hunter2 port=80", u"login=bob password=******** port=80"},
        TCasMasquage{u"Mot de passe : x", u"Mot de passe : ********"},
        TCasMasquage{u"Nouveau mot de passe: abc", u"Nouveau mot de passe: ********"},
        TCasMasquage{u"mot-de-passe=abc", u"mot-de-passe=********"},
        TCasMasquage{u"MOT  DE  PASSE=abc", u"MOT  DE  PASSE=********"},
        TCasMasquage{u"pass=x", u"pass=********"},
        TCasMasquage{u"X-Api-Key: k1", u"X-Api-Key: ********"},
        TCasMasquage{u"_password=x 2MotDePasse=y __cle: z",
                     u"_password=******** 2MotDePasse=******** __cle: ********"},
        // Unquoted values run to the end of the field: a space inside the
        // value does not end it, the next "name=" or "name:" does.
        TCasMasquage{u"MotDePasse=mon secret", u"MotDePasse=********"},
        TCasMasquage{u"Mot de passe : mon grand secret, utilisateur : bob",
                     u"Mot de passe : ********, utilisateur : bob"},
        TCasMasquage{u"Jeton=a b c port=80", u"Jeton=******** port=80"},
        TCasMasquage{u"Jeton=a 12:30 _n=1", u"Jeton=******** _n=1"},
        TCasMasquage{u"MotDePasse=a b  \r\nsuite", u"MotDePasse=********  \r\nsuite"},
        TCasMasquage{u"Mot de passe:x; port=80", u"Mot de passe:********; port=80"},
        TCasMasquage{u"?user=bob&pass=s3 cr3t&port=80", u"?user=bob&pass=********&port=80"},
        // Quoted values, up to the closing quote (escaped quotes included).
        TCasMasquage{u"password='a b'", u"password='********'"},
        TCasMasquage{u"password=\"abc", u"password=\"********"},
        TCasMasquage{u"Cle=\"abc\\\r\nsuite \"x\"", u"Cle=\"********\r\nsuite \"x\""},
        TCasMasquage{u"Cle : \"a b c\", Jeton=xyz; mot_de_passe: s3cr3t",
                     u"Cle : \"********\", Jeton=********; mot_de_passe: ********"},
        // JSON.
        TCasMasquage{u"{\"user\":\"bob\",\"password\":\"hunter2\"}",
                     u"{\"user\":\"bob\",\"password\":\"********\"}"},
        TCasMasquage{u"{\"password\" : \"a \\\"b\\\" c\", \"n\":1}",
                     u"{\"password\" : \"********\", \"n\":1}"},
        TCasMasquage{u"{\"pwd\":1234,\"n\":1}", u"{\"pwd\":********,\"n\":1}"},
        TCasMasquage{u"{'mot de passe': 'x y'}", u"{'mot de passe': '********'}"},
        // XML elements and attributes.
        TCasMasquage{u"<MotDePasse>x</MotDePasse>", u"<MotDePasse>********</MotDePasse>"},
        TCasMasquage{u"<Connexion><Password>a b c</Password><Hote>h</Hote></Connexion>",
                     u"<Connexion><Password>********</Password><Hote>h</Hote></Connexion>"},
        TCasMasquage{u"<MotDePasse chiffre=\"non\">x y</MotDePasse>",
                     u"<MotDePasse chiffre=\"non\">********</MotDePasse>"},
        TCasMasquage{u"<Compte Nom=\"bob\" MotDePasse=\"x y\"/>",
                     u"<Compte Nom=\"bob\" MotDePasse=\"********\"/>"},
        TCasMasquage{u"<Jeton>\r\nabc\r\n</Jeton>", u"<Jeton>********</Jeton>"},
        // An unquoted value ends at a tag, not at a "<" alone.
        TCasMasquage{u"<Info>pwd=a b</Info>", u"<Info>pwd=********</Info>"},
        TCasMasquage{u"Cle: x <Cle a=\"1\">y</Cle>", u"Cle: ******** <Cle a=\"1\">********</Cle>"},
        TCasMasquage{u"pwd=a<b c", u"pwd=********"},
        // HTTP authorisation headers: the whole rest of the line.
        TCasMasquage{u"Authorization: Basic dXNlcjpwYXNz", u"Authorization: ********"},
        TCasMasquage{u"GET / HTTP/1.1\r\nAuthorization: Bearer a.b.c, x=1; y\r\nHost: h",
                     u"GET / HTTP/1.1\r\nAuthorization: ********\r\nHost: h"},
        TCasMasquage{u"Proxy-Authorization: Basic x y=z", u"Proxy-Authorization: ********"},
        TCasMasquage{u"{\"Authorization\":\"Bearer x\",\"n\":1}",
                     u"{\"Authorization\":\"********\",\"n\":1}"}));

// Cookies, and the forms above percent-encoded (a query string or a URL
// carried in another one), in any case.
INSTANTIATE_TEST_SUITE_P(
    CookiesEtFormesEncodees, Masquage,
    ::testing::Values(
        // Cookie headers: the whole rest of the line, like authorisations.
        TCasMasquage{u"Cookie: session=abc123; theme=dark", u"Cookie: ********"},
        TCasMasquage{u"GET / HTTP/1.1\r\ncookie: sid=a b\r\nHost: h",
                     u"GET / HTTP/1.1\r\ncookie: ********\r\nHost: h"},
        TCasMasquage{u"Set-Cookie: id=a3f; Path=/; HttpOnly", u"Set-Cookie: ********"},
        TCasMasquage{u"SET-COOKIE:id=a3f", u"SET-COOKIE:********"},
        TCasMasquage{u"HTTP_COOKIE=sid=x; y=z", u"HTTP_COOKIE=********"},
        TCasMasquage{u"{\"Cookie\":\"sid=x; y=z\",\"n\":1}", u"{\"Cookie\":\"********\",\"n\":1}"},
        // "=" and ":" encoded, in either case of hex digit; the value ends at
        // an encoded separator or blank.
        TCasMasquage{u"password%3Dhunter2", u"password%3D********"},
        TCasMasquage{u"?q=user%3Dbob%26password%3dhunter2%26port%3D80",
                     u"?q=user%3Dbob%26password%3d********%26port%3D80"},
        TCasMasquage{u"next=%2Flogin%3Fpass%3Ds3%26x%3D1&y=2",
                     u"next=%2Flogin%3Fpass%3D********%26x%3D1&y=2"},
        TCasMasquage{u"Authorization%3A%20Basic%20dXNlcg%3D%3D", u"Authorization%3A%20********"},
        TCasMasquage{u"Cookie%3A%20sid%3Dx%3B%20y%3Dz", u"Cookie%3A%20********"},
        // Keys encoded, as phrases ("+" or "%20" between words) or escape by escape.
        TCasMasquage{u"mot+de+passe=abc&n=1", u"mot+de+passe=********&n=1"},
        TCasMasquage{u"Mot%20de%20passe%3Aabc", u"Mot%20de%20passe%3A********"},
        TCasMasquage{u"%70assword=abc", u"%70assword=********"},
        TCasMasquage{u"cl%C3%A9%3Dabc", u"cl%C3%A9%3D********"},
        // Encoded twice: the value ends at separators encoded twice.
        TCasMasquage{u"password%253Dhunter2%2526port%253D80",
                     u"password%253D********%2526port%253D80"},
        // Encoded quotes (JSON in a URL) and an encoded XML element.
        TCasMasquage{u"%7B%22password%22%3A%22a%26b%22%7D",
                     u"%7B%22password%22%3A%22********%22%7D"},
        TCasMasquage{u"password=%22a b%22, n=1", u"password=%22********%22, n=1"},
        TCasMasquage{u"%3CMotDePasse%3Ex%3C%2FMotDePasse%3E",
                     u"%3CMotDePasse%3E********%3C%2FMotDePasse%3E"},
        // A raw value keeps its own escapes: an encoded "&" or blank does not end it.
        TCasMasquage{u"?pass=a%26b%20c&port=80", u"?pass=********&port=80"},
        TCasMasquage{u"MotDePasse=a+b port=80", u"MotDePasse=******** port=80"}));

INSTANTIATE_TEST_SUITE_P(
    TexteInchange, Masquage,
    ::testing::Values(
        // Words that contain a secret's word without being one.
        TCasMasquage{u"passage=3 compass: nord bypass=1", u"passage=3 compass: nord bypass=1"},
        TCasMasquage{u"PassageCount=2, Keyboard=fr, Monkey: oui",
                     u"PassageCount=2, Keyboard=fr, Monkey: oui"},
        TCasMasquage{u"{\"compass\":\"nord\"}", u"{\"compass\":\"nord\"}"},
        TCasMasquage{u"<Passage>3</Passage>", u"<Passage>3</Passage>"},
        TCasMasquage{u"mot de passage=3", u"mot de passage=3"},
        // Secrets named without a value.
        TCasMasquage{u"Mot de passe incorrect", u"Mot de passe incorrect"},
        TCasMasquage{u"Le mot de passe a expiré.", u"Le mot de passe a expiré."},
        TCasMasquage{u"password:", u"password:"},
        TCasMasquage{u"Mot de passe :  ", u"Mot de passe :  "},
        TCasMasquage{u"password=&user=bob", u"password=&user=bob"},
        TCasMasquage{u"<MotDePasse></MotDePasse><Cle/>", u"<MotDePasse></MotDePasse><Cle/>"},
        TCasMasquage{u"Authorization refusée", u"Authorization refusée"},
        TCasMasquage{u"Clé de registre \"Software\" absente, article=4",
                     u"Clé de registre \"Software\" absente, article=4"},
        // Cookies named without a value, and escapes that are not secrets'.
        TCasMasquage{u"Cookie refusé par le navigateur", u"Cookie refusé par le navigateur"},
        TCasMasquage{u"Cookies=3, CookieJar est vide", u"Cookies=3, CookieJar est vide"},
        TCasMasquage{u"passage%3D3&remise%3D10%25 (100%)", u"passage%3D3&remise%3D10%25 (100%)"},
        TCasMasquage{u"password%3D%26n%3D1 %zz %2", u"password%3D%26n%3D1 %zz %2"},
        TCasMasquage{u"", u""}));

TEST(NomDeSecret, ParMotsDuNom) {
  struct TCas {
    const char16_t* Nom;
    bool Secret;
  };
  const TCas KCas[] = {
      {u"MotDePasse", true},      {u"mot_de_passe", true},       {u"Mot de passe", true},
      {u"mot-de-passe", true},    {u"ACleSession", true},        {u"Pass", true},
      {u"Authorization", true},   {u"HTTP_AUTHORIZATION", true}, {u"ApiKey", true},
      {u"NumeroArticle", false},  {u"Passage", false},           {u"Compass", false},
      {u"Mot de passage", false}, {u"Keyboard", false},          {u"", false},
      {u"Cookie", true},          {u"Set-Cookie", true},         {u"HTTP_COOKIE", true},
      {u"Cookies", false},
  };
  for (const TCas& c : KCas) EXPECT_EQ(chemins::EstNomDeSecret(c.Nom), c.Secret) << S(c.Nom);
}

TEST(NomDeSecret, AttributDuTraceur) {
  TCustomTraceur t;
  EXPECT_EQ(t.TracerAttribut(u"Mot de passe", u"a b"), u"Mot de passe = ********\r\n");
  EXPECT_EQ(t.TracerAttribut(u"Authorization", u"Basic x"), u"Authorization = ********\r\n");
  EXPECT_EQ(t.TracerAttribut(u"Passage", u"3"), u"Passage = 3\r\n");
}

}  // namespace
}  // namespace tessaron
