#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/FluxTexte.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {
namespace {

// The bytes of tests/ressources/octets.bin: every byte value, then what a
// careless escaping would fold (a NUL before a digit, "??=", quote, backslash).
std::string OctetsAttendus() {
  std::string s;
  for (int i = 0; i < 256; ++i) s.push_back(static_cast<char>(i));
  s.append(
      "\0"
      "7?\?=\\\"\n\r\0",
      10);
  return s;
}

TEST(RessourcesNommees, OctetsCompilesTelsQuels) {
  const TRessourceNommee* r = TRessourcesNommees::Trouver(std::string_view("EssaiRessourceOctets"));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Contenu(), OctetsAttendus());

  const TRessourceNommee* vide = TRessourcesNommees::Trouver(u"EssaiRessourceVide");
  ASSERT_NE(vide, nullptr);
  EXPECT_EQ(vide->Taille, 0u);
}

TEST(RessourcesNommees, NomsSansEgardALaCasse) {
  struct Cas {
    const char16_t* Nom;
    bool Trouve;
  };
  for (const Cas& c :
       {Cas{u"EssaiRessourceTexte", true}, Cas{u"essairessourcetexte", true},
        Cas{u"ESSAIRESSOURCETEXTE", true}, Cas{u"EssaiRessourceText", false},
        Cas{u"EssaiRessourceTexte ", false}, Cas{u"", false}, Cas{u"EssaiRessourceTéxte", false}}) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    const TRessourceNommee* r = TRessourcesNommees::Trouver(UStringView(c.Nom));
    EXPECT_EQ(r != nullptr, c.Trouve);
    if (r) {
      EXPECT_EQ(r->Nom, "EssaiRessourceTexte");
    }
  }
  auto noms = TRessourcesNommees::Noms();
  EXPECT_TRUE(std::is_sorted(noms.begin(), noms.end(), [](std::string_view a, std::string_view b) {
    return MinusculesAscii(DepuisUtf8(a)) < MinusculesAscii(DepuisUtf8(b));
  }));
  EXPECT_NE(std::find(noms.begin(), noms.end(), "EssaiRessourceVide"), noms.end());
}

TEST(RessourcesNommees, FluxTexteParNom) {
  auto r = OuvrirRessourceTexte(u"essairessourcetexte");
  UString s;
  r->LireContenu(s, TEncodage::ANSI());
  EXPECT_EQ(s, u"Été « à l’école »\n");

  try {
    OuvrirRessourceTexte(u"Absente");
    FAIL() << "no resource";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message(), u"Ressource Absente non trouvée");
  }
}

UString GDerniereAnomalieRessource;

TEST(RessourcesNommees, UnDoublonGardeLePremier) {
  auto precedent = InstallerGestionnaireAnomalie(
      [](const UString& ATexte) { GDerniereAnomalieRessource = ATexte; });
  static const char KPremier[] = "premier";
  static const char KSecond[] = "second";
  TEnregistrementRessource premier("EssaiRessourceDoublon", KPremier, 7);
  TEnregistrementRessource second("ESSAIRESSOURCEDOUBLON", KSecond, 6);
  InstallerGestionnaireAnomalie(precedent);
  EXPECT_EQ(GDerniereAnomalieRessource, u"Ressource en double ignorée : ESSAIRESSOURCEDOUBLON");
  EXPECT_EQ(TRessourcesNommees::Obtenir(u"EssaiRessourceDoublon").Contenu(), "premier");
}

TEST(RessourcesNommees, TexteFaitAuDemarrage) {
  TRessourcesNommees::EnregistrerTexte("EssaiRessourceFaite", "premier");
  const TRessourceNommee* LPremier = TRessourcesNommees::Trouver(u"EssaiRessourceFaite");
  ASSERT_NE(LPremier, nullptr);
  const std::string_view LAncien = LPremier->Contenu();
  TRessourcesNommees::EnregistrerTexte("ESSAIRESSOURCEFAITE", "second");
  EXPECT_EQ(TRessourcesNommees::Obtenir(u"EssaiRessourceFaite").Contenu(), "second");
  // The bytes an earlier lookup gave stay readable.
  EXPECT_EQ(LAncien, "premier");
  EXPECT_THROW(TRessourcesNommees::EnregistrerTexte("EssaiRessourceOctets", "x"),
               EInvalidOperation);
  EXPECT_EQ(TRessourcesNommees::Obtenir(u"EssaiRessourceOctets").Contenu(), OctetsAttendus());
}

}  // namespace
}  // namespace tessaron
