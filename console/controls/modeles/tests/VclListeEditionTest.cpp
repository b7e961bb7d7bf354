// The list's in-place edition without a window: the walks of a creation and
// of a modification over columns whose input answers a scripted key and
// flag, the default offsets, and the state restored when an input throws.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/controls/modeles/VclListeColonnes.h"

namespace tessaron {
namespace {

enum : uint8_t { Retour = 1, TabAvant = 2, Haut = 4, Bas = 5, Droite = 11 };

// Counts the hint switches the walk asks for.
class TListeEditionEssai : public TKiVColonnesModele {
 public:
  int Suspendus = 0;
  int Restaures = 0;

 protected:
  void SuspendreHints() override { ++Suspendus; }
  void RestaurerHints() override { ++Restaures; }
};

// Columns A, B, C, D (C without input) over a title row, the creation row
// and 6 data rows; each input logs "<column>,<row>" and answers the next
// scripted key and flag (Escape: no key, false, when the script is empty).
class VclListeEdition : public ::testing::Test {
 protected:
  struct TReponse {
    uint8_t Touche;
    bool Continuer = true;
  };
  TListeEditionEssai m;
  std::deque<TReponse> FScript;
  std::vector<std::string> FSaisies;
  int FTerminees = 0;

  void SetUp() override {
    for (auto n : {u"A", u"B", u"C", u"D"}) {
      TKiVEditCellProc LSaisie;
      if (std::u16string(n) != u"C")
        LSaisie = [this, n](TKiVStringList*, int32_t ACol, int32_t ARow, uint8_t& ATouche,
                            bool& AContinuer) {
          EXPECT_TRUE(m.EditionEnCours());
          EXPECT_EQ(m.Courant(), (TListCoord{ACol, ARow}));
          FSaisies.push_back(std::string(1, char(n[0])) + "," + std::to_string(ARow));
          TReponse r = FScript.empty() ? TReponse{0, false} : FScript.front();
          if (!FScript.empty()) FScript.pop_front();
          ATouche = r.Touche;
          AContinuer = r.Continuer;
        };
      m.AjouterColonneProc(n, 40, {}, LSaisie, {}, {}, {});
    }
    m.SetRowCount(8);
    m.SetFixedRows(2);
    m.SetKiVOptions({AvecCreation, AvecModification, AvecMultiSelec});
    m.DefinirClient(400, 400);
    m.SurTerminerEdition = [this](TKiVColonnesModele&) { ++FTerminees; };
  }
  void VerifierRepos() {
    EXPECT_FALSE(m.EditionEnCours());
    EXPECT_EQ(m.ModeInteraction(), 0);
    EXPECT_FALSE(m.Options().Contient(goEditing));
    EXPECT_TRUE(m.Options().Contient(goRangeSelect));
    EXPECT_EQ(m.Suspendus, m.Restaures);
  }
};

TEST_F(VclListeEdition, CreationSansColonneEditable) {
  // A and B not editable, C without input, D hidden.
  for (int32_t n : {1, 2}) m.Colonne(n)->SetEditable(false);
  m.SetColVisibleParNum(4, false);
  m.DemarrerCreation({0, 1});
  EXPECT_TRUE(FSaisies.empty());
  EXPECT_EQ(FTerminees, 1);
  VerifierRepos();
}

TEST_F(VclListeEdition, EntreeEnFinDeCreationEnRecommenceUne) {
  m.DeplacerCourant(2, 4);
  int LSelectionVideALaSaisie = 0;
  m.SurSelection = [&](TKiVListeModele& s) {
    LSelectionVideALaSaisie += s.NombreLignesSelectionnees() == 0;
  };
  TypeEnsembleCardinal s;
  s.Add(3);
  m.DefinirSelection(s);
  // A, B by Enter, C passed, D by Enter: a new creation; Escape in its A.
  FScript = {{Retour}, {Retour}, {Retour}};
  m.DemarrerCreation({1, 1});
  EXPECT_EQ(FSaisies, (std::vector<std::string>{"A,1", "B,1", "D,1", "A,1"}));
  EXPECT_EQ(LSelectionVideALaSaisie, 2) << "each creation starts with an empty selection";
  EXPECT_EQ(FTerminees, 1);
  EXPECT_EQ(m.Courant(), (TListCoord{2, 4})) << "the remembered cell again";
  EXPECT_EQ(m.Suspendus, 0) << "a creation keeps the hints";
  VerifierRepos();
  // SurTerminerCreation false stops after one; a refused request only clicks.
  int LClics = 0;
  m.OnClick = [&](TKiVListeModele&) { ++LClics; };
  m.SurTerminerCreation = [](TKiVColonnesModele&) { return false; };
  FSaisies.clear();
  FScript = {{Retour}, {TabAvant}, {Retour}};
  m.DemarrerCreation({1, 1});
  EXPECT_EQ(FSaisies, (std::vector<std::string>{"A,1", "B,1", "D,1"}));
  m.SurRequeteCreation = [](TKiVListeModele&, TListCoord) { return false; };
  m.DemarrerCreation({1, 1});
  EXPECT_EQ(FSaisies.size(), 3u);
  EXPECT_EQ(LClics, 1);
}

TEST_F(VclListeEdition, ParcoursDeModification) {
  struct TCas {
    const char* Nom;
    TListCoord Depart;
    std::vector<TReponse> Script;
    std::vector<std::string> Saisies;
    uint32_t LigneFinale;
  };
  const TCas LCas[] = {
      {"Tab in the last editable column ends", {1, 3}, {{TabAvant}, {Droite}}, {"B,3", "D,3"}, 2},
      {"Right passes the column without input", {1, 3}, {{Droite}, {0, false}}, {"B,3", "D,3"}, 2},
      {"Enter and Up follow the rows",
       {0, 3},
       {{Retour}, {Haut}, {Haut}, {0, false}},
       {"A,3", "A,4", "A,3", "A,2"},
       1},
      {"Down on the last data row ends", {0, 7}, {{Bas}}, {"A,7"}, 6},
      {"a column without input edits nothing", {2, 3}, {}, {}, 2},
  };
  for (const TCas& c : LCas) {
    FSaisies.clear();
    FScript.assign(c.Script.begin(), c.Script.end());
    FTerminees = 0;
    m.SelectionnerLigne(c.Depart.X, c.Depart.Y);  // as the double press does
    m.DemarrerModification(c.Depart);
    EXPECT_EQ(FSaisies, c.Saisies) << c.Nom;
    EXPECT_EQ(FTerminees, c.Saisies.empty() ? 0 : 1) << c.Nom;
    if (!c.Saisies.empty()) {
      EXPECT_EQ(m.NombreLignesSelectionnees(), 1) << c.Nom;
      EXPECT_EQ(m.GetLigneSelectionnee(1), c.LigneFinale) << c.Nom;
    }
    EXPECT_EQ(m.Suspendus, m.Restaures) << c.Nom;
    VerifierRepos();
  }
}

TEST_F(VclListeEdition, DecalageHorsDeLaGrilleArrete) {
  std::vector<uint8_t> LTouches;
  m.SurContinuerEdition = [&](TKiVColonnesModele&, TListCoord, uint8_t t, TListCoord& o) {
    LTouches.push_back(t);
    o = {-2, 0};
  };
  FScript = {{Droite}};
  m.DemarrerModification({1, 3});
  EXPECT_EQ(FSaisies, (std::vector<std::string>{"B,3"}));
  EXPECT_EQ(LTouches, (std::vector<uint8_t>{Droite}));
  EXPECT_EQ(FTerminees, 1);
  // A refused request does nothing at all.
  int LModifications = 0;
  m.SurModification = [&](TKiVListeModele&) { ++LModifications; };
  m.SurRequeteModification = [](TKiVListeModele&, TListCoord) { return false; };
  m.DemarrerModification({1, 3});
  EXPECT_EQ(LModifications, 0);
  EXPECT_EQ(FSaisies.size(), 1u);
}

// A double press starts a modification only with AvecModification; without
// it the press selects the row as any other.
TEST_F(VclListeEdition, DoublePression) {
  const TRect r = m.RectangleCellule(1, 4);
  FScript = {{0, false}};
  m.AppuiGauche(r.Left + 3, r.Top + 3, 0x40);
  EXPECT_EQ(FSaisies, (std::vector<std::string>{"B,4"}));
  EXPECT_EQ(m.GetLigneSelectionnee(1), 3u);
  FSaisies.clear();
  m.SetKiVOptions({AvecMultiSelec});
  const TRect r2 = m.RectangleCellule(1, 5);
  m.AppuiGauche(r2.Left + 3, r2.Top + 3, 0x40);
  EXPECT_TRUE(FSaisies.empty());
  EXPECT_EQ(m.NombreLignesSelectionnees(), 1);
  EXPECT_EQ(m.GetLigneSelectionnee(1), 4u);
}

// An input that throws ends the walk; no path leaves the flag, the hints or
// the mode set.
TEST_F(VclListeEdition, ExceptionDeLaSaisie) {
  static_cast<TInfoColonneCallbacks*>(m.Colonne(2))->ProcedureEdition =
      [](TKiVStringList*, int32_t, int32_t, uint8_t&, bool&) {
        throw std::runtime_error("saisie");
      };
  for (bool LCreation : {false, true}) {
    FScript = {{LCreation ? Retour : Droite}};
    if (LCreation)
      EXPECT_THROW(m.DemarrerCreation({0, 1}), std::runtime_error);
    else
      EXPECT_THROW(m.DemarrerModification({0, 3}), std::runtime_error);
    EXPECT_EQ(FTerminees, 0);
    VerifierRepos();
  }
  EXPECT_EQ(m.Suspendus, 2);
}

}  // namespace
}  // namespace tessaron
