// The list's column descriptions: showing, hiding and moving keep the grid in
// step; names, numbers and positions; the duplicate-name messages; widths
// coming from the grid; the hand-over of a cell to its column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/controls/modeles/VclListeColonnes.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"

namespace tessaron {
namespace {

// Checks TKiVColonnesModele by adding named columns, changing them by number, name, rank or grid
// column, and reading back orders, widths and events. The fixture gives each test a fresh model
// and turns both orders into strings: the display order, which has the shown columns alone, and
// the logical order, which keeps the hidden ones. Numbers, ranks and displayed ranks start at 1,
// grid columns at 0. A column keeps its number when it moves, so the same number can stand for
// another grid column once something is hidden or moved.
class VclListeColonnes : public ::testing::Test {
 protected:
  TKiVColonnesModele m;

  void Ajouter(std::initializer_list<const char16_t*> ANoms, int32_t ALargeur = 50) {
    for (auto n : ANoms) m.AjouterColonneProc(n, ALargeur, {}, {}, {}, {}, {});
  }
  // The shown names in display order.
  UString Affichage() const {
    UString s;
    for (int32_t p = 1; p <= m.ColCount(); ++p) s += m.GetNomColParRangAffiche(p);
    return s;
  }
  // Goes from rank to number to name, because a move changes a column's rank but not its number.
  // Hidden columns are included, so with B hidden this still gives three letters where Affichage
  // gives two.
  UString Logique() const {
    UString s;
    for (int32_t r = 1; r <= m.NombreColonnes(); ++r) s += m.GetNomColParNum(m.GetNumColParRang(r));
    return s;
  }
};

TEST_F(VclListeColonnes, AjoutEtAdressage) {
  // Set before any column exists, so the zero read below shows that adding the first column resets
  // it.
  m.SetRightFixedCols(1);
  Ajouter({u"A", u"B", u"C"}, 40);
  EXPECT_EQ(m.ColCount(), 3);
  EXPECT_EQ(m.FixedCols(), 0) << "the first column leaves one grid column";
  EXPECT_EQ(m.RightFixedCols(), 0);
  EXPECT_EQ(m.ColWidth(2), 40);
  EXPECT_EQ(m.GetNumColParNom(u"B"), 2);
  // Names are compared with their case. A failed lookup gives -1, an empty name or false,
  // according to what the method returns.
  EXPECT_EQ(m.GetNumColParNom(u"b"), -1);
  EXPECT_EQ(m.GetNumColParRangAffiche(4), -1);
  EXPECT_EQ(m.GetNumColParRang(0), -1);
  EXPECT_EQ(m.GetNomColParNum(4), u"");
  EXPECT_FALSE(m.GetColVisibleParNum(4));
  EXPECT_FALSE(m.GetColDispoParNum(0));
  EXPECT_FALSE(m.GetColVisibleParNom(u"Z"));
  m.SetLargeurColParNom(u"B", 70);
  EXPECT_EQ(m.ColWidth(1), 70);
  EXPECT_EQ(m.GetLargeurColParNom(u"B"), 70);
  m.SetColWidth(0, 33);
  EXPECT_EQ(m.GetLargeurColParNom(u"Z"), 33) << "an unknown name reads grid column 0";
  // Reading and writing differ for an unknown name: the read falls back on grid column 0, the
  // write is dropped, so 33 stays and 99 goes nowhere.
  m.SetLargeurColParNom(u"Z", 99);
  EXPECT_EQ(m.ColWidth(0), 33);
  // Numbers above the descriptions address the grid's own columns.
  m.ViderColonnes();
  EXPECT_EQ(m.ColCount(), 3) << "the grid waits for the next column operation";
  // No description is left, so number 3 goes straight to grid column 3 - 1 = 2.
  m.SetLargeurColParNum(3, 21);
  EXPECT_EQ(m.ColWidth(2), 21);
  EXPECT_EQ(m.GetLargeurColParNum(3), 21);
  m.SetLargeurColParNum(4, 21);  // beyond ColCount: nothing
}

TEST_F(VclListeColonnes, CacherLaSeuleColonne) {
  Ajouter({u"A"}, 80);
  m.SetColVisibleParNum(1, false);
  EXPECT_EQ(m.ColCount(), 0);
  EXPECT_EQ(m.FixedCols(), 0);
  // With no grid column left to hold it, the width of 80 has to come back from the column's
  // description.
  m.SetColVisibleParNum(1, true);
  EXPECT_EQ(m.ColCount(), 1);
  EXPECT_EQ(m.ColWidth(0), 80);
}

TEST_F(VclListeColonnes, ColonneNonAutorisee) {
  Ajouter({u"A", u"B"});
  m.SetColVisibleParNum(2, false);
  m.Colonne(2)->Autorisee = false;
  // Autorisee is cleared while B is hidden, so this request to show it is refused and the grid
  // keeps its single column.
  m.SetColVisibleParNom(u"B", true);
  EXPECT_FALSE(m.GetColVisibleParNum(2));
  EXPECT_EQ(m.ColCount(), 1);
}

TEST_F(VclListeColonnes, OrdresLogiqueEtAffichage) {
  struct Cas {
    const char* Nom;
    std::function<void(TKiVColonnesModele&)> Actions;
    UString Logique, Affichage;
  };
  const Cas LCas[] = {
      {"hide B, C to rank 1, show B",
       [](auto& m) {
         m.SetColVisibleParNum(2, false);
         m.SetRangColParNum(3, 1);
         // Before this line the logical order is CAB and the display CA. B returns behind A, the
         // shown column that precedes it logically, not at its old place.
         m.SetColVisibleParNum(2, true);
       },
       u"CAB", u"CAB"},
      {"A to rank 3 passing shown columns", [](auto& m) { m.SetRangColParNum(1, 3); }, u"BCA",
       u"BCA"},
      {"A to rank 3 past hidden ones",
       [](auto& m) {
         m.SetColVisibleParNum(2, false);
         m.SetColVisibleParNum(3, false);
         m.SetRangColParNum(1, 3);
       },
       u"BCA", u"A"},
      {"C to rank 2 past a hidden B: display stays",
       [](auto& m) {
         m.SetColVisibleParNum(2, false);
         // C passes only the hidden B, so the logical order changes while the grid has nothing to
         // move.
         m.SetRangColParNum(3, 2);
       },
       u"ACB", u"AC"},
      {"show the first column while others are shown",
       [](auto& m) {
         m.SetColVisibleParNum(1, false);
         m.SetColVisibleParNum(1, true);
       },
       u"ABC", u"ABC"},
      {"rank 0 does nothing", [](auto& m) { m.SetRangColParNum(3, 0); }, u"ABC", u"ABC"},
      {"mouse move of C to display 1", [](auto& m) { m.DeplacerColonneAffichee(2, 0); }, u"CAB",
       u"CAB"},
      {"mouse move of A to display 2 with B hidden",
       [](auto& m) {
         m.SetColVisibleParNum(2, false);
         // DeplacerColonneAffichee takes grid columns: with B hidden, A is 0 and C is 1. A lands
         // behind C in the logical order too, hence BCA rather than BAC.
         m.DeplacerColonneAffichee(0, 1);
       },
       u"BCA", u"CA"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // One model serves all the cases. Emptying the descriptions lets the next additions rebuild
    // the grid from its first column, with numbers 1 to 3 again.
    m.ViderColonnes();
    Ajouter({u"A", u"B", u"C"});
    c.Actions(m);
    EXPECT_EQ(Logique(), c.Logique);
    EXPECT_EQ(Affichage(), c.Affichage);
  }
}

TEST_F(VclListeColonnes, DeplacementALaSouris) {
  Ajouter({u"A", u"B", u"C"}, 30);
  // A width of its own lets C be recognised by the grid column it ends up in.
  m.SetLargeurColParNum(3, 70);
  std::vector<std::pair<int32_t, int32_t>> LDeplacements;
  m.OnColumnMoved = [&](TKiVListeModele&, int32_t a, int32_t b) {
    LDeplacements.emplace_back(a, b);
  };
  m.DeplacerColonneAffichee(2, 0);
  EXPECT_EQ(LDeplacements, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
  EXPECT_EQ(Affichage(), u"CAB");
  EXPECT_EQ(m.ColWidth(0), 70) << "the grid column now showing C";
}

TEST_F(VclListeColonnes, NomsVidesOuEnDouble) {
  std::vector<UString> LMessages;
  IPtr<IPileGestionMessageSimple> LPile = Nouveau<TPileGestionMessageSimple>(
      IPtr<IGestionMessageSimple>(Nouveau<TGestionMessageSimpleCallback>(
          [&](const UString& AMessage, const UString&, int32_t) {
            LMessages.push_back(AMessage);
            return IDYES;
          },
          true)));
  {
    // The handler is found through this registration, which lasts until the block ends. The
    // additions that should produce messages must stay inside it, and the later one outside.
    TInscriptionExtensions LInscrite(IPileGestionMessageSimple::IID, LPile);
    Ajouter({u"Nom", u"Nom", u""});
  }
  EXPECT_EQ(LMessages,
            (std::vector<UString>{u"ATTENTION : la colonne nommée 'Nom' existe déjà ",
                                  u"ATTENTION : impossible de gérer une colonne nommée '' "}));
  EXPECT_EQ(m.NombreColonnes(), 3);
  // A lookup by name stops at the first of two equal names; the second is still reached by its
  // number.
  EXPECT_EQ(m.GetNumColParNom(u"Nom"), 1);
  EXPECT_EQ(m.GetNomColParNum(2), u"Nom");
  // Without a handler nothing shows and the column is added all the same.
  Ajouter({u"Nom"});
  EXPECT_EQ(m.NombreColonnes(), 4);
}

TEST_F(VclListeColonnes, LargeurVenantDeLaGrille) {
  Ajouter({u"A", u"B", u"C"});
  // Given a non-zero value so that its reset is visible: a width in pixels coming from the grid
  // cancels the one in LargeurMM.
  m.Colonne(3)->LargeurMM = 12;
  m.SetColVisibleParNum(2, false);
  std::vector<int32_t> LNumeros;
  int LGrille = 0;
  m.SurTailleColonneChangee = [&](TKiVListeModele&, int32_t n) { LNumeros.push_back(n); };
  m.OnColWidthsChanged = [&](TKiVListeModele&) { ++LGrille; };
  m.SetColWidth(1, 90);  // grid column 1 shows C
  EXPECT_EQ(LNumeros, std::vector<int32_t>{3});
  EXPECT_EQ(m.Colonne(3)->Largeur, 90);
  EXPECT_EQ(m.Colonne(3)->LargeurMM, 0);
  EXPECT_EQ(LGrille, 1);
  // The list's own synchronisation fires nothing.
  m.SetLargeurColParNum(1, 10);
  EXPECT_EQ(LNumeros.size(), 1u);
  EXPECT_EQ(LGrille, 1);
}

TEST_F(VclListeColonnes, PositionsEtNomsEnX) {
  Ajouter({u"A", u"B", u"C"}, 30);
  m.SetColVisibleParNum(2, false);
  // bsSingle: A from 3, C from 3 + 31.
  EXPECT_EQ(m.PositionColonne(u"A"), 3);
  // A's 30 pixels and the 1-pixel line after it: 3 + 30 + 1 = 34. The hidden B takes no room.
  EXPECT_EQ(m.PositionColonne(u"C"), 34);
  EXPECT_EQ(m.PositionColonne(u"B"), -1);
  // A point left of the first column's start still names A, and one beyond the last column names
  // C. The change falls at 3 + 30 = 33, so the line pixel already belongs to C.
  const std::pair<int32_t, const char16_t*> LCas[] = {
      {-1, u""}, {0, u"A"}, {32, u"A"}, {33, u"C"}, {500, u"C"}};
  for (auto [x, nom] : LCas) EXPECT_EQ(m.NomColonneEnX(x), UString(nom)) << x;
  m.ViderColonnes();
  EXPECT_EQ(m.NomColonneEnX(5), u"");
}

TEST_F(VclListeColonnes, HintsDeTitre) {
  m.AjouterColonneProc(u"A", 30, u"  ", {}, {}, {}, {});
  m.AjouterColonneProc(u"B", 30, u"Bulle B", {}, {}, {}, {});
  // A hint made only of spaces counts as none. This method takes column numbers, whereas HintTitre
  // below takes grid columns.
  EXPECT_FALSE(m.ColonneAvecHintTitre(1));
  EXPECT_TRUE(m.ColonneAvecHintTitre(2));
  EXPECT_FALSE(m.ColonneAvecHintTitre(3));
  EXPECT_EQ(m.HintTitre(1, 0), u"Bulle B");
  // The owner's answer comes first; an empty one falls back on the column's own hint, as for B
  // below.
  m.OnKiVHint = [](TKiVListeModele&, int32_t ACol, int32_t) {
    return ACol == 0 ? UString(u"Du proprio") : UString();
  };
  EXPECT_EQ(m.HintTitre(0, 0), u"Du proprio");
  EXPECT_EQ(m.HintTitre(1, 0), u"Bulle B");
}

// Each kind of row reaches its routine; the creation routine draws on a copy.
TEST_F(VclListeColonnes, CelluleConfieeALaColonne) {
  std::vector<std::string> LAppels;
  auto Noter = [&](const char* ANom) {
    return
        [&LAppels, ANom](TKiVStringList*, int32_t c, int32_t r, TRect& ARect, TListKiVDrawState) {
          LAppels.push_back(std::string(ANom) + std::to_string(c) + std::to_string(r));
          // Marks the caller's rectangle, which tells a routine that received the original from
          // one that received a copy.
          ARect.Left = 99;
        };
  };
  m.AjouterColonneProc(u"A", 30, {}, {}, Noter("cellule"), Noter("creation"), Noter("titre"));
  auto LObjet = std::make_unique<TInfoColonneCallbacks>(u"B", u"", 30);
  LObjet->ProcedureDrawCellObj = Noter("objet");
  m.AjouterColonne(std::move(LObjet));
  // With two fixed rows and AvecCreation, row 0 holds the titles, row 1 is the creation row and
  // row 3 is data.
  m.SetFixedRows(2);
  m.SetKiVOptions({AvecCreation});
  TRect r{};
  m.DessinerCelluleColonne(0, 1, r, {});
  EXPECT_EQ(r.Left, 0);
  m.DessinerCelluleColonne(0, 0, r, {});
  EXPECT_EQ(r.Left, 99);
  m.DessinerCelluleColonne(0, 3, r, {});
  m.DessinerCelluleColonne(1, 3, r, {});
  // Grid column 2 has no description, so no routine is called and the log stays at four entries.
  m.DessinerCelluleColonne(2, 3, r, {});
  EXPECT_EQ(LAppels, (std::vector<std::string>{"creation01", "titre00", "cellule03", "objet13"}));
  EXPECT_FALSE(m.Colonne(1)->EditableAvecProcedureEdition());
}

}  // namespace
}  // namespace tessaron
