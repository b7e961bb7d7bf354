// The partner table over a test key store: the fixed columns, the keys and
// names read from the store, partners without a key refused.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/exchange/CleCryptageExport.h"

namespace tessaron {
namespace {

// Writes partner settings into the key store and reads them back through the partner table. The
// first test covers names, export modes, addresses and department limits, the second the public
// keys. Settings must be written before the table is asked, and both tests go through Reglage for
// that. Each lookup is also tried with partners that have no entry or no usable key, where it must
// give an empty or false answer and leave nothing from an earlier call in the output.
class PartenairesExport : public essai::DossierEssai {
 protected:
  // Writes one text value under the partner's own settings key; ANom is the name of the value.
  void Reglage(TypeSocleEntPartenaire p, const char16_t* ANom, const UString& AValeur) {
    TValeurRegistre v;
    v.Chaine = AValeur;
    TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, TCleCryptageExport::CleReglagesPartenaire(p),
                               ANom, v);
  }
  // A test modulus of ABits bits (not a real key: the table only checks it).
  static UString Modulo(int ABits) {
    // 512 hexadecimal digits make 2048 bits. A leading C (1100) sets the top bit, so the number
    // has 2048 bits; a leading 6 (0110) leaves it clear, which gives 2047.
    UString h = ABits == 2048 ? u"C" : u"6";
    h += UString(511, u'5');
    // Replaces the last 5, so the length stays at 512 digits.
    h.back() = u'7';
    return h;
  }
};

TEST_F(PartenairesExport, TableDesPartenaires) {
  Reglage(TSEP_LACLASSE, u"Nom", u"PORTAIL.EXEMPLE");
  Reglage(TSEP_LACLASSE, u"NomAffiche", u"Portail");
  Reglage(TSEP_LACLASSE, u"Hote", u"portail.exemple");
  // The mask has one bit per partner. 0x7FFF sets bits 0 to 14 but twelve entries come back, so
  // three of those numbers have no entry.
  const auto LTous = TCleCryptageExport::GetInfosAffichablePartenairesENT(0x7FFF);
  // ASSERT, because the entries are read by index below.
  ASSERT_EQ(LTous.size(), 12u);
  EXPECT_EQ(LTous[0].SocleEntPartenaire, TSEP_Aucun);
  EXPECT_EQ(LTous[0].StrNomAffiche, u"Aucun");
  EXPECT_FALSE(LTous[0].Activable);
  EXPECT_EQ(LTous[1].SocleEntPartenaire, TSEP_RENNES);
  EXPECT_EQ(LTous[2].StrNomAffiche, u"K-d'école");
  // This name comes from the NomAffiche value written above, unlike the fixed names around it.
  EXPECT_EQ(LTous[10].StrNomAffiche, u"Portail");
  for (size_t i = 1; i < LTous.size(); ++i) EXPECT_TRUE(LTous[i].Activable);
  EXPECT_EQ(TCleCryptageExport::GetInfosAffichablePartenairesENT(1u << TSEP_ENT02).size(), 1u);

  struct TCas {
    TypeSocleEntPartenaire p;
    const char16_t* Nom;
    bool ServiceWeb;
    TypeModeExportTables Mode;
    const char16_t* Url;
  };
  // The row of TSEP_LACLASSE depends on the store: its name is the Nom value and its address is
  // built around Hote. The last two rows, 15 and 200, are numbers without a partner and must give
  // the defaults.
  const TCas LCas[] = {
      {TSEP_Aucun, u"", false, MET_DBF, u""},
      {TSEP_CORVA, u"CORVALIS", false, MET_DBF, u""},
      {TSEP_IntegrateurTest, u"", false, MET_DBF, u"http://localhost/httpsrvtst/"},
      {TSEP_RENNES, u"AC-RENNES", true, MET_DBF, u""},
      {TSEP_ENT02, u"ENT02", true, MET_DBF, u""},
      {TSEP_SOPRA, u"Sopra", true, MET_XMLV2, u""},
      {TSEP_ENT95, u"ENT95", true, MET_XMLV2, u""},
      {TSEP_LACLASSE, u"PORTAIL.EXEMPLE", true, MET_XMLV2, u"https://portail.exemple/malvero/"},
      {TSEP_UNOWHY, u"Unowhy", true, MET_XMLV2, u""},
      {15, u"", false, MET_DBF, u""},
      {200, u"", false, MET_DBF, u""},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(int(c.p));
    EXPECT_EQ(TCleCryptageExport::GetNomPartenaireENT(c.p), c.Nom);
    EXPECT_EQ(TCleCryptageExport::GetAutoriseParServiceWebDestinataireExport(c.p), c.ServiceWeb);
    EXPECT_EQ(TCleCryptageExport::GetModeExportPourENT(c.p), c.Mode);
    EXPECT_EQ(TCleCryptageExport::GetURLDestinationPourENT(c.p), c.Url);
  }
  TypeEnsembleString d;
  // A leftover entry: the counts below are right only if each call empties the set before filling
  // it.
  d.Add(u"reste");
  EXPECT_TRUE(TCleCryptageExport::GetRestrictionDepartementsDestinataireExport(TSEP_RENNES, d));
  EXPECT_EQ(d.Count(), 4);
  EXPECT_TRUE(d.Contains(u"022"));
  EXPECT_TRUE(TCleCryptageExport::GetRestrictionDepartementsDestinataireExport(TSEP_ENT02, d));
  EXPECT_EQ(d.Count(), 1);
  EXPECT_TRUE(d.Contains(u"002"));
  EXPECT_FALSE(TCleCryptageExport::GetRestrictionDepartementsDestinataireExport(TSEP_SOPRA, d));
  // A partner without a limit answers false and also leaves the set empty, so ENT02's department
  // does not linger.
  EXPECT_EQ(d.Count(), 0);
  EXPECT_FALSE(TCleCryptageExport::GetRestrictionDepartementsDestinataireExport(99, d));
}

// A key from the store of the partner's size is given; a missing key, a
// modulus of the wrong size, a bad digit, or a partner without a key
// answer false with an empty name.
TEST_F(PartenairesExport, ClesDuMagasin) {
  Reglage(TSEP_CORVA, u"Exposant", u"10001");
  Reglage(TSEP_CORVA, u"Modulo", Modulo(2048));
  // Exponents are written in hexadecimal: 25 is read as 37, and 10001 above as 65537.
  Reglage(TSEP_KOSMOS, u"Exposant", u"25");
  Reglage(TSEP_KOSMOS, u"Modulo", Modulo(2047));
  Reglage(TSEP_ENT95, u"Exposant", u"25");
  Reglage(TSEP_ENT95, u"Modulo", Modulo(2048));  // ENT95's key has 2047 bits
  // X is not a hexadecimal digit, so the exponent cannot be read.
  Reglage(TSEP_SOPRA, u"Exposant", u"2X");
  Reglage(TSEP_SOPRA, u"Modulo", Modulo(2048));
  TypeInfosDestinataireExport i;
  ASSERT_TRUE(TCleCryptageExport::GetInfosDestinataireExport(TSEP_CORVA, i));
  EXPECT_EQ(i.Nom, u"CORVALIS");
  // Numbers are held as 32-bit words, lowest first: the whole exponent fits in word 0 and word 1
  // stays 0.
  EXPECT_EQ(i.Exposant[0], 0x10001u);
  EXPECT_EQ(i.Exposant[1], 0u);
  // Word 63 is the highest of the 64 that hold 2048 bits and carries the leading C; word 0 carries
  // the final 7.
  EXPECT_EQ(i.Modulo[63], 0xC5555555u);
  EXPECT_EQ(i.Modulo[0], 0x55555557u);
  ASSERT_TRUE(TCleCryptageExport::GetInfosDestinataireExport(TSEP_KOSMOS, i));
  EXPECT_EQ(i.Nom, u"KOSMOS");
  EXPECT_EQ(i.Exposant[0], 37u);
  for (int p : {int(TSEP_Aucun), int(TSEP_IntegrateurTest), int(TSEP_MALVERO), int(TSEP_ENT95),
                int(TSEP_SOPRA), 15}) {
    // Filled before each call to prove that a refusal clears the name.
    i.Nom = u"avant";
    EXPECT_FALSE(TCleCryptageExport::GetInfosDestinataireExport(TypeSocleEntPartenaire(p), i)) << p;
    EXPECT_EQ(i.Nom, u"") << p;
  }
}

}  // namespace
}  // namespace tessaron
