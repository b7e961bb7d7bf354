// The timetable-building parameter services: the relaxation coupling both
// ways, the optimisation priorities, the spreading of courses from the
// country's defaults, the multiple-calculation bounds and their refusals,
// the part names, and the plain setters of statistics and forecast.
#include <gtest/gtest.h>

#include <functional>

#include "database/PorteeTransaction.h"
#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/settings/ServiceSco_ParametresCalculateur.h"
#include "school/interfaces/settings/ServiceSco_ParametresPrevisionnel.h"
#include "school/interfaces/settings/ServiceSco_ParametresRessources.h"
#include "school/interfaces/settings/ServiceSco_ParametresStatistiques.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/settings/ParametresSelonPays.h"
#include "school/model/settings/ParametresStatistiques.h"
#include "school/settings/ServicesParametres.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace test_parametres_calcul {

using essai_structure::TEcoleEssai;

// Each test gets a fresh fixture, so settings written by one test never reach the next. Changes go
// through the services from S() or E.Service, and results are read back from the model objects of
// the same base. A write that stopped inside a service would therefore fail the expectations.
class ParametresCalcul : public ::testing::Test {
 protected:
  // E is a member, so it is fully built before this body runs and its proxies and base can be
  // handed over here. The services have to be created before the first S() or E.Service call of a
  // test.
  ParametresCalcul() { CreerServicesParametres(&E.Proxies, nullptr, &*E.Base); }
  TParametresCalculateur& P() { return *E.Base->ParametresCalculateur(); }
  IPtr<IServiceParametresCalculateur> S() { return E.Service<IServiceParametresCalculateur>(); }

  TEcoleEssai E;
};

// A relaxation switched on needs a violation, no violation switches it off.
TEST_F(ParametresCalcul, LeCouplageDesAssouplissements) {
  // One row holds a starting state, the single service call to make, and the state expected
  // afterwards for the same genre.
  struct Cas {
    const char* Nom;
    bool Actif;
    int32_t Violations;
    std::function<void(IServiceParametresCalculateur&)> Agir;
    bool ActifApres;
    int32_t ViolationsApres;
  };
  const auto g = aspSuccessionMatiere;
  const Cas cas[] = {
      {"allumé sans violation", false, 0,
       [&](auto& s) { s.ModifierAssouplissement_SetActif(g, true); }, true, 1},
      {"allumé avec trois", false, 3, [&](auto& s) { s.ModifierAssouplissement_SetActif(g, true); },
       true, 3},
      {"éteint garde le nombre", true, 3,
       [&](auto& s) { s.ModifierAssouplissement_SetActif(g, false); }, false, 3},
      {"zéro violation l'éteint", true, 2,
       [&](auto& s) { s.ModifierAssouplissement_SetNbViolations(g, 0); }, false, 0},
      {"deux sur un éteint", false, 0,
       [&](auto& s) { s.ModifierAssouplissement_SetNbViolations(g, 2); }, false, 2},
      {"négatif garde l'activation", true, 2,
       [&](auto& s) { s.ModifierAssouplissement_SetNbViolations(g, -1); }, true, -1},
  };
  // The rows share one base, so both fields are rewritten before each call; otherwise a row would
  // start from what the previous one left. The first row goes from off with 0 to on with 1, while
  // the second starts at 3 and keeps 3. Only an exact zero switches off: -1 is stored as it is and
  // the relaxation stays on.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    P().SetAssouplissementNbViolations(g, c.Violations);
    P().SetAssouplissementActif(g, c.Actif);
    // The pointer returned by S() is a temporary that lives until the end of this statement, long
    // enough for the call made through the reference.
    c.Agir(*S());
    EXPECT_EQ(P().GetAssouplissementActif(g), c.ActifApres);
    EXPECT_EQ(P().GetAssouplissementNbViolations(g), c.ViolationsApres);
    EXPECT_FALSE(P().GetAssouplissementActif(aspMaxHoraireProf));  // another genre untouched
  }
}

// The coupled writes belong to the caller's transaction: its rollback
// undoes both.
TEST_F(ParametresCalcul, LeCouplageSuitLaTransactionDeLAppelant) {
  // Declared before t, so it is destroyed after t and outlives the transaction scope.
  essai_parametres::TTransactionsEcoleEssai LTransactions(E);
  TPorteeTransaction t(&*E.Base);
  S()->ModifierAssouplissement_SetActif(aspMaxHoraireClasse, true);
  // The test never asks for a count. The 1 comes from the coupling inside the service, so its
  // return to 0 after Annuler shows that the derived write was rolled back along with the
  // requested one.
  EXPECT_EQ(P().GetAssouplissementNbViolations(aspMaxHoraireClasse), 1);
  t.Annuler();
  EXPECT_FALSE(P().GetAssouplissementActif(aspMaxHoraireClasse));
  EXPECT_EQ(P().GetAssouplissementNbViolations(aspMaxHoraireClasse), 0);
}

TEST_F(ParametresCalcul, LesPrioritesDesTroisRangs) {
  // Both targets are written before either is read, so a second call that overwrote the teachers'
  // priorities would be caught. The first listed value lands in rank 1, not rank 0. Repeating
  // tcoTrous is accepted, and both copies are kept.
  S()->ModifierPrioritesOptimisation(ttoProfs, {tcoIsoles, tcoDJLibres, tcoTrous});
  S()->ModifierPrioritesOptimisation(ttoClasses, {tcoTrous, tcoTrous, tcoAucun});
  EXPECT_EQ(P().GetChoixOptim(ttoClasses, 1), tcoTrous);
  EXPECT_EQ(P().GetChoixOptim(ttoClasses, 2), tcoTrous);
  EXPECT_EQ(P().GetChoixOptim(ttoClasses, 3), tcoAucun);
  EXPECT_EQ(P().GetChoixOptim(ttoProfs, 1), tcoIsoles);
  EXPECT_EQ(P().GetChoixOptim(ttoProfs, 2), tcoDJLibres);
  EXPECT_EQ(P().GetChoixOptim(ttoProfs, 3), tcoTrous);
}

// Grouping and free day take the secondary defaults when the teachers' flag
// is their check state, the calculation defaults otherwise; the nine other
// options keep their values whatever the classes' flag.
TEST_F(ParametresCalcul, LEtalementAutomatiqueDesCours) {
  // Expected values come from the same country defaults rather than from literals, so the test
  // holds when those defaults change. s refers into d, which must stay alive as long as s is used.
  TypeParametresSelonPays d;
  ValeursParDefautSelonPays(d);
  const auto& s = d.OptionsSecondairesEtalementCours;
  const auto Rg = TypeGenreOption::Regroupement, Jl = TypeGenreOption::JourneeLibre;
  // Using the check state and its opposite reaches both branches whatever the country's default
  // is.
  for (bool LPourProfs : {s.EtatCoche, !s.EtatCoche})
    for (bool LPourClasses : {false, true}) {
      SCOPED_TRACE(std::to_string(LPourProfs) + std::to_string(LPourClasses));
      // Every option gets its own marker, such as 103 for option 3, so a stray write or a swap
      // between options is visible. The markers are set again on each pass because the previous
      // one replaced two of them.
      for (int32_t o = 0; o < 11; ++o) P().SetOptionsCalcul(TypeGenreOption(o), 100 + o);
      S()->ModifierEtalerCoursSurSemaine_Auto(LPourProfs, LPourClasses);
      // LPourClasses is left out on purpose: the expected result depends on the teachers' flag
      // alone.
      const bool LSecondaires = LPourProfs == s.EtatCoche;
      EXPECT_EQ(P().GetOptionsCalcul(Rg),
                LSecondaires ? s.Regroupement : d.OptionsCalculDef[size_t(Rg)]);
      EXPECT_EQ(P().GetOptionsCalcul(Jl),
                LSecondaires ? s.JourneeLibre : d.OptionsCalculDef[size_t(Jl)]);
      for (int32_t o = 0; o < 11; ++o)
        if (TypeGenreOption(o) != Rg && TypeGenreOption(o) != Jl) {
          EXPECT_EQ(P().GetOptionsCalcul(TypeGenreOption(o)), 100 + o) << o;
        }
    }
}

// Start and end of one criterion change together, its step does not; a
// criterion outside 1 to 9, a group-pattern rank outside 0 to 3 or a genre
// past the relaxations is refused by the set with nothing changed.
TEST_F(ParametresCalcul, LesBornesEtLesRefus) {
  // The step is given a non-zero value first, so a bounds call that reset it would be noticed.
  P().SetBornesMultiCalculPas(4, 2);
  S()->ModifierBornesMultiCalculDebutFin(4, 5, 9);
  EXPECT_EQ(P().GetBornesMultiCalculDebut(4), 5);
  EXPECT_EQ(P().GetBornesMultiCalculFin(4), 9);
  EXPECT_EQ(P().GetBornesMultiCalculPas(4), 2);
  EXPECT_EQ(P().GetBornesMultiCalculDebut(3), 0);

  // Genres run from 0 to KNombreAssouplissements - 1, so this cast gives the first value past the
  // end.
  const auto LHorsBornes = static_cast<TypeGenreAssouplissement>(KNombreAssouplissements);
  TParametresRessources& r = *E.Base->ParametresRessources();
  // Rank 3 is the last valid one. Its value is saved so that a refused write to rank 4 that was
  // clamped to 3 would show up at the end.
  const TEnumOptionsNomGroupe LPatern3 = r.GetPaternNomGroupe(3);
  // The calls are wrapped in lambdas so that each runs, and throws, inside EXPECT_THROW rather
  // than while the array is built.
  const std::function<void()> refus[] = {
      [&] { S()->ModifierBornesMultiCalculDebutFin(10, 1, 1); },
      [&] { S()->ModifierBornesMultiCalculDebutFin(0, 1, 1); },
      [&] { S()->ModifierBornesMultiCalculPas(10, 1); },
      [&] { E.Service<IServiceParametresRessources>()->ModifierPaternNomGroupe(eongNiveau, 4); },
      [&] { S()->ModifierAssouplissement_SetSeuils(LHorsBornes, 1, 1); },
      [&] { S()->ModifierAssouplissement_SetActif(LHorsBornes, true); },
      [&] { S()->ModifierAssouplissement_SetNbViolations(LHorsBornes, 0); },
  };
  int i = 0;
  for (const auto& f : refus) {
    // The index identifies the failing refusal: 3, for example, is the group pattern at rank 4.
    SCOPED_TRACE(i++);
    EXPECT_THROW(f(), ERangeError);
  }
  for (int32_t c = 1; c <= 9; ++c) {
    // Criterion 4 holds 5, 9 and 2 from the accepted calls above, so only the others must still be
    // zero.
    if (c == 4) continue;
    EXPECT_EQ(P().GetBornesMultiCalculDebut(c), 0) << c;
    EXPECT_EQ(P().GetBornesMultiCalculPas(c), 0) << c;
  }
  for (int32_t g = 0; g < KNombreAssouplissements; ++g)
    EXPECT_FALSE(P().GetAssouplissementActif(TypeGenreAssouplissement(g))) << g;
  EXPECT_EQ(r.GetPaternNomGroupe(3), LPatern3);
}

// The plain setters of the four services write their setting, the argument
// order of the named parts and of the group pattern kept.
TEST_F(ParametresCalcul, LesReglagesSimples) {
  S()->ModifierOptionCalcul(TypeGenreOption::TrouProf, 7);
  S()->ModifierJourneesAIgnorer(0x05);
  S()->ModifierMaxContraintesParRessource(12);
  EXPECT_EQ(P().GetOptionsCalcul(TypeGenreOption::TrouProf), 7);
  EXPECT_EQ(P().GetJourneesAIgnorer(), 0x05);
  EXPECT_EQ(P().GetMaxContraintesParRessource(), 12u);

  TParametresStatistiques& st = *E.Base->ParametresStatistiques();
  // Read before the class setting is changed, to show that the teachers' setting does not move
  // with it.
  const bool LProf = st.GetCompterTrousAutourDPProf();
  E.Service<IServiceParametresStatistiques>()->ModifierCompterTrousAutourDPClasse(
      !st.GetCompterTrousAutourDPClasse());
  E.Service<IServiceParametresStatistiques>()->ModifierCompterTrousAutourDPClasse(true);
  EXPECT_TRUE(st.GetCompterTrousAutourDPClasse());
  EXPECT_EQ(st.GetCompterTrousAutourDPProf(), LProf);

  // A negative total is accepted, and -12.5 has an exact binary form, so strict equality works.
  E.Service<IServiceParametresPrevisionnel>()->ModifierTotalDGH(-12.5);
  EXPECT_EQ(E.Base->ParametresPrevisionnel()->GetValeurTotalDGH(), -12.5);

  auto LRessources = E.Service<IServiceParametresRessources>();
  // Held by value, so it keeps the earlier name for comparison after the other part is renamed.
  const UString LGarcons = E.Base->ParametresRessources()->GetNomPartiePredefini(partieGarcon);
  LRessources->ModifierNomPartiePredefini(u"Filles A", partieFille);
  EXPECT_EQ(E.Base->ParametresRessources()->GetNomPartiePredefini(partieFille), u"Filles A");
  EXPECT_EQ(E.Base->ParametresRessources()->GetNomPartiePredefini(partieGarcon), LGarcons);
  // The pattern comes first and the rank second, whereas the getter takes only the rank.
  LRessources->ModifierPaternNomGroupe(eongCodeMatiere, 2);
  EXPECT_EQ(E.Base->ParametresRessources()->GetPaternNomGroupe(2), eongCodeMatiere);
}

}  // namespace test_parametres_calcul
}  // namespace tessaron
