// The restricted pedagogical team of a class on a base with every served
// service: its exceptions rebuilt from the elected teachers, and purged of
// teachers who left the team, the default class left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/interfaces/people/ServiceSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/life/tests/EmploiDuTempsAbsencesEssai.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"

namespace tessaron {
namespace {

using TException = std::pair<uint32_t, bool>;  // teacher, added

class EquipeRestreinte : public ::testing::Test {
 protected:
  EquipeRestreinte() {
    TypeDomaine s;
    s.AjouterIntervalle(1, 10);
    E.Cours(E.P(0, 1), 1, s,
            {{TypeGenreRessource::Classe, C}, {TypeGenreRessource::Professeur, A}});
    E.Cours(E.P(1, 1), 1, s,
            {{TypeGenreRessource::Classe, C}, {TypeGenreRessource::Professeur, B}});
  }
  IPtr<IServiceHorsEquipePedagogiqueRestreinte> S() {
    return ServiceRequis<IServiceHorsEquipePedagogiqueRestreinte>(&*E.Base);
  }
  std::vector<TException> Exceptions(uint32_t AClasse) {
    TXiHorsEquipePedagogiqueRestreinte* t = E.Base->XiHorsEquipePedagogiqueRestreinte();
    std::vector<TException> r;
    for (uint32_t n : t->ListerHorsEquipeDeClasse(AClasse))
      r.emplace_back(t->Article(n).NumeroProfesseur, t->Article(n).EstRemplacant);
    std::sort(r.begin(), r.end());
    return r;
  }

  essai::TEmploiDuTempsAbsencesEssai E;
  uint32_t C = E.Classe();
  uint32_t A = E.Professeur(), B = E.Professeur(), X = E.Professeur();
};

TEST_F(EquipeRestreinte, AffecterPourClasse) {
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Elus;
    std::vector<TException> Apres;
  };
  const std::vector<TCas> LCas = {
      {"an empty list leaves out the whole team", {}, {{A, false}, {B, false}}},
      {"the team itself needs no exception", {A, B}, {}},
      {"an outsider is added, a teacher left out", {A, X}, {{B, false}, {X, true}}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    S()->AffecterPourClasse(C, c.Elus);
    EXPECT_EQ(Exceptions(C), c.Apres);
  }
  // An unknown teacher is refused and the exceptions stay.
  EXPECT_ANY_THROW(S()->AffecterPourClasse(C, std::vector<uint32_t>{A, 9999}));
  EXPECT_EQ(Exceptions(C), (std::vector<TException>{{B, false}, {X, true}}));
}

// Purger keeps the exceptions of team teachers and drops the others, the
// added outsider's too; the default class is not looked at.
TEST_F(EquipeRestreinte, Purger) {
  S()->AffecterPourClasse(C, std::vector<uint32_t>{A, X});
  const uint32_t LVide = E.Classe();
  E.Base->XiClasse()->SetNumeroClasseVide(LVide);
  uint32_t n = 0;
  S()->Creer(X, LVide, true, n);
  S()->Purger();
  EXPECT_EQ(Exceptions(C), (std::vector<TException>{{B, false}}));
  EXPECT_EQ(Exceptions(LVide), (std::vector<TException>{{X, true}}));
}

}  // namespace
}  // namespace tessaron
