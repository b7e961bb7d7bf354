// The position chain: insertion at each kind of position, extraction and
// detachment keeping both directions of links and the header true.
#include <gtest/gtest.h>

#include <vector>

#include "console/controls/modeles/ChainePositions.h"

namespace tessaron {
namespace {

// A chain whose links carry 1, 2, ... n as values.
class Chaine : public ::testing::Test {
 protected:
  // The fixture owns the chain; tests that loop over cases assign a new one, which frees the
  // previous chain and its links.
  std::unique_ptr<TChaine> FChaine = CreerChaine();
  // Links keep raw pointers into this vector, so it is sized once and not resized: a reallocation
  // would leave their values dangling. Values must stay within 0 to 9.
  std::vector<int> FValeurs = std::vector<int>(10);

  // The chain takes ownership through the move, so the returned pointer only observes. The default
  // position 1000 is past the end of the chains built here, which makes the insertion an append.
  TMaillon* Ajouter(int AValeur, int32_t APosition = 1000) {
    auto LMaillon = CreerMaillon();
    FValeurs[AValeur] = AValeur;
    LMaillon->Valeur = &FValeurs[AValeur];
    return Inserer(std::move(LMaillon), APosition, *FChaine);
  }
  void Remplir(int n) {
    for (int i = 1; i <= n; ++i) Ajouter(i);
  }
  // The values first to last, checked against the walk from the last link.
  std::vector<int> Ordre() const {
    // The backward walk inserts at the front, so both lists come out first to last. A wrong
    // Precedent or Dernier shows up even when the forward links are right.
    std::vector<int> LAvant, LArriere;
    for (TMaillon* m = FChaine->Premier; m; m = m->Suivant)
      LAvant.push_back(*static_cast<int*>(m->Valeur));
    for (TMaillon* m = FChaine->Dernier; m; m = m->Precedent)
      LArriere.insert(LArriere.begin(), *static_cast<int*>(m->Valeur));
    EXPECT_EQ(LAvant, LArriere) << "links forwards and backwards disagree";
    return LAvant;
  }
};

TEST_F(Chaine, InsererSelonLaPosition) {
  struct TCas {
    int Existants;
    int32_t Position;
    std::vector<int> Attendu;  // the new link is 9
  };
  // Positions count from 1. With two links, position 2 puts 9 before the old second link, 0 acts
  // like 1, and 3 or 5 both append.
  const TCas LCas[] = {
      {0, 1, {9}},       {0, 5, {9}},       {2, 5, {1, 2, 9}}, {2, 3, {1, 2, 9}},
      {2, 2, {1, 9, 2}}, {2, 1, {9, 1, 2}}, {2, 0, {9, 1, 2}}, {3, 3, {1, 2, 9, 3}},
  };
  for (const TCas& c : LCas) {
    FChaine = CreerChaine();
    Remplir(c.Existants);
    TMaillon* LNouveau = Ajouter(9, c.Position);
    EXPECT_EQ(Ordre(), c.Attendu) << c.Existants << " links, at " << c.Position;
    EXPECT_EQ(NombreMaillons(FChaine.get()), c.Existants + 1);
    EXPECT_TRUE(Contient(LNouveau, FChaine.get()));
  }
}

TEST_F(Chaine, DansUneChaineVideLePremierEstAussiLeDernier) {
  TMaillon* m = Ajouter(1, 1);
  EXPECT_EQ(FChaine->Premier, m);
  EXPECT_EQ(FChaine->Dernier, m);
  EXPECT_EQ(m->Suivant, nullptr);
  EXPECT_EQ(m->Precedent, nullptr);
}

TEST_F(Chaine, ExtraireHorsDeLaChaineNeChangeRien) {
  Remplir(2);
  // With two links the valid positions are 1 and 2; 3 is the first one past the end, where an
  // insertion would append but an extraction finds nothing.
  for (int32_t LPosition : {3, 0, -1}) {
    EXPECT_EQ(Extraire(LPosition, *FChaine), nullptr) << LPosition;
    EXPECT_EQ(Ordre(), (std::vector<int>{1, 2}));
  }
}

TEST_F(Chaine, ExtraireRendUnMaillonDelie) {
  struct TCas {
    int32_t Position;
    int Extrait;
    std::vector<int> Reste;
  };
  // First, middle and last link, since each one touches a different mix of header and neighbour
  // pointers.
  for (const TCas& c : {TCas{1, 1, {2, 3}}, TCas{2, 2, {1, 3}}, TCas{3, 3, {1, 2}}}) {
    FChaine = CreerChaine();
    Remplir(3);
    std::unique_ptr<TMaillon> m = Extraire(c.Position, *FChaine);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(*static_cast<int*>(m->Valeur), c.Extrait);
    EXPECT_EQ(m->Suivant, nullptr);
    EXPECT_EQ(m->Precedent, nullptr);
    EXPECT_EQ(Ordre(), c.Reste) << "from position " << c.Position;
    // The link is still alive, held by m, but no longer belongs to the chain; 0 means "not found"
    // because real positions start at 1.
    EXPECT_EQ(PositionMaillon(m.get(), FChaine.get()), 0);
    // Put back where it was.
    Inserer(std::move(m), c.Position, *FChaine);
    // Extraction and insertion number positions alike: after taking out the third link two remain,
    // and inserting at 3 appends it again.
    EXPECT_EQ(Ordre(), (std::vector<int>{1, 2, 3}));
  }
}

TEST_F(Chaine, LeDernierExtraitVideLEnTete) {
  Remplir(1);
  auto m = Extraire(1, *FChaine);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(FChaine->Premier, nullptr);
  EXPECT_EQ(FChaine->Dernier, nullptr);
  EXPECT_EQ(NombreMaillons(FChaine.get()), 0);
}

TEST_F(Chaine, UnMaillonDUneAutreChaineNEstNiDetacheNiLibere) {
  Remplir(2);
  auto LAutre = CreerChaine();
  auto LEtranger = CreerMaillon();
  // LAutre owns this link from here on. If the calls below freed it through the wrong chain,
  // LAutre would be left with a dangling pointer and free it a second time.
  TMaillon* LPlace = Inserer(std::move(LEtranger), 1, *LAutre);
  EXPECT_FALSE(Contient(LPlace, FChaine.get()));
  EXPECT_EQ(Detacher(LPlace, *FChaine), nullptr);
  LibererMaillon(LPlace, FChaine.get());
  EXPECT_EQ(LAutre->Premier, LPlace) << "still the other chain's";
  EXPECT_EQ(Ordre(), (std::vector<int>{1, 2}));
}

TEST_F(Chaine, PositionsEtMaillonsSeRepondent) {
  Remplir(4);
  for (int32_t p = 1; p <= 4; ++p)
    EXPECT_EQ(PositionMaillon(MaillonA(p, FChaine.get()), FChaine.get()), p);
  EXPECT_EQ(MaillonA(5, FChaine.get()), nullptr);
  EXPECT_EQ(MaillonA(0, FChaine.get()), nullptr);
  // A null link has position 0, and a null chain acts as an empty one.
  EXPECT_EQ(PositionMaillon(nullptr, FChaine.get()), 0);
  EXPECT_EQ(NombreMaillons(nullptr), 0);
  EXPECT_EQ(MaillonA(1, nullptr), nullptr);
}

TEST_F(Chaine, LibererUnMaillonDuMilieuRejointSesVoisins) {
  Remplir(3);
  LibererMaillon(MaillonA(2, FChaine.get()), FChaine.get());
  EXPECT_EQ(Ordre(), (std::vector<int>{1, 3}));
  LibererMaillon(nullptr, FChaine.get());
  EXPECT_EQ(NombreMaillons(FChaine.get()), 2);
}

TEST_F(Chaine, LibererLaChaineLibereSesMaillonsEtEfface) {
  // The sanitizer build's leak check sees any link left behind.
  Remplir(3);
  LibererChaine(FChaine);
  EXPECT_EQ(FChaine, nullptr);
  // The first call reset the pointer to null, so this repeat must accept a chain that is already
  // gone.
  LibererChaine(FChaine);
}

}  // namespace
}  // namespace tessaron
