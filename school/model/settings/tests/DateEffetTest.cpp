// Dates of effect: the forms a value is made in, annual and ignored values,
// equality against same dates.
#include <gtest/gtest.h>

#include "school/model/settings/DateEffet.h"

namespace tessaron {

// Checks date-of-effect values by the way they are made: the flags each form carries, what
// separates equal values from values with the same dates, and when a value covers a whole year.
// The tests share no state, and two of them run a table of named cases through one loop.
TEST(DateEffet, FormesEtDrapeaux) {
  struct TCas {
    const char* Nom;
    TypeDateEffet Valeur;
    bool Annuel, Ignore, AdapterAmbiguites, PermetAction;
  };
  const TCas LCas[] = {
      {"after, not forgotten", TypeDateEffet::MakeApres(45000, false), false, false, true, true},
      {"after, forgotten", TypeDateEffet::MakeApres(45000, true), false, false, true, true},
      {"before", TypeDateEffet::MakeAvant(45000), false, false, false, false},
      {"between", TypeDateEffet::MakeEntre(45000, 45100), false, false, false, false},
      {"annual", TypeDateEffet::MakeAnnuel(), true, false, false, false},
      {"annual with action", TypeDateEffet::MakeAnnuelAction(), true, false, false, true},
      {"ignored", TypeDateEffet::MakeIgnore(), true, true, false, false},
      // A start of 0 with AvecOubli is an ignored annual value.
      {"after day 0, forgotten", TypeDateEffet::MakeApres(0.0, true), true, true, true, true},
  };
  for (const auto& c : LCas) {
    // The trace adds the case's name to a failure, which the shared expectations below would not
    // tell.
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(c.Valeur.EstAnnuel(), c.Annuel);
    EXPECT_EQ(c.Valeur.EstIgnore(), c.Ignore);
    EXPECT_EQ(c.Valeur.AdapterAmbiguites, c.AdapterAmbiguites);
    EXPECT_EQ(c.Valeur.PermetAction, c.PermetAction);
  }
  EXPECT_EQ(TypeDateEffet::MakeAvant(45000).FinDateEffet.Valeur, 45000);
  // A "before" value keeps its date as the end and has 0 as its start.
  EXPECT_EQ(TypeDateEffet::MakeAvant(45000).DebutDateEffet.Valeur, 0);
}

TEST(DateEffet, MemesDatesSansEtreEgales) {
  const auto a = TypeDateEffet::MakeApres(45000, false);
  auto b = a;
  b.AvecOubli = true;
  // Only AvecOubli differs here: MemesDates ignores it, while equality takes it into account.
  EXPECT_TRUE(TypeDateEffet::MemesDates(a, b));
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a == TypeDateEffet::MakeApres(45000, false));
  // Half a day is enough to make the dates differ, so the comparison is not by whole days.
  EXPECT_FALSE(TypeDateEffet::MemesDates(a, TypeDateEffet::MakeApres(45000.5, false)));
  EXPECT_FALSE(TypeDateEffet::MakeAnnuel() == TypeDateEffet::MakeAnnuelAction());
}

TEST(DateEffet, SurAnneeEntiere) {
  const TDateTime LPremiere = 46265, LDerniere = 46600;
  struct TCas {
    const char* Nom;
    TypeDateEffet Valeur;
    bool Entiere;
  };
  // The bounds are inclusive: a start of 46265 or earlier covers the year and 46266 does not, and
  // an end of 46600 covers it where 46599 does not.
  const TCas LCas[] = {
      {"annual", TypeDateEffet::MakeAnnuel(), true},
      {"from the first day", TypeDateEffet::MakeApres(LPremiere, false), true},
      {"from before the year", TypeDateEffet::MakeApres(LPremiere - 10, false), true},
      {"from inside the year", TypeDateEffet::MakeApres(LPremiere + 1, false), false},
      {"until the last day", TypeDateEffet::MakeAvant(LDerniere), true},
      {"until inside the year", TypeDateEffet::MakeAvant(LDerniere - 1), false},
      {"around the year", TypeDateEffet::MakeEntre(LPremiere - 1, LDerniere + 1), true},
      {"inside the year", TypeDateEffet::MakeEntre(LPremiere + 5, LDerniere - 5), false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(EstDateEffetSurAnneeEntiere(c.Valeur, LPremiere, LDerniere), c.Entiere);
  }
}

}  // namespace tessaron
