// The naming sets: the defaults of a new base (translated when a
// translation is installed), the stored body, parameter numbers from 1, and
// the checks every set passes.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/settings/ParametresLibelle.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_ressources_test {

using namespace harnais_parametres;

// Checks two naming sets against their default texts, their exact stored bytes and the commands
// their setters record. The factories apply the defaults at the moment of the call, which is why
// the translation test builds one set before, one during and one after the life of its guard. The
// guard shares a static map with the callback it installs, so the texts in force belong to the
// whole process and not to a set.
IPtr<TParametresRessources> RessourcesNeuves() {
  auto r = Nouveau<TParametresRessources>(true);
  r->InitialiserValeursParDefaut();
  return r;
}

IPtr<TParametresLibelle> LibellesNeufs() {
  auto l = Nouveau<TParametresLibelle>(true);
  l->InitialiserValeursParDefaut();
  return l;
}

// The translations that the dictionary would give, by resource name, while
// the guard lives.
std::map<std::string, UString>& TraductionsRessources() {
  // The callback is a plain function without an object, so the map has static storage where both
  // the guard and the callback can reach it.
  static std::map<std::string, UString> LTraductions;
  return LTraductions;
}

// Installs the test translations for the length of a scope. Use one guard at a time: the map is
// shared, and the destructor installs nullptr instead of putting back an earlier callback.
struct TTraductionEssai {
  explicit TTraductionEssai(std::map<std::string, UString> ATraductions) {
    // The map is filled before the callback is installed, so a lookup can't find it half ready.
    TraductionsRessources() = std::move(ATraductions);
    InstallerTraduction(&Traduire);
  }
  ~TTraductionEssai() {
    // Uninstalled first, then cleared: the reverse of the constructor.
    InstallerTraduction(nullptr);
    TraductionsRessources().clear();
  }
  static bool Traduire(const char* ANom, UString& ATexte) {
    const auto p = TraductionsRessources().find(ANom);
    // False leaves ATexte untouched and tells the caller to keep its built-in text.
    if (p == TraductionsRessources().end()) return false;
    ATexte = p->second;
    return true;
  }
};

}  // namespace parametres_ressources_test

using namespace parametres_ressources_test;

TEST(ParametresRessources, DefautsDUneNouvelleBase) {
  auto r = RessourcesNeuves();
  EXPECT_TRUE(r->GetPrefixerPartieAvecClasse());
  EXPECT_TRUE(r->GetPrefixerPartieAvecMatiere());
  EXPECT_TRUE(r->GetPrefixerPartiesDblAvecClasse());
  EXPECT_EQ(r->GetPrefixePartieStd(), u"P&#");
  EXPECT_EQ(r->GetSuffixePartiesDbl(), u"P.&#");
  EXPECT_EQ(r->GetSuffixeNomGroupe(), u"Gr.");
  // The three arrays are indexed by the ordinals of their enumerations, so their order is part of
  // what is checked.
  const UString LParties[] = {u"Filles", u"Garçons", u"1Tiers", u"2Tiers"};
  const UString LPartitions[] = {u"Dédoublement", u"UnTiersDeuxTiers", u"Fille/Garçon",
                                 u"Partition"};
  const TEnumOptionsNomGroupe LPatron[] = {eongClasse, eongCodeMatiere, eongSuff, eongNum123};
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_EQ(r->GetNomPartiePredefini(static_cast<TypeNomPartiePredefini>(k)), LParties[k]);
    EXPECT_EQ(r->GetNomPartitionPredefini(static_cast<TypeNomPartitionPredefini>(k)),
              LPartitions[k]);
    EXPECT_EQ(r->GetPaternNomGroupe(static_cast<TypeRangNommageGroupe>(k)), LPatron[k]);
  }
  EXPECT_EQ(r->GetQuotiteProfesseurParDefaut().ComparerAvec(0.75), 0);

  // The body: 71 bytes with the eleven lengths, and the texts in UTF-8.
  const auto LCorps = Corps(*r);
  // The 71 fixed bytes are 3 Booleans, 11 lengths of 4 bytes (44), 4 pattern Integers (16) and the
  // 8-byte fraction. The 87 bytes of text count each "é" and "ç" twice, so "Garçons" gives 8.
  EXPECT_EQ(LCorps.size(), 71u + 87u);
  const std::vector<uint8_t> LDebut = {0x01, 0x01, 0x03, 0x00, 0x00, 0x00, 'P', '&', '#', 0x06,
                                       0x00, 0x00, 0x00, 'F',  'i',  'l',  'l', 'e', 's'};
  EXPECT_TRUE(std::equal(LDebut.begin(), LDebut.end(), LCorps.begin()));
  // The pattern (4 Integers), the suffix and the fraction end the body.
  const std::vector<uint8_t> LFin = {0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                     0x04, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                                     0x03, 0x00, 0x00, 0x00, 'G',  'r',  '.'};
  const double LQuotite = 0.75;
  std::vector<uint8_t> LQuotiteOctets(8);
  // The fraction is compared through its raw bytes, as a double lies in memory.
  std::memcpy(LQuotiteOctets.data(), &LQuotite, 8);
  // LFin holds 23 bytes and the fraction 8, so the comparison starts 31 bytes before the end, at
  // offset 127 of 158.
  EXPECT_TRUE(std::equal(LFin.begin(), LFin.end(),
                         LCorps.end() - 8 - static_cast<std::ptrdiff_t>(LFin.size())));
  EXPECT_TRUE(std::equal(LQuotiteOctets.begin(), LQuotiteOctets.end(), LCorps.end() - 8));
}

TEST(ParametresRessources, DefautsTraduits) {
  // Built before the guard exists, to show below that texts are fixed when the defaults are
  // applied.
  auto LAvant = RessourcesNeuves();
  {
    TTraductionEssai LTraduction({{"RS_NomPartitionDedoublement", u"Halving"},
                                  {"RS_SuffixeNomGroupe", u"Grp"},
                                  {"RS_PrefixePartieStandard", u"Part"}});
    auto r = RessourcesNeuves();
    EXPECT_EQ(r->GetNomPartitionPredefini(partitionDedoublement), u"Halving");
    EXPECT_EQ(r->GetSuffixeNomGroupe(), u"Grp");
    // The translation replaces the "P" part alone; the "&#" mark is added after it, so a
    // translator need not supply it.
    EXPECT_EQ(r->GetPrefixePartieStd(), u"Part&#");
    // This name is not in the map, so the callback returns false and the built-in text is used.
    EXPECT_EQ(r->GetNomPartiePredefini(partieFille), u"Filles");
    // Defaults given before the translation keep their texts.
    EXPECT_EQ(LAvant->GetNomPartitionPredefini(partitionDedoublement), u"Dédoublement");
  }
  // The guard has ended with its block, so new defaults are back to the built-in text.
  EXPECT_EQ(RessourcesNeuves()->GetSuffixeNomGroupe(), u"Gr.");
}

TEST(ParametresRessources, NumerosDepuisUn) {
  TMontage m(RessourcesNeuves());
  const auto LAvant = Corps(*m.Jeu);
  // Number 0 names no parameter, whatever the values.
  TypeTableauParametres t{CreerParametreBooleen(false, u"APrefixerPartieAvecClasse"),
                          CreerParametreInteger(0, u"AGenreNomNomPartiePredefini"),
                          CreerParametreString(u"x", u"ANomPartiePredefini")};
  m.Jeu->RestaurerParametre(0, Dictionnaire(t));
  EXPECT_EQ(Corps(*m.Jeu), LAvant);
  EXPECT_TRUE(m.Persistance->Commandes.empty());

  // The pattern's index is recorded under its own spelling.
  auto& r = static_cast<TParametresRessources&>(*m.Jeu);
  r.SetPaternNomGroupe(2, eongNumABC);
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  const auto d = Dictionnaire(m.Persistance->Commandes[0].Parametres);
  EXPECT_EQ(m.Persistance->Commandes[0].Numero, 8);
  EXPECT_EQ(d.GetInteger(u"AIndexParternGroupePaternNomGroupe"), 2);
  EXPECT_EQ(d.GetInteger(u"APaternNomGroupe"), eongNumABC);
  // Index 0 is valid, so the refusal comes from the value 8, which lies outside the enumeration.
  EXPECT_THROW(r.SetPaternNomGroupe(0, static_cast<TEnumOptionsNomGroupe>(8)), ERangeError);
}

TEST(ParametresRessources, PasseLeHarnaisDesJeux) {
  VerifierJeu([] { return IPtr<TParametresDecrits>(RessourcesNeuves()); }, 71 + 87);
}

TEST(ParametresLibelle, DefautsEtHarnais) {
  auto l = LibellesNeufs();
  EXPECT_EQ(l->GetLibelleSemaineA(), u"Q1");
  EXPECT_EQ(l->GetLibelleSemaineB(), u"Q2");
  // Two texts of two letters, each after a 4-byte length: 2 x (4 + 2) = 12 bytes, the size given
  // to the harness below.
  EXPECT_EQ(Corps(*l), (std::vector<uint8_t>{0x02, 0x00, 0x00, 0x00, 'Q', '1', 0x02, 0x00, 0x00,
                                             0x00, 'Q', '2'}));
  VerifierJeu([] { return IPtr<TParametresDecrits>(LibellesNeufs()); }, 12);
}

}  // namespace tessaron
