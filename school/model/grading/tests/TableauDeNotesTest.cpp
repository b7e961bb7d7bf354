// The grade-table record: copies, removal of a mark, checked positions.
#include <gtest/gtest.h>

#include "foundation/noyau/Exceptions.h"
#include "school/model/grading/TableauDeNotes.h"

namespace tessaron {
namespace {

// Three held marks 10, 12, 14 with distinct attributes, five places.
TypeTableauDeNotes TroisNotes() {
  TypeTableauDeNotes t;
  t.SetNombreMaxNotes(5);
  for (int32_t i = 1; i <= 3; ++i) {
    // Positions start at 1: marks 10, 12 and 14 go to positions 1, 2 and 3, and places 4 and 5
    // stay free.
    t.SetNote(i, uint16_t(8 + 2 * i));
    t.SetCoefficient(i, uint16_t(i));
    t.SetBareme(i, uint16_t(10 * i));
    t.SetFacultatifBonus(i, i == 2);
    t.SetFacultatifNote(i, i == 3);
    t.SetSiSuperieureA10(i, i == 2);
    t.SetRamenerSur20(i, i != 1);
  }
  // The counters are filled by hand to match the marks: the first is ordinary, the second a bonus,
  // the third optional. The scales are 10, 20 and 30, so two differ from 20.
  t.NombreNotes = 1;
  t.NombreNotesFacultativesBonus = 1;
  t.NombreNotesFacultativesNotes = 1;
  t.NombreNotesSurBaremeAutreQue20 = 2;
  t.NombreTotalNotes = 3;
  return t;
}

TEST(TableauDeNotes, AssignFaitDesTableauxIndependants) {
  TypeTableauDeNotes LSource = TroisNotes();
  TypeTableauDeNotes t;
  t.Assign(LSource);
  // Changing the source after the copy shows whether the arrays are shared: the copy must still
  // read 10.
  LSource.SetNote(1, 99);
  EXPECT_EQ(t.GetNote(1), 10);
  EXPECT_EQ(t.NombreMaxNotes, 5);
  EXPECT_EQ(t.FTableRamenerSur20, (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 2);

  // From an empty record: empty arrays, counters copied.
  TypeTableauDeNotes LVide;
  LVide.NombreNotes = 4;
  LVide.NombreTotalNotes = 6;
  // The target was full: the copy has to empty its arrays, not just overwrite the counters.
  t.Assign(LVide);
  EXPECT_TRUE(t.EstVide());
  EXPECT_TRUE(t.FTableBaremes.empty());
  EXPECT_TRUE(t.FTableSiSuperieuresA10.empty());
  EXPECT_EQ(t.NombreNotes, 4);
  EXPECT_EQ(t.NombreTotalNotes, 6);
  EXPECT_EQ(t.NombreMaxNotes, 0);
}

TEST(TableauDeNotes, SupprimerIEmeNote) {
  TypeTableauDeNotes t = TroisNotes();
  // The index starts at 0 here, while the accessors count from 1: index 0 removes the mark at
  // position 1. The attributes have to shift with the marks, so the bonus flag moves from position
  // 2 to 1.
  t.SupprimerIEmeNote(0);
  EXPECT_EQ(t.GetNote(1), 12);
  EXPECT_EQ(t.GetNote(2), 14);
  EXPECT_EQ(t.GetCoefficient(1), 2);
  EXPECT_EQ(t.GetBareme(2), 30);
  EXPECT_TRUE(t.GetFacultatifBonus(1));
  EXPECT_TRUE(t.GetFacultatifNote(2));
  EXPECT_TRUE(t.GetSiSuperieureA10(1));
  EXPECT_TRUE(t.GetRamenerSur20(1));
  EXPECT_EQ(t.NombreTotalNotes, 3);  // the caller's
  EXPECT_EQ(t.GetNote(4), 0);        // beyond the held marks: untouched

  TypeTableauDeNotes u = TroisNotes();
  u.SupprimerIEmeNote(2);  // the last held one: nothing moves
  EXPECT_EQ(u.GetNote(2), 12);
  // The limit is the number of held marks, 3, not the five places.
  EXPECT_THROW(u.SupprimerIEmeNote(3), ERangeError);
  u.NombreTotalNotes = 9;  // more held marks than places
  // The check comes before any move: the first mark is still there after the exception.
  EXPECT_THROW(u.SupprimerIEmeNote(0), ERangeError);
  EXPECT_EQ(u.GetNote(1), 10);
}

TEST(TableauDeNotes, PositionsHorsDesTableaux) {
  TypeTableauDeNotes t = TroisNotes();
  // Positions run from 1 to 5, so 0 and 6 are the nearest wrong ones on each side.
  for (int32_t p : {0, -1, 6, 70000}) {
    SCOPED_TRACE(p);
    EXPECT_THROW(t.GetNote(p), ERangeError);
    EXPECT_THROW(t.SetBareme(p, 1), ERangeError);
    EXPECT_THROW(t.GetRamenerSur20(p), ERangeError);
    EXPECT_THROW(t.SetFacultatifNote(p, true), ERangeError);
  }
  t.ViderTableNotes();
  // EstVide follows the marks alone: the coefficients are still there.
  EXPECT_TRUE(t.EstVide());
  EXPECT_THROW(t.GetNote(1), ERangeError);
  EXPECT_EQ(t.GetCoefficient(1), 1);  // the other arrays stay
  t.ViderTables();
  EXPECT_EQ(t.NombreMaxNotes, 0);
  EXPECT_EQ(t.NombreTotalNotes, 0);
  EXPECT_THROW(t.GetCoefficient(1), ERangeError);
}

TEST(TableauDeNotes, BonusEffectif) {
  TypeTableauDeNotes t = TroisNotes();
  // A bonus takes effect while some other mark counts, ordinary or optional. Once both counters
  // are 0 it no longer does.
  EXPECT_TRUE(t.EstNoteFacultativeBonusEffective(2));
  EXPECT_FALSE(t.EstNoteFacultativeBonusEffective(1));
  t.NombreNotes = 0;
  EXPECT_TRUE(t.EstNoteFacultativeBonusEffective(2));  // an optional counting mark remains
  t.NombreNotesFacultativesNotes = 0;
  EXPECT_FALSE(t.EstNoteFacultativeBonusEffective(2));
}

}  // namespace
}  // namespace tessaron
