// The week-set shifter of a change of the year's dates, as a table: shifting
// off, the whole set, the whole old year, sets outside the new year, plain
// shifts, the completion at either end, and years whose last week is above
// the set's 52 weeks.
#include <gtest/gtest.h>

#include <string>

#include "school/structure/UtilitaireAnneeScolaire.h"

namespace tessaron {
namespace essai_utilitaire_annee_scolaire {

// Both ends are included, so S(1, 52) is the full set of 52 weeks.
TypeDomaine S(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine d;
  d.AjouterIntervalle(APremiere, ADerniere);
  return d;
}

// A row builds a shifter from its first four values and checks one call twice: the bool returned
// and the set left in the argument. Both matter, since an empty set comes with false when the
// weeks fall outside the new year, but with true when the new year has no week.
TEST(UtilitaireAnneeScolaire, DecalerDomaineSiPossible) {
  struct TCas {
    const char* Nom;
    bool Decaler;
    // Decalage is subtracted from a week number: 5 to 9 with 2 becomes 3 to 7.
    // NouvelleDerniereSemaine is counted in the old numbering, so the new year ends at that value
    // less Decalage: 44 with 2 gives 42, and 4 with 5 leaves no week.
    int32_t AncienNbSemaines, Decalage, NouvelleDerniereSemaine;
    TypeDomaine Domaine;
    // With Completer, a set that reaches an end of the old year is extended to the same end of the
    // new one: 30 to 40 out of 40 weeks becomes 30 to 44. AnneeComplete widens a result covering
    // the new year to 1 to 52.
    bool Completer, AnneeComplete;
    TypeDomaine Attendu;
    bool Resultat;
  } const LCas[] = {
      {"décalage coupé", false, 52, 2, 54, S(5, 9), true, true, S(5, 9), true},
      {"ensemble entier jamais décalé", true, 40, 2, 44, S(1, 52), true, false, S(1, 52), true},
      {"ancienne année entière", true, 40, 2, 44, S(1, 40), false, false, S(1, 42), true},
      {"ancienne année entière, année complète", true, 40, 2, 44, S(1, 40), false, true, S(1, 52),
       true},
      {"avant la nouvelle première semaine", true, 52, 5, 52, S(1, 5), true, true, TypeDomaine(),
       false},
      {"après la nouvelle dernière semaine", true, 45, 0, 40, S(41, 45), true, true, TypeDomaine(),
       false},
      {"décalage simple", true, 52, 2, 52, S(5, 9), false, false, S(3, 7), true},
      {"en partie hors de l'année", true, 52, 3, 52, S(1, 5), false, false, S(1, 2), true},
      {"coupé à la nouvelle dernière semaine", true, 52, 0, 45, S(40, 50), false, false, S(40, 45),
       true},
      {"année avancée de deux semaines, complétée", true, 50, -2, 50, S(1, 10), true, false,
       S(1, 12), true},
      {"année avancée de deux semaines, sans complément", true, 50, -2, 50, S(1, 10), false, false,
       S(3, 12), true},
      {"année prolongée, complétée", true, 40, 0, 44, S(30, 40), true, false, S(30, 44), true},
      {"année prolongée, sans complément", true, 40, 0, 44, S(30, 40), false, false, S(30, 40),
       true},
      {"résultat couvrant la nouvelle année", true, 45, 1, 46, S(2, 45), true, true, S(1, 52),
       true},
      {"résultat couvrant la nouvelle année, sans année complète", true, 45, 1, 46, S(2, 45), true,
       false, S(1, 45), true},
      {"année sans semaine", true, 10, 5, 4, S(3, 7), true, true, TypeDomaine(), true},
      // Years whose last week is above 52: nothing beyond week 52 is set.
      {"ancienne année de 53 semaines entière", true, 53, 1, 53, S(1, 52), false, false, S(1, 52),
       true},
      {"53 semaines, décalée d'une", true, 53, 1, 53, S(50, 52), false, false, S(49, 51), true},
      {"53 semaines, avancée de deux", true, 53, -2, 53, S(40, 52), true, false, S(42, 52), true},
      {"nouvelle année de 56 semaines, complétée", true, 52, 0, 56, S(45, 52), true, false,
       S(45, 52), true},
  };
  for (const TCas& c : LCas) {
    // The rows share the same assertions, so the name tells which one failed.
    SCOPED_TRACE(c.Nom);
    const TUtilitaireAnneeScolaire u(c.Decaler, c.AncienNbSemaines, c.Decalage,
                                     c.NouvelleDerniereSemaine);
    // The shifter changes its argument in place and the table is const, hence the copy.
    TypeDomaine d = c.Domaine;
    EXPECT_EQ(u.DecalerDomaineSiPossible(d, c.Completer, c.AnneeComplete), c.Resultat);
    EXPECT_EQ(VersUtf8(d.ToString()), VersUtf8(c.Attendu.ToString()));
  }
}

}  // namespace essai_utilitaire_annee_scolaire
}  // namespace tessaron
