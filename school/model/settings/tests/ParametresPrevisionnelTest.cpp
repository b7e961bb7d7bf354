// The staffing-forecast settings: defaults, the column set recorded as a
// Cardinal, and the checks every set passes.
#include <gtest/gtest.h>

#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_previsionnel_test {

using namespace harnais_parametres;

// Gives a set with the defaults of a new base, among them no hidden column.
IPtr<TParametresPrevisionnel> PrevisionnelNeuf() {
  auto p = Nouveau<TParametresPrevisionnel>(true);
  p->InitialiserValeursParDefaut();
  return p;
}

}  // namespace parametres_previsionnel_test

using namespace parametres_previsionnel_test;

TEST(ParametresPrevisionnel, DefautsDUneNouvelleBase) {
  auto p = PrevisionnelNeuf();
  EXPECT_EQ(p->GetNombreElevesParClasseParDefaut(), 30u);
  EXPECT_EQ(p->GetNombreElevesParGroupeParDefaut(), 15u);
  EXPECT_TRUE(p->GetTenirCompteIndisposRepartition());
  EXPECT_TRUE(p->GetColsMasquees().EstVide());
  const auto LCorps = Corps(*p);
  ASSERT_EQ(LCorps.size(), 39u);
  // The column set, then the date, follow the first Boolean.
  EXPECT_EQ(std::vector<uint8_t>(LCorps.begin(), LCorps.begin() + 13), std::vector<uint8_t>(13, 0));
  // The two class and group sizes close the body as four-byte numbers, low byte first: 30 is 0x1E
  // and 15 is 0x0F.
  EXPECT_EQ(std::vector<uint8_t>(LCorps.end() - 8, LCorps.end()),
            (std::vector<uint8_t>{0x1E, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00}));
}

TEST(ParametresPrevisionnel, ColonnesMasqueesEnregistreesEnCardinal) {
  TMontage m(PrevisionnelNeuf());
  auto& p = static_cast<TParametresPrevisionnel&>(*m.Jeu);
  struct TCas {
    TypeOptionsColService Colonnes;
    uint32_t Enregistre;
  };
  // One bit per column: ColServicePond is 1 and the two others are 2 and 4, together 6. The empty
  // set comes last on purpose of order: it is the default, and becomes a change only after a
  // non-empty set.
  const TCas LCas[] = {
      {{ColServicePond}, 1},
      {{ColServiceME, ColServiceHeuresGEP}, 6},
      {{}, 0},
  };
  for (const auto& c : LCas) {
    // Emptied on each turn, so that the command at index 0 is the one made by this case.
    m.Persistance->Commandes.clear();
    p.SetColsMasquees(c.Colonnes);
    ASSERT_EQ(m.Persistance->Commandes.size(), 1u) << c.Enregistre;
    const auto& LParametres = m.Persistance->Commandes[0].Parametres;
    ASSERT_EQ(LParametres.size(), 1u);
    EXPECT_EQ(Dictionnaire(LParametres).GetCardinal(u"AColsMasquees"), c.Enregistre);
    // Byte 1 follows the single byte of the first Boolean and is the low byte of the column set,
    // enough for values this small.
    EXPECT_EQ(Corps(p)[1], c.Enregistre);
    // Replayed, the same columns.
    auto r = PrevisionnelNeuf();
    // All three columns, value 7, differ from every case, so the replay must really replace the
    // set, even with an empty one.
    r->SetColsMasquees({ColServicePond, ColServiceME, ColServiceHeuresGEP});
    r->RestaurerParametre(TParametresPrevisionnel::NoColsMasquees, Dictionnaire(LParametres));
    EXPECT_EQ(r->GetColsMasquees(), c.Colonnes);
  }
}

TEST(ParametresPrevisionnel, PasseLeHarnaisDesJeux) {
  // 39 is the body length checked in DefautsDUneNouvelleBase.
  VerifierJeu([] { return IPtr<TParametresDecrits>(PrevisionnelNeuf()); }, 39);
}

}  // namespace tessaron
