// The calendars table: one calendar per model but the custom one, unique
// positions, the lookups by position and by model, and the texts of the
// models.
#include <gtest/gtest.h>

#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {

namespace table_sco_calendrier_test {

using namespace base_sco_essai;
using enum TypeModeleCalendrier;

// Each test starts with no calendar at all, and creates those it needs with an explicit model and
// rank.
class CalendrierTest : public ::testing::Test {
 protected:
  TBaseScoEssaiPossedee Base;
  TXiCalendrier* Table = Base->Calendriers;
};

TEST_F(CalendrierTest, UnSeulCalendrierParModeleSaufPersonnalise) {
  const uint32_t t = CalendrierEssai(Table, u"Trimestres", Trimestriel, 1);
  const uint32_t p1 = CalendrierEssai(Table, u"Perso 1", Personnalise, 2);
  EXPECT_EQ(Table->GetCalendrierDuModele(Personnalise), p1);
  const uint32_t p2 = CalendrierEssai(Table, u"Perso 2", Personnalise, 3);
  // With two custom calendars the model no longer points to one row, so the answer is 0. It
  // becomes p2 once p1 is deleted below.
  EXPECT_EQ(Table->GetCalendrierDuModele(Personnalise), 0u);
  EXPECT_EQ(Table->GetCalendrierDuModele(Trimestriel), t);
  EXPECT_EQ(Table->GetCalendrierDuModele(Hebdomadaire), 0u);
  // Rank 4 is free, so the model causes this refusal. In the next one the semester model is free
  // and rank 2, held by "Perso 1", is the cause.
  EXPECT_THROW(CalendrierEssai(Table, u"Autres trimestres", Trimestriel, 4),
               EExceptionCreationImpossible);
  EXPECT_THROW(CalendrierEssai(Table, u"Semestres", Semestriel, 2), EExceptionCreationImpossible);
  EXPECT_EQ(Table->NbArticles(), 3);
  Table->Supprimer(p1);
  EXPECT_EQ(Table->GetCalendrierDuModele(Personnalise), p2);
}

TEST_F(CalendrierTest, LesPositionsSuiventLeRang) {
  EXPECT_FALSE(Table->ExisteCalendrier());
  EXPECT_EQ(Table->GetPremierCalendrier(), 0u);
  EXPECT_EQ(Table->GetAutreCalendrier(0), 0u);
  // The calendars are created as C, A, B with ranks 30, 10 and 20, so an answer in order of
  // creation would be wrong in the checks below.
  const uint32_t c = CalendrierEssai(Table, u"C", Personnalise, 30);
  EXPECT_EQ(Table->GetAutreCalendrier(c), 0u);
  const uint32_t a = CalendrierEssai(Table, u"A", Trimestriel, 10);
  const uint32_t b = CalendrierEssai(Table, u"B", Semestriel, 20);
  EXPECT_TRUE(Table->ExisteCalendrier());
  EXPECT_EQ(Table->GetPremierCalendrier(), a);
  struct TCas {
    uint32_t Position, Numero;
  };
  // Positions count from 1 and follow the rank, whatever its gaps: 10, 20 and 30 give positions 1,
  // 2 and 3. Position 0, one past the end and the largest value all give 0.
  for (const TCas& x :
       {TCas{0, 0}, TCas{1, a}, TCas{2, b}, TCas{3, c}, TCas{4, 0}, TCas{0xFFFFFFFF, 0}})
    EXPECT_EQ(Table->GetNumeroALaPosition(x.Position), x.Numero) << x.Position;
  // The answer is the first calendar by rank other than the given one: b and not c for a, then a
  // for b.
  EXPECT_EQ(Table->GetAutreCalendrier(a), b);
  EXPECT_EQ(Table->GetAutreCalendrier(b), a);
  EXPECT_EQ(Table->GetRang(b), 20u);
  EXPECT_EQ(Table->GetRang(99), 0u);
}

TEST(ModeleCalendrier, Textes) {
  // The last value, 5, lies outside the five named models and must yield an empty text instead of
  // failing.
  const std::pair<TypeModeleCalendrier, const char16_t*> LCas[] = {
      {Trimestriel, u"Trimestriel"},     {Semestriel, u"Semestriel"},
      {Hebdomadaire, u"Hebdomadaire"},   {Personnalise, u"Personnalisé"},
      {PourTestAuto, u"(pathologique)"}, {static_cast<TypeModeleCalendrier>(5), u""},
  };
  for (const auto& [m, t] : LCas) EXPECT_EQ(StrModeleCalendrier(m), t) << static_cast<int>(m);
}

}  // namespace table_sco_calendrier_test

}  // namespace tessaron
