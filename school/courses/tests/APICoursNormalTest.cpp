// The course facade: the events around a call (none inside a transaction,
// the after events also when the call raises, exactly what was
// deactivated reactivated), the deletion wrapper's locks, the splits that
// need nothing, the placement's refusal, the single-duplicate rule, the
// cancellation study that leaves nothing and the alternation upkeep that
// rolls a failing course back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/courses/tests/APICoursNormalEssai.h"
#include "school/queries/structure/RequetesAlternance.h"

namespace tessaron {
namespace essai_api_cours_normal {
namespace {

class ApiCours : public ::testing::Test, public TBaseApiCoursEssai {
 public:
  static std::string N(uint32_t n) { return std::to_string(n); }
  bool Bloquee() { return Base->Publisher()->GetBlocageApi(); }
};

TEST_F(ApiCours, ModificationDansUneTransactionNAnnonceRien) {
  const uint32_t c = Simple();
  // Opened before the call, so that the facade finds a transaction already under way.
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  const TypeRefusMultiple r = Api->ModifierLibelle(std::vector<uint32_t>{c}, SemainesDe(1, 40), 0);
  t->Rollback();
  EXPECT_TRUE(r.empty());
  // Read after the rollback: neither the call nor the rollback announced anything, and nor did the
  // creation of the course.
  EXPECT_TRUE(Evenements.empty());
  EXPECT_FALSE(Bloquee());
}

TEST_F(ApiCours, ModificationAnnonceAvantEtApresSousBlocage) {
  const uint32_t c = Simple();
  Api->ModifierLibelle(std::vector<uint32_t>{c}, SemainesDe(1, 40), 0);
  // All the events are compared here, not just the facade's: the before event falls between MONO
  // ON and MONO OFF, the after event follows them.
  EXPECT_EQ(Evenements,
            (std::vector<std::string>{"MONO ON", "API APICoursNormal AvantModification " + N(c),
                                      "MONO OFF", "API APICoursNormal ApresModification " + N(c)}));
  EXPECT_FALSE(Bloquee());
}

TEST_F(ApiCours, SuppressionDontLaSecondeEstRefusee) {
  const uint32_t a = Simple(), b = Simple();
  Direct->Refuses = {b};
  const TypeRefusMultiple r = Api->Supprimer(TypeDateEffet{}, std::vector<uint32_t>{a, b}, {});
  ASSERT_EQ(r.size(), 1u);
  // Index 1 is the position of b in {a, b}.
  EXPECT_EQ(r[0].IndicesRefuses, std::vector<int32_t>{1});
  // Both courses are announced as about to go. Afterwards a is announced as deleted, but b still
  // exists and is announced as modified.
  EXPECT_EQ(EvenementsCours(),
            (std::vector<std::string>{"AvantSuppression " + N(a), "AvantSuppression " + N(b),
                                      "ApresSuppression " + N(a), "ApresModification " + N(b)}));
  // The locks of the deletion are released.
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutApi->Verrou, 0);
  EXPECT_FALSE(Bloquee());
}

TEST_F(ApiCours, ApresUneSuppressionLEvenementDuNumeroEstReactive) {
  const uint32_t a = Simple();
  Api->SupprimerCours(TypeDateEffet{}, a, {});
  // Drops the events of the deletion itself, so that only the one sent by hand below is counted.
  Evenements.clear();
  // A later course of the same number is announced again.
  Base->Publisher()->NotifierApi(TAPICoursNormal::KObjetApi, cNotifApresSuppression, nullptr, a);
  // Were the event for this number still deactivated, the list would be empty.
  EXPECT_EQ(EvenementsCours(), std::vector<std::string>{"ApresSuppression " + N(a)});
}

TEST_F(ApiCours, UnAppelQuiLeveReactiveDebloqueEtAnnonce) {
  const uint32_t a = Simple();
  // With both settings, the service first refuses a and then raises, so the course survives a call
  // that returned no result.
  Direct->Lever = true;
  Direct->Refuses = {a};
  EXPECT_THROW(Api->Supprimer(TypeDateEffet{}, std::vector<uint32_t>{a}, {}),
               EOperationNonApplicable);
  EXPECT_FALSE(Bloquee());
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutApi->Verrou, 0);
  // The course still exists, so the closing event is a modification and not a deletion.
  EXPECT_EQ(EvenementsCours(),
            (std::vector<std::string>{"AvantSuppression " + N(a), "ApresModification " + N(a)}));
  Evenements.clear();
  Base->Publisher()->NotifierApi(TAPICoursNormal::KObjetApi, cNotifApresSuppression, nullptr, a);
  EXPECT_EQ(EvenementsCours().size(), 1u);
}

TEST_F(ApiCours, FractionnementsInutiles) {
  const uint32_t c = Simple(1, 20);
  const std::vector<uint32_t> l{c};
  struct Cas {
    TypeDomaine Semaines;
    bool Necessaire;
  };
  // The course runs over weeks 1-20. Weeks 1-30 cover it and ask for no split; weeks 1-10 leave
  // 11-20 outside and do.
  for (const Cas& k :
       {Cas{SemainesDe(1, 52), false}, Cas{SemainesDe(1, 30), false}, Cas{SemainesDe(1, 10), true}})
    EXPECT_EQ(Api->FractionnementNecessaire(l, k.Semaines), k.Necessaire)
        << VersUtf8(k.Semaines.ToString());
  // Weeks 1-52 need no split, even for a course beyond them.
  TypeCours x = Lire(c);
  x.DomainePotentiel = SemainesDe(1, 52);
  Base->XiCours()->Modifier(c, x);
  EXPECT_FALSE(Api->FractionnementNecessaire(l, SemainesDe(1, 52)));

  // Starts at 99 so that the 0 expected below proves the facade wrote it.
  uint32_t LCree = 99;
  const TypeRefus r = Api->Fractionner(c, SemainesDe(1, 52), cModeManuel, LCree);
  EXPECT_TRUE(r.EstVide());
  EXPECT_EQ(LCree, 0u);
  EXPECT_TRUE(Evenements.empty());
  // Still the single course made above: no part was split off.
  EXPECT_EQ(Base->XiCours()->NbArticles(), 1);
}

TEST_F(ApiCours, PlacerTransformeLeRefusDuPlacementEnRefusPartiel) {
  const uint32_t c = Simple();
  Placement->Refuser = true;
  const TypeResultatPlacement r =
      Api->Placer(TypeDateEffet{}, c, 3, TypeGenrePeriode::SemaineAB, 2, SemainesDe(1, 40), {});
  // The exception of the placement service does not reach the caller; it comes back as a refusal
  // in the result.
  EXPECT_EQ(r.Refus, TypeRefus{CODE_REFUS_PARTIEL});
  EXPECT_EQ(EvenementsCours(),
            (std::vector<std::string>{"AvantModification " + N(c), "ApresModification " + N(c)}));
  EXPECT_FALSE(Bloquee());
}

TEST_F(ApiCours, DupliquerUniqueRecevantDeuxNumerosLeve) {
  const uint32_t c = Simple();
  // Two numbers for one requested copy. No such courses are created: the facade has only the
  // length of the answer to judge by.
  Direct->Duplicatas = {7, 8};
  try {
    Api->DupliquerUnique(c, SemainesDe(1, 10), false, 0);
    FAIL() << "ETropCoursCrees attendue";
  } catch (const ETropCoursCrees& e) {
    // The exception hands over both numbers, so a caller can tell which courses were reported.
    EXPECT_EQ(e.ListeCours(), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(VersUtf8(e.Message()),
              "TAPICoursNormal.DupliquerUnique a anormalement créé plus d'un cours");
  }
  try {
    Api->DupliquerCoursEnSimple(c, SemainesDe(1, 10));
    FAIL() << "ETropCoursCrees attendue";
  } catch (const ETropCoursCrees& e) {
    // The same check through the other entry point, whose message carries its own name.
    EXPECT_EQ(VersUtf8(e.Message()),
              "TAPICoursNormal.DupliquerCoursEnSimple a anormalement créé plus d'un cours");
  }
  EXPECT_FALSE(Bloquee());
}

TEST_F(ApiCours, DupliquerUniqueAnnonceLaCreation) {
  const uint32_t c = Simple();
  const uint32_t d = Api->DupliquerUnique(c, SemainesDe(1, 10), false, 0);
  ASSERT_NE(d, 0u);
  // The copy takes the weeks asked for, not the 1-40 of its source.
  EXPECT_EQ(Lire(d).DomainePotentiel, SemainesDe(1, 10));
  // A creation has an after event only, and the source course is not announced as modified.
  EXPECT_EQ(EvenementsCours(), std::vector<std::string>{"ApresCreation " + N(d)});
}

TEST_F(ApiCours, EtudeDAnnulationNeLaisseRien) {
  const uint32_t c = Simple();
  const TypeCours LAvant = Lire(c);
  TypeDomaine d;
  TypeCausesAnnulationCours LCauses;
  // This cause is refused as an invalid argument.
  LCauses.Inclure(cacPourFairePlace);
  EXPECT_THROW(
      Api->DomaineAnnulationSurPlace(
          c, PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineAB, SemainesDe(1, 4)), d, LCauses),
      EArgumentInvalide);
  // Inclure adds to the set, so without this reset the refused cause would still be there.
  LCauses = TypeCausesAnnulationCours();
  LCauses.Inclure(cacAbsence);
  Api->DomaineAnnulationSurPlace(
      c, PlaceEtDuree(3, 2, TypeGenrePeriode::SemaineAB, SemainesDe(1, 4)), d, LCauses);
  // Placed meanwhile, then all rolled back: the course, the compaction
  // counter and the substitutes' lock as they were.
  EXPECT_TRUE(std::find(Journal.Appels.begin(), Journal.Appels.end(),
                        "Placement.Placer " + N(c) + " 3 2 " +
                            VersUtf8(SemainesDe(1, 4).ToString())) != Journal.Appels.end());
  EXPECT_EQ(Lire(c).Place, LAvant.Place);
  EXPECT_EQ(Compteur(), 0);
  EXPECT_EQ(SubstitutApi->Verrou, 0);
}

TEST_F(ApiCours, MajAlternancesAnnuleLeCoursEnEchecSeulement) {
  const uint32_t a = Simple(1, 20), b = Simple(1, 20);
  // Both hold another alternation than the one computed for them.
  const uint32_t LCalculee = Base->RequetesAlternance()->AlternanceDuCours(Lire(a));
  TypeAlternance h;
  Base->XiAlternance()->ValeursParDefaut(h);
  h.Code = u"AUTRE";
  const uint32_t LAutre = Base->XiAlternance()->CreerArticle(h);
  for (uint32_t n : {a, b}) {
    TypeCours x = Lire(n);
    x.NumeroAlternance = LAutre;
    Base->XiCours()->Modifier(n, x);
  }
  // For a, the new alternation is written before the failure is raised.
  Direct->Echecs = {a};
  Api->MajAlternancesAutomatiquesCalendrier(SemainesDe(1, 10), 0, false);
  // The old alternation is back although the new one had been written, while b keeps its update:
  // the failure undoes one course, not the whole run.
  EXPECT_EQ(Lire(a).NumeroAlternance, LAutre);
  EXPECT_EQ(Lire(b).NumeroAlternance, LCalculee);
}

}  // namespace
}  // namespace essai_api_cours_normal
}  // namespace tessaron
