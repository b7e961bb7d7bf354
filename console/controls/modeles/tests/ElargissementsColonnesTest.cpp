// The column widening table: capped columns first by Maximum / Coeff, the
// integer shares of what is left, nothing for columns not shown.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "console/controls/modeles/ElargissementsColonnes.h"
#include "console/controls/modeles/VclListeColonnes.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

struct TDefinitionElargissement {
  const char16_t* Nom;
  int32_t Coeff;
  int32_t Maximum;
};

struct TCasElargir {
  const char* Nom;
  std::vector<TDefinitionElargissement> Table;
  int32_t Espace;
  int32_t Donne;
  std::vector<int32_t> Largeurs;  // A, B, C after the widening, each 50 before
};

void PrintTo(const TCasElargir& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

// Columns A, B, C of 50 pixels, C hidden.
class ElargissementsColonnes : public ::testing::TestWithParam<TCasElargir> {
 protected:
  ElargissementsColonnes() {
    for (auto n : {u"A", u"B", u"C"}) m.AjouterColonneProc(n, 50, {}, {}, {}, {}, {});
    m.SetColVisibleParNom(u"C", false);
  }
  std::vector<int32_t> Largeurs() const {
    return {m.GetLargeurColParNom(u"A"), m.GetLargeurColParNom(u"B"), m.GetLargeurColParNom(u"C")};
  }
  TKiVColonnesModele m;
};

TEST_P(ElargissementsColonnes, Elargir) {
  const TCasElargir& c = GetParam();
  TTableElargissementsColonnes t;
  for (const auto& d : c.Table) t.DefinirElargissement(d.Nom, d.Coeff, d.Maximum);
  EXPECT_EQ(t.Elargir(m, c.Espace), c.Donne);
  EXPECT_EQ(Largeurs(), c.Largeurs);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ElargissementsColonnes,
    ::testing::Values(
        // The capped column comes first even when defined last.
        TCasElargir{"PlafonneeDAbord", {{u"B", 1, 0}, {u"A", 1, 10}}, 100, 100, {60, 140, 50}},
        TCasElargir{"PartsEntieres", {{u"A", 1, 0}, {u"B", 2, 0}}, 100, 100, {83, 117, 50}},
        TCasElargir{"ToutesPlafonnees", {{u"A", 1, 10}, {u"B", 1, 20}}, 100, 30, {60, 70, 50}},
        // The hidden C counts in no share.
        TCasElargir{"ColonneCachee", {{u"A", 1, 0}, {u"C", 3, 0}}, 100, 100, {150, 50, 50}},
        TCasElargir{"AucuneColonneMontree", {{u"C", 1, 0}, {u"Z", 1, 0}}, 100, 0, {50, 50, 50}},
        TCasElargir{"CoefficientNulIgnore", {{u"A", 0, 0}}, 100, 0, {50, 50, 50}},
        TCasElargir{"SansEspace", {{u"A", 1, 0}}, -20, 0, {50, 50, 50}}),
    [](const auto& i) { return i.param.Nom; });

TEST(TableElargissementsColonnes, OrdreDesPriorites) {
  TTableElargissementsColonnes t;
  t.DefinirElargissement(u"SansMax", 1, 0);
  t.DefinirElargissement(u"P5", 2, 10);
  t.DefinirElargissement(u"P2", 5, 10);
  t.DefinirElargissement(u"P5bis", 1, 5);  // before the P5 already there
  t.DefinirElargissement(u"Zero", 0, 10);
  t.DefinirElargissement(u"SansMax2", 3, 0);
  std::vector<UString> LNoms;
  for (int32_t i = 0; i < t.Count(); ++i) LNoms.push_back(t.Colonne(i).Nom);
  EXPECT_EQ(LNoms, (std::vector<UString>{u"P2", u"P5bis", u"P5", u"SansMax", u"SansMax2"}));
  EXPECT_EQ(t.Colonne(0).Priorite, 2.0);
  EXPECT_TRUE(std::isinf(t.Colonne(3).Priorite));
}

TEST(TableElargissementsColonnes, NegatifRefuse) {
  TTableElargissementsColonnes t;
  EXPECT_THROW(t.DefinirElargissement(u"A", -1, 0), EArgumentException);
  EXPECT_THROW(t.DefinirElargissement(u"A", 1, -5), EArgumentException);
  EXPECT_EQ(t.Count(), 0);
}

}  // namespace
}  // namespace tessaron
