// The sort cursors' choices: swaps, inversions, the fall-back to a shown
// column when a cursor's column is hidden, and when nothing fires.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/controls/modeles/TrisListe.h"
#include "console/controls/modeles/VclListeColonnes.h"

namespace tessaron {
namespace {

// Columns A to E and a journal of the sort events ("T12": SurTrierColonnes
// with cursors 1 and 2, "I1": SurInverserTri with cursor 1).
class TrisListe : public ::testing::Test {
 protected:
  TKiVColonnesModele m;
  TTrisListe t{m};
  std::vector<std::string> journal;

  void SetUp() override {
    for (auto n : {u"A", u"B", u"C", u"D", u"E"}) m.AjouterColonneProc(n, 50, {}, {}, {}, {}, {});
    auto Noter = [this](char AType) {
      return [this, AType](TypeTrisChanges c) {
        std::string s(1, AType);
        for (TypeTris i : {1, 2})
          if (c.Contient(i)) s += char('0' + i);
        journal.push_back(s);
      };
    };
    t.SurTrierColonnes = Noter('T');
    t.SurInverserTri = Noter('I');
  }
  std::string Colonnes() const {
    std::string s;
    for (TypeTris i : {1, 2})
      s += t.GetNomColParNumTri(i).empty() ? '-' : char(t.GetNomColParNumTri(i)[0]);
    return s;
  }
  // Two cursors on A and C, the journal emptied.
  void DeuxCurseurs() {
    t.SetNombreTris(2);
    t.SetNomColParNumTri(1, u"A");
    t.SetNomColParNumTri(2, u"C");
    journal.clear();
  }
};

TEST_F(TrisListe, NombreBorne) {
  struct {
    int32_t Demande, Obtenu;
  } cas[] = {{3, 2}, {-1, 0}, {1, 1}, {2, 2}};
  for (const auto& c : cas) {
    t.SetNombreTris(c.Demande);
    EXPECT_EQ(t.NombreTris(), c.Obtenu) << c.Demande;
  }
  EXPECT_FALSE(t.SetNombreTris(2)) << "unchanged";
}

TEST_F(TrisListe, ChoixDuProgramme) {
  t.SetNombreTris(2);
  t.SetNomColParNumTri(1, u"A");
  EXPECT_TRUE(journal.empty()) << "the keys are not complete yet";
  t.SetNomColParNumTri(2, u"C");
  EXPECT_EQ(journal, std::vector<std::string>{"T12"}) << "both first placements in one change";
  journal.clear();
  t.SetNomColParNumTri(1, u"A");
  EXPECT_TRUE(journal.empty()) << "its own column fires nothing";
  t.SetNomColParNumTri(1, u"Z");
  EXPECT_EQ(Colonnes(), "AC") << "an unknown name";
  EXPECT_TRUE(journal.empty());
  t.SetNomColParNumTri(2, u"D");
  EXPECT_EQ(journal, std::vector<std::string>{"T2"});
  EXPECT_EQ(t.GetNomColParNumTri(3), u"");
}

TEST_F(TrisListe, GlisserSurLAutreCurseurEchange) {
  DeuxCurseurs();
  t.ChoisirColonne(1, u"C");
  EXPECT_EQ(Colonnes(), "CA");
  EXPECT_EQ(journal, std::vector<std::string>{"T12"}) << "once, with both cursors";
  journal.clear();
  t.ChoisirColonne(2, u"C");
  EXPECT_EQ(Colonnes(), "AC");
  EXPECT_EQ(journal, std::vector<std::string>{"T12"});
}

TEST_F(TrisListe, RevenirSurSaColonneInverse) {
  DeuxCurseurs();
  t.ChoisirColonne(1, u"A");
  EXPECT_EQ(journal, std::vector<std::string>{"I1"});
  journal.clear();
  t.ChoisirColonne(1, u"B");
  EXPECT_EQ(journal, std::vector<std::string>{"T1"});
}

TEST_F(TrisListe, UnCurseurClicsSurLaBarre) {
  t.SetNombreTris(1);
  t.ChoisirColonne(1, u"B");
  EXPECT_EQ(journal, std::vector<std::string>{"T1"});
  t.ChoisirColonne(1, u"B");
  EXPECT_EQ(journal, (std::vector<std::string>{"T1", "I1"}));
  // The second cursor has no key of its own with one cursor.
  t.SetNomColParNumTri(2, u"D");
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TrisListe, DoubleClicForceLeTri) {
  DeuxCurseurs();
  t.DoubleClic(2);
  EXPECT_EQ(journal, std::vector<std::string>{"T2"});
}

TEST_F(TrisListe, ColonneMasqueeVersLaPlusProcheAvant) {
  DeuxCurseurs();
  m.SetColVisibleParNom(u"C", false);
  t.ApresDisposition();
  EXPECT_EQ(Colonnes(), "AB");
  EXPECT_EQ(journal, std::vector<std::string>{"T2"});
  journal.clear();
  // Hiding A: nothing shown before it; B is the other cursor's, so C.
  m.SetColVisibleParNom(u"C", true);
  m.SetColVisibleParNom(u"A", false);
  t.ApresDisposition();
  EXPECT_EQ(Colonnes(), "CB");
  EXPECT_EQ(journal, std::vector<std::string>{"T1"});
  journal.clear();
  t.ApresDisposition();
  EXPECT_TRUE(journal.empty()) << "a layout with nothing hidden fires nothing";
}

TEST_F(TrisListe, SansCurseurRienNeSeDeclenche) {
  t.SetNomColParNumTri(1, u"B");
  EXPECT_EQ(Colonnes(), "B-");
  EXPECT_TRUE(journal.empty()) << "NombreTris 0";
  t.SetNombreTris(2);
  t.SetNombreTris(0);
  t.ChoisirColonne(1, u"C");
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace tessaron
