// The antivirus scan engine's settings: the text setters and their errors,
// the labels, the element of the settings file read once and cached.
#include <gtest/gtest.h>

#include <functional>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "service/messaging/ParametresAntiVirus.h"

namespace tessaron {
namespace {

// Checks the scan engine settings at two levels: the record with its text setters and labels, and
// the object that loads and saves that record in Tessaron.xcfg. The fixture writes a settings file
// with the wanted children and opens it; the object under test receives it with a client
// identification. To tell the cache from the file, the tests empty the stored element behind the
// object and ask again. Some checks need "localhost" to resolve to 127.0.0.1.
class ParametresAntiVirus : public essai::DossierEssai {
 protected:
  IPtr<TPersistanceParametresApplicatif> Parametres(const std::string& AEnfants) {
    // The file is written before the settings object is made on it, and each call replaces the one
    // before.
    Ecrire("Tessaron.xcfg",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT>" + AEnfants + "</ROOT>");
    return Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg"));
  }
  static std::string Element(const std::string& AEnfants) {
    return "<SymantecScanEngine VERSION=\"1\">" + AEnfants + "</SymantecScanEngine>";
  }
};

// Returns a marker when nothing was raised, so one comparison covers both outcomes. Other
// exception types pass through and fail the test.
UString ErreurSse(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(aucune erreur)";
}

TEST(TypeParametresSse, TextesAcceptesEtRefuses) {
  struct TCas {
    const char* Nom;
    std::function<void(TypeParametresSse&)> Appel;
    const char16_t* Erreur;  // nullptr: accepted
  };
  const TCas LCas[] = {
      {"port 70000", [](TypeParametresSse& p) { p.SetPortTexte(u"70000"); },
       u"\"70000\" n'est pas un port TCP valide."},
      {"port -1", [](TypeParametresSse& p) { p.SetPortTexte(u"-1"); },
       u"\"-1\" n'est pas un port TCP valide."},
      {"port vide", [](TypeParametresSse& p) { p.SetPortTexte(u""); },
       u"\"\" n'est pas un port TCP valide."},
      {"port 12a", [](TypeParametresSse& p) { p.SetPortTexte(u"12a"); },
       u"\"12a\" n'est pas un port TCP valide."},
      {"port 65535", [](TypeParametresSse& p) { p.SetPortTexte(u"65535"); }, nullptr},
      {"port 0", [](TypeParametresSse& p) { p.SetPortTexte(u"0"); }, nullptr},
      {"diffusion", [](TypeParametresSse& p) { p.SetAdresseIpTexte(u"255.255.255.255"); },
       u"\"255.255.255.255\" n'est pas une adresse IP v4 valide."},
      {"trois octets", [](TypeParametresSse& p) { p.SetAdresseIpTexte(u"10.1.2"); },
       u"\"10.1.2\" n'est pas une adresse IP v4 valide."},
      {"hors ANSI", [](TypeParametresSse& p) { p.SetAdresseIpTexte(u"10.1.2.\u0663"); },
       u"\"10.1.2.\u0663\" n'est pas une adresse IP v4 valide."},
      {"octet 256", [](TypeParametresSse& p) { p.SetAdresseIpTexte(u"10.1.2.256"); },
       u"\"10.1.2.256\" n'est pas une adresse IP v4 valide."},
      {"adresse", [](TypeParametresSse& p) { p.SetAdresseIpTexte(u"255.255.255.254"); }, nullptr},
      {"etat minuscule", [](TypeParametresSse& p) { p.SetInterrogerServeurTexte(u"activé"); },
       u"\"activé\" n'est pas un état valide pour l'interrogation du serveur Symantec Scan "
       u"Engine."},
      {"etat", [](TypeParametresSse& p) { p.SetInterrogerServeurTexte(u"Activé"); }, nullptr},
  };
  for (const auto& c : LCas) {
    TypeParametresSse p;
    // Kept to show that a refused text leaves the whole record as it was, not just the field
    // concerned.
    const TypeParametresSse LAvant = p;
    const UString e = ErreurSse([&] { c.Appel(p); });
    if (c.Erreur) {
      EXPECT_EQ(e, c.Erreur) << c.Nom;
      EXPECT_EQ(p, LAvant) << c.Nom;
    } else {
      EXPECT_EQ(e, u"(aucune erreur)") << c.Nom;
    }
  }
}

TEST(TypeParametresSse, AdresseEtPortEtLibelle) {
  TypeParametresSse p = C_ParametresSseParDefaut;
  EXPECT_EQ(p.GetInterrogerServeurTexte(), u"Désactivé");
  // The port is left out while it has its default value; set to 11344 below, it is added after a
  // colon.
  EXPECT_EQ(p.GetAdresseEtPortTexte(), u"0.0.0.0");
  p.SetAdresseIpTexte(u"10.1.2.3");
  EXPECT_EQ(p.GetAdresseEtPortTexte(), u"10.1.2.3");
  EXPECT_EQ(p.GetLibelleServeur(), u"10.1.2.3");
  p.SetPortTexte(u"11344");
  EXPECT_EQ(p.GetAdresseEtPortTexte(), u"10.1.2.3:11344");
  // A name that does not resolve keeps the address.
  p.SetNomServeur(u"antivirus.invalid");
  EXPECT_EQ(p.GetAdresseIpTexte(), u"10.1.2.3");
  EXPECT_EQ(p.GetLibelleServeur(), u"antivirus.invalid (10.1.2.3:11344)");
  // Written to the field directly, so no resolution takes place. A name that already contains the
  // address and port is shown alone, not followed by them again in brackets.
  p.FNomServeur = u"sse 10.1.2.3:11344";
  EXPECT_EQ(p.GetLibelleServeur(), u"sse 10.1.2.3:11344");
  // A name that resolves gives its address.
  p.SetNomServeur(u"localhost");
  EXPECT_EQ(p.GetAdresseIpTexte(), u"127.0.0.1");
}

TEST_F(ParametresAntiVirus, LectureDuFichierEtCache) {
  // No element: the defaults with the server's identification.
  auto s = Nouveau<TParametresAntiVirus>(Parametres(""), u"KIV 5.2 - Client 42");
  // The client identification comes from the constructor, not from the file, so it is set by hand
  // on the expected values.
  TypeParametresSse LAttendus = C_ParametresSseParDefaut;
  LAttendus.FTypeDeClient = u"KIV 5.2 - Client 42";
  EXPECT_EQ(s->GetParametresSse(), LAttendus);

  // The local name wins over the stored address.
  s = Nouveau<TParametresAntiVirus>(
      Parametres(Element(
          "<InterrogerServeur>Activé</InterrogerServeur><NomServeur>localhost</NomServeur>"
          "<AdresseIpServeur>10.9.8.7</AdresseIpServeur><PortIpServeur>11344</PortIpServeur>")),
      u"id");
  const TypeParametresSse p = s->GetParametresSse();
  EXPECT_TRUE(p.FInterrogerServeur);
  EXPECT_EQ(p.GetAdresseIpTexte(), u"127.0.0.1");
  EXPECT_EQ(p.FPortTcpServeur, 11344);

  // A stored value that is not valid raises, and nothing is cached.
  for (const char* LPort : {"70000", "-1"}) {
    auto LParametres =
        Parametres(Element(std::string("<PortIpServeur>") + LPort + "</PortIpServeur>"));
    auto f = Nouveau<TParametresAntiVirus>(LParametres, u"id");
    EXPECT_EQ(ErreurSse([&] { f->GetParametresSse(); }),
              u"\"" + DepuisUtf8(LPort) + u"\" n'est pas un port TCP valide.");
    // Emptying the element removes the bad port. The second read then gives the default 1344,
    // which shows that the failed read left nothing behind and that the file is looked at again.
    TNoeudXML e;
    LParametres->GetElement(u"SymantecScanEngine", 1, e, true);
    EXPECT_EQ(f->GetParametresSse().FPortTcpServeur, 1344) << LPort;
  }
}

TEST_F(ParametresAntiVirus, EcritureLueSansRelireLeFichier) {
  auto LParametres = Parametres("<Autre/>");
  auto s = Nouveau<TParametresAntiVirus>(LParametres, u"KIV 5.2 - Client ");
  TypeParametresSse p;
  p.FInterrogerServeur = true;
  // The field is set without the setter, so the address given next does not depend on a name
  // lookup.
  p.FNomServeur = u"sse.invalid";
  p.SetAdresseIpTexte(u"192.168.1.20");
  p.SetPortTexte(u"1345");
  // This value must not survive the save: what is read back carries the identification given to
  // the constructor.
  p.FTypeDeClient = u"autre";
  s->SetParametresSse(p);
  // The element is compared as one text, which also fixes the order of its children and the
  // absence of the client identification.
  EXPECT_EQ(
      Lire("Tessaron.xcfg")
              .find(
                  "<SymantecScanEngine VERSION=\"1\"><InterrogerServeur>Activé</InterrogerServeur>"
                  "<NomServeur>sse.invalid</NomServeur><AdresseIpServeur>192.168.1.20</"
                  "AdresseIpServeur>"
                  "<PortIpServeur>1345</PortIpServeur></SymantecScanEngine>") == std::string::npos,
      false)
      << Lire("Tessaron.xcfg");
  // The element emptied behind its back: the cache answers.
  TNoeudXML e;
  LParametres->GetElement(u"SymantecScanEngine", 1, e, true);
  TypeParametresSse LAttendus = p;
  LAttendus.FTypeDeClient = u"KIV 5.2 - Client ";
  EXPECT_EQ(s->GetParametresSse(), LAttendus);
  // A new object reads what was saved.
  auto r = Nouveau<TParametresAntiVirus>(
      Nouveau<TPersistanceParametresApplicatif>(CheminU("Tessaron.xcfg")), u"KIV 5.2 - Client ");
  // Both the settings object and the reader are new, so the values can only come from the file.
  EXPECT_EQ(r->GetParametresSse(), LAttendus);
}

}  // namespace
}  // namespace tessaron
