/*
 * Checks what is prepared before places are compared, and what the course itself forbids. The
 * first constraints fill half-day limits and lunch service data in the evaluation context; the
 * later ones mark places forbidden or change their value for closed periods, public holidays and
 * the course's own records. Tests build a base, add one constraint, call Evaluer and then
 * Appliquer with the constraint's category, and read the context or the grid. Context fields set
 * by hand come after Evaluer and before the constraint is applied or asked whether it applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/engine/ContraintesInitialisationCours.h"
#include "school/engine/tests/JeuContraintesEssai.h"
#include "school/queries/core/RequetesDomaines.h"

namespace tessaron {
namespace contraintes_initialisation_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

// The day strings below are built from this, but the literal places, such as the 40 places of a
// week, take it to be 8.
constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;

// A TDateTime counts in days, so an hour is added as a fraction: 12 gives half a day.
TDateTime Date(int32_t AMois, int32_t AJour, double AHeure = 0) {
  return TDateTime(EncoderDate(2025, AMois, AJour) + AHeure / 24);
}

TEST(MulDiv, ArrondiAuPlusProche) {
  struct Cas {
    int32_t A, B, C, Attendu;
  };
  // Halves go away from zero on both sides: 100 / 8 is 12.5 and gives 13, and the negative gives
  // -13. In the last row the product does not fit in 32 bits, so it must be computed wider;
  // 1073741823.5 then rounds up.
  const Cas cas[] = {
      {1, 100, 6, 17},  {5, 100, 6, 83}, {1, 100, 8, 13},  {-1, 100, 8, -13},
      {7, 100, 3, 233}, {0, 100, 1, 0},  {3, 100, 3, 100}, {2147483647, 100, 200, 1073741824},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Attendu) << c.A << "*" << c.B << "/" << c.C;
}

// --- Half-day and lunch information.

TEST(InitialisationInfosDJ, LimitesAvantSurLesJoursEvalues) {
  // The limits are written for the evaluated weeks only, and for a single place only on its day.
  // All other cells must equal a default TypeLimitesDemiJournees.
  essai::TJeuContraintesEssai e;
  const uint32_t cours = e.Cours(1);
  e.Ajouter<TContrainteInitialisationInfosDJ>(ncContrainteDInitialisation, TypeDiagnostics{});
  struct Cas {
    const char* Nom;
    TypeOptionsEvaluation Options;
    uint32_t PlaceUnique;
  };
  // Place 2 * ppj + 3 lies in day 2. Both cases share one engine, so the second also proves that
  // the limits written by the first on the other days are gone.
  const Cas cas[] = {{"toute la grille", {}, 0},
                     {"place unique au jour 2", {oeAvecPlaceUnique}, 2 * ppj + 3}};
  for (const Cas& c : cas) {
    e.Evaluer(cours, Semaines({2, 3}), c.Options, c.PlaceUnique);
    e.Appliquer(ncContrainteDInitialisation);
    for (uint32_t j = 0; j < e.Grille().JoursParSemaine; ++j)
      for (int32_t w : {1, 2, 3}) {
        // Week 1 is outside the evaluation. An empty option set stands for the whole grid, where
        // each day is written.
        const bool ecrit = w != 1 && (c.Options.EstVide() || j == 2);
        const TypeLimitesDemiJournees attendu =
            ecrit ? TypeLimitesDemiJournees{6, 4} : TypeLimitesDemiJournees{};
        EXPECT_EQ(e.Contexte->InfosDJ.DJAvant(j, w), attendu)
            << c.Nom << " jour " << j << " semaine " << w;
      }
  }
}

// The fill of the services comes from the test.
class TInfosDPEssai : public TContrainteInitialisationInfosDP {
 public:
  using TContrainteInitialisationInfosDP::TContrainteInitialisationInfosDP;
  // Replaces the reading of the fill, so a test can choose how many are already taken in each
  // service, while the rates and the choice of services still come from the real constraint.
  void LireRemplissage(const TypeDomaine&, uint32_t,
                       TypeTableauRemplissageDP& ARemplissage) override {
    ++Lectures;
    // The whole table is cleared first, so cells the test does not set count as empty services
    // whatever the caller passed in.
    for (auto& s : ARemplissage)
      for (auto& w : s) w.fill(0);
    for (size_t s = 0; s < 4; ++s) ARemplissage[s][0][0] = Remplissage[s];  // week 1, day 0
  }
  std::array<int32_t, 4> Remplissage{};
  int32_t Lectures = 0;
};

// In the two service sets, bit s stands for service s. A service is not full up to a rate of 100,
// and the priority ones share the lowest rate among those not full.
TEST(InitialisationInfosDP, ServicesNonPleinsEtPrioritaires) {
  struct Cas {
    const char* Nom;
    bool RepartitionGrille, RepartitionCalculateur;
    std::array<int32_t, 4> Remplissage;
    int32_t N;  // the course's classes, as precalculated
    bool Service3Actif;
    TypeServicesDP NonPleins, Prioritaires;
  };
  // A rate is the fill plus the course's classes, over the capacity. In the third row that is (5 +
  // 2) / 10 = 70, then 50, 50 and 140: services 0 to 2 are not full, and 1 and 2 tie for the
  // lowest rate, hence 0b0110. In the last row the grid's capacity of 10 is not used.
  const Cas cas[] = {
      // Distribution off: no fill read, every active service not full, all priority at rate 0.
      {"sans repartition", false, false, {5, 9, 1, 0}, 4, true, 0b1111, 0b1111},
      {"sans repartition, service inactif", false, false, {5, 9, 1, 0}, 4, false, 0b0111, 0b0111},
      // Capacities 10: rates 70, 50, 50, 140.
      {"effectifs de la grille", true, false, {5, 3, 3, 12}, 2, true, 0b0111, 0b0110},
      // Every rate 110: none under 100, none a priority.
      {"tous pleins", true, false, {9, 9, 9, 9}, 2, true, 0b0000, 0b0000},
      // Common capacity 4 + 1 + 1 = 6: rates 33, 83, 17, 17.
      {"repartition du calculateur", false, true, {1, 4, 0, 0}, 1, true, 0b1111, 0b1100},
  };
  for (const Cas& c : cas) {
    essai::TJeuContraintesEssai e;
    auto* g = e.B()->ParametresGrille();
    g->SetActivationDemiPension(true);
    g->SetActivationRepartitionDemiPension(c.RepartitionGrille);
    for (int32_t s = 0; s < 4; ++s) {
      g->SetServiceDemiPensionActif(s, s < 3 || c.Service3Actif);
      g->SetEffectifServiceDemiPension(s, 10);
    }
    // Lunch concerns day 0 alone, which leaves day 1 to show what happens on a day without it.
    for (int32_t j = 0; j < 7; ++j) g->SetJoursConcernesDemiPension(j, j == 0);
    e.B()->ParametresCalculateur()->SetRepartitionServicesDP(c.RepartitionCalculateur);
    const uint32_t cours = e.Cours(1);
    auto* dp = e.Ajouter<TInfosDPEssai>(ncContrainteDInitialisation, TypeDiagnostics{});
    dp->Remplissage = c.Remplissage;
    e.Evaluer(cours, Semaines({1, 2}));
    // The class count is taken from the entry under 0xFFFFFFFF. The entry under 7 is a decoy: with
    // 99 classes each service would be far over its capacity.
    e.Contexte->NbOccurrencesSallesNecessairesPrecalculees = {{7, 99}, {0xFFFFFFFF, uint32_t(c.N)}};
    e.Contexte->InfosDP(1, 1).ServicesNonPleins = 0b1111;  // a day without lunch is emptied
    e.Appliquer(ncContrainteDInitialisation);
    // The fill is read once for the whole evaluation, not once per week, and not at all when both
    // distribution settings are off.
    EXPECT_EQ(dp->Lectures, c.RepartitionGrille || c.RepartitionCalculateur ? 1 : 0) << c.Nom;
    EXPECT_EQ(e.Contexte->InfosDP(0, 1).ServicesNonPleins, c.NonPleins) << c.Nom;
    EXPECT_EQ(e.Contexte->InfosDP(0, 1).ServicesPrioritaires, c.Prioritaires) << c.Nom;
    EXPECT_EQ(e.Contexte->InfosDP(1, 1), TypeInfoDP{}) << c.Nom;
    EXPECT_EQ(e.Contexte->InfosDP(0, 3), TypeInfoDP{}) << c.Nom << ": week not evaluated";
  }
}

// With no count precalculated, the classes are counted from the course's resources in the
// evaluated weeks. A class and a part of it count once, and a class to replace adds one more.
TEST(InitialisationInfosDP, ClassesDuCoursEtRessourceARemplacer) {
  essai::TJeuContraintesEssai e;
  auto* g = e.B()->ParametresGrille();
  g->SetActivationDemiPension(true);
  g->SetActivationRepartitionDemiPension(true);
  for (int32_t s = 0; s < 4; ++s) {
    g->SetServiceDemiPensionActif(s, s == 0);
    g->SetEffectifServiceDemiPension(s, 3);
  }
  for (int32_t j = 0; j < 7; ++j) g->SetJoursConcernesDemiPension(j, true);
  const uint32_t c1 = e.Base.Classe(), c2 = e.Base.Classe(), p1 = e.Base.Partie(c1);
  const uint32_t cours = e.Cours(1);
  e.Base.Ressource(cours, G::Classe, c1, Annee());
  e.Base.Ressource(cours, G::PartieDivision, p1, Annee());  // the same class again
  e.Base.Ressource(cours, G::Classe, c2, Semaines({1}));
  auto* dp = e.Ajouter<TInfosDPEssai>(ncContrainteDInitialisation, TypeDiagnostics{});
  // Services 1 to 3 are inactive, so only bit 0 can appear in the result.
  dp->Remplissage = {1, 0, 0, 0};
  // Service 0 of capacity 3 with 1 taken: 2 classes fill it (100), 3 overfill it.
  struct Cas {
    const char* Nom;
    TypeDomaine Domaine;
    bool ClasseARemplacer;
    TypeServicesDP NonPleins;
  };
  // In week 1 the two classes give 1 + 2 = 3 of 3, a rate of 100, which still counts as not full.
  // The class to replace makes it 4 of 3, and the bit goes. In week 2 one class remains, at most 2
  // of 3.
  const Cas cas[] = {
      {"deux classes", Semaines({1}), false, 0b1},
      {"la seconde classe hors des semaines", Semaines({2}), false, 0b1},
      {"plus la classe a remplacer", Semaines({1}), true, 0b0},
  };
  for (const Cas& c : cas) {
    e.Evaluer(cours, c.Domaine,
              c.ClasseARemplacer ? TypeOptionsEvaluation{oeAvecRessourceARemplacer}
                                 : TypeOptionsEvaluation{});
    // This is set in each case, but the option passed to Evaluer decides whether it counts. The
    // number 0 names no class of the course, and it is still counted as one more.
    e.Contexte->RessourceARemplacer = {G::Classe, 0};
    e.Appliquer(ncContrainteDInitialisation);
    const int32_t w = int32_t(c.Domaine.PremiereSemaine());
    EXPECT_EQ(e.Contexte->InfosDP(0, w).ServicesNonPleins, c.NonPleins) << c.Nom;
  }
}

// This uses the real constraint, not the test's own fill, to show where the numbers come from: a
// cache in the normal engine, a service of the base in the one built for substitutes. The
// distribution must be on, or no fill would be read and nothing could fail.
TEST(InitialisationInfosDP, RemplissageDuCacheOuDuServiceDesSubstituts) {
  for (const bool pourSubstitut : {false, true}) {
    essai::TJeuContraintesEssai e(pourSubstitut);
    auto* g = e.B()->ParametresGrille();
    g->SetActivationDemiPension(true);
    g->SetActivationRepartitionDemiPension(true);
    for (int32_t s = 0; s < 4; ++s) {
      g->SetServiceDemiPensionActif(s, s == 0);
      g->SetEffectifServiceDemiPension(s, 2);
    }
    for (int32_t j = 0; j < 7; ++j) g->SetJoursConcernesDemiPension(j, true);
    const uint32_t cours = e.Cours(1);
    e.Base.Ressource(cours, G::Classe, e.Base.Classe(), Annee());
    e.Ajouter<TContrainteInitialisationInfosDP>(ncContrainteDInitialisation, TypeDiagnostics{});
    e.Evaluer(cours, Semaines({1}));
    if (pourSubstitut) {
      // No substitute service in the base: the failure reaches the caller.
      EXPECT_ANY_THROW(e.Appliquer(ncContrainteDInitialisation));
      continue;
    }
    // The empty cache fills nothing: the course's one class takes half of service 0.
    e.Appliquer(ncContrainteDInitialisation);
    EXPECT_EQ(e.Contexte->InfosDP(0, 1), (TypeInfoDP{0, 0b1, 0b1}));
  }
}

// The answer follows the current grid setting. The constraint is created once, and switching lunch
// on afterwards is enough to make it applicable.
TEST(InitialisationInfosDP, InapplicableSansDemiPension) {
  essai::TJeuContraintesEssai e;
  auto* dp = e.Ajouter<TInfosDPEssai>(ncContrainteDInitialisation, TypeDiagnostics{});
  e.B()->ParametresGrille()->SetActivationDemiPension(false);
  EXPECT_FALSE(dp->Applicable(Annee()));
  e.B()->ParametresGrille()->SetActivationDemiPension(true);
  EXPECT_TRUE(dp->Applicable(Annee()));
}

// --- Closed periods and a father's week choice.

TEST(PeriodesClotureesCours, CloturesEtChoixDeSemaineDuPere) {
  struct Cas {
    const char* Nom;
    TypeDomaine Domaine;
    TypeDomaine Interdites;
    TypeDiagnostic Cause;
  };
  // The father is every week; its son on week A; its calendar holds the
  // fortnight period {2, 4, 6}, which has no week A. Week 9 is closed.
  const Cas cas[] = {
      {"semaines toutes dans l'incoherence", Semaines({2, 4}), Semaines({2, 4}),
       DiagChoixSemaineCours},
      {"une semaine hors de l'incoherence", Semaines({2, 3}), {}, DiagAucun},
      {"semaine cloturee", Semaines({8, 9}), Semaines({9}), DiagPeriodeCloturee},
  };
  // When the evaluated weeks all lie in periods where a son has no week of its own, as with 2 and
  // 4, they are all forbidden. One week outside is enough to lift this: with 2 and 3, even week 2
  // stays free. A closed week is instead judged alone, so 8 stays free beside 9.
  for (const Cas& c : cas) {
    essai::TJeuContraintesEssai e;
    const uint32_t calendrier = e.Base.Calendrier();
    e.Base.Lier(e.Base.Periode(Semaines({2, 4, 6})), calendrier);
    // Week 9 is in this second period, which does hold weeks A, so its ban can come only from the
    // closure and not from the son's week choice.
    e.Base.Lier(e.Base.Periode(Semaines({1, 3, 5, 7, 8, 9, 10})), calendrier);
    const uint32_t rang = e.B()->XiCalendrier()->Article(calendrier).Rang;
    // Closures are kept by the calendar's rank, not by its article number, hence the lookup above.
    e.B()->RequetesDomaines()->SetDomaineClotures(rang, Semaines({9}));
    const uint32_t pere = e.Base.Pere(2, Annee(), TypeGenrePeriode::SemaineAB);
    e.Modifier(pere, [&](TypeCours& x) { x.NumeroCalendrier = calendrier; });
    e.Base.Fils(pere, 0, 2, Annee(), TypeGenrePeriode::SemaineA);
    e.Ajouter<TContraintePeriodesClotureesCours>(
        ncContrainteDeCours, TypeDiagnostics{DiagChoixSemaineCours, DiagPeriodeCloturee});
    e.Evaluer(pere, c.Domaine);
    e.Appliquer(ncContrainteDeCours);
    // Every place of the week, the last of each day aside (off the grid for two places).
    for (uint32_t p = 0; p < e.Grille().PlacesParSemaine; ++p) {
      if (p % ppj == ppj - 1) continue;
      EXPECT_EQ(e.VP->DomaineImpossible(p) * c.Domaine, c.Interdites) << c.Nom << " place " << p;
    }
    // Without a forbidden week there is no cause to read, so the second case stops at the places.
    if (c.Cause != DiagAucun) {
      EXPECT_EQ(e.VP->DiagnosticsALaPlace(3, c.Interdites), TypeDiagnostics{c.Cause}) << c.Nom;
    }
  }
}

// --- Public holidays.

TEST(JoursFeries, PlagesInterditesSelonLesSemaines) {
  // A holiday takes whole days, whatever its hours. One that fits in a single week is written even
  // if that week is not evaluated; one that crosses weeks is written in the evaluated weeks only.
  struct Cas {
    const char* Nom;
    TDateTime Debut, Fin;
    TypeDomaine Domaine;
    // Week -> its places, 'x' forbidden.
    std::vector<std::pair<int32_t, std::string>> Semaines;
  };
  const std::string libre(5 * ppj, '.'), pris(ppj, 'x'), vide(ppj, '.');
  // Week 2 runs from Monday 8 September 2025. In the third case the start at noon on Monday still
  // takes Monday from its first place, just as the end at 10 o'clock takes the rest of Tuesday.
  const Cas cas[] = {
      // Wednesday and Thursday of week 3, outside the evaluated weeks.
      {"dans une semaine",
       Date(9, 17),
       Date(9, 18),
       Semaines({1, 2}),
       {{3, vide + vide + pris + pris + vide}, {2, libre}}},
      // Friday of week 2 to Tuesday of week 4: the evaluated weeks 2 and 3 only.
      {"sur plusieurs semaines",
       Date(9, 12),
       Date(9, 23),
       Semaines({2, 3}),
       {{2, vide + vide + vide + vide + pris}, {3, pris + pris + pris + pris + pris}, {4, libre}}},
      // Ending at 10 o'clock on Tuesday of week 2: to the end of Tuesday.
      {"fin en milieu de journee",
       Date(9, 8, 12),
       Date(9, 9, 10),
       Semaines({2}),
       {{2, pris + pris + vide + vide + vide}}},
      {"hors de l'annee", Date(8, 1), Date(8, 5), Annee(), {{1, libre}}},
  };
  for (const Cas& c : cas) {
    essai::TJeuContraintesEssai e;
    // The expected strings are made of five days, Monday to Friday. With another number of days
    // they would no longer line up with the weeks.
    ASSERT_EQ(e.Grille().JoursParSemaine, 5u);
    TypeJourFerie f;
    e.B()->XiJourFerie()->ValeursParDefaut(f);
    f.DateDebut = c.Debut;
    f.DateFin = c.Fin;
    f.Libelle = u"F";
    e.B()->XiJourFerie()->CreerArticle(f);
    e.Ajouter<TContrainteJoursFeries>(ncContrainteDeCours, TypeDiagnostics{DiagJourFerie});
    e.Evaluer(e.Cours(1), c.Domaine);
    e.Appliquer(ncContrainteDeCours);
    for (const auto& [semaine, attendu] : c.Semaines)
      EXPECT_EQ(e.Jour(semaine, 0, 5 * ppj - 1), attendu) << c.Nom << " semaine " << semaine;
  }
}

// --- The course's own availabilities.

class IndisponibilitesCours : public ::testing::Test {
 protected:
  // The course and its constraint are made once per test. Tests may still change the course
  // afterwards, as long as they do so before calling Evaluer.
  IndisponibilitesCours() {
    Cours = E.Cours(1);
    E.Ajouter<TContrainteIndisponibilitesEtVoeuxCours>(
        ncContrainteDeCours, TypeDiagnostics{DiagVoeuCours, DiagIndisponibiliteSoupleCours,
                                             DiagIndisponibiliteCours, DiagChoixSemaineCours});
  }
  // The record is tied to the fixture's course, so it does not touch the other courses a test
  // creates. Both place bounds are included.
  void Disponibilite(TypeGenreDisponibilite AGenre, uint32_t ADebut, uint32_t AFin,
                     const TypeDomaine& ADomaine) {
    TypeDisponibilite d;
    E.B()->XiDisponibilite()->ValeursParDefaut(d);
    d.GenreArticle = TypeGenreArticleDispo::GA_Cours;
    d.NumeroArticle = Cours;
    d.PlaceDebut = ADebut;
    d.PlaceFin = AFin;
    d.GenreDisponibilite = AGenre;
    d.DomaineDisponibilite = ADomaine;
    E.B()->XiDisponibilite()->CreerArticle(d);
  }
  // The value at APlace less that at a place nothing touches.
  int32_t Valeur(int32_t ASemaine, uint32_t APlace) const {
    return E.VP->GetValeur(ASemaine, APlace) - E.VP->GetValeur(ASemaine, 30);
  }

  essai::TJeuContraintesEssai E;
  uint32_t Cours = 0;
};

// The same record either forbids the place or costs 10 points, depending on whether its diagnostic
// is active. With a single place evaluated and the diagnostic inactive, it has no effect at all.
TEST_F(IndisponibilitesCours, IndisponibiliteSoupleSelonDiagnosticEtPlaceUnique) {
  struct Cas {
    const char* Nom;
    bool DiagnosticActif, PlaceUnique;
    int32_t Valeur;
    bool Interdite;
  };
  // The value is compared only in the rows where the place stays possible, so the -10 of the
  // forbidden rows is not checked.
  const Cas cas[] = {
      {"diagnostic inactif", false, false, -10, false},
      {"diagnostic actif", true, false, -10, true},
      {"place unique, diagnostic inactif", false, true, 0, false},
      {"place unique, diagnostic actif", true, true, -10, true},
  };
  Disponibilite(GD_IndisponibiliteSouple, 10, 10, Semaines({1, 2}));
  for (const Cas& c : cas) {
    E.Contexte->SetDiagnosticsInactifs(
        c.DiagnosticActif ? TypeDiagnostics{} : TypeDiagnostics{DiagIndisponibiliteSoupleCours});
    // The record covers weeks 1 and 2 and the evaluation weeks 1 and 3. Week 1 alone is in both,
    // and week 3 must come out untouched.
    E.Evaluer(Cours, Semaines({1, 3}),
              c.PlaceUnique ? TypeOptionsEvaluation{oeAvecPlaceUnique} : TypeOptionsEvaluation{},
              10);
    E.Appliquer(ncContrainteDeCours);
    EXPECT_EQ(E.VP->Possible(1, 10), !c.Interdite) << c.Nom;
    if (!c.Interdite) {
      EXPECT_EQ(Valeur(1, 10), c.Valeur) << c.Nom;
    }
    EXPECT_TRUE(E.VP->Possible(3, 10)) << c.Nom << ": week 3 not in the record";
    EXPECT_EQ(Valeur(3, 10), 0) << c.Nom;
  }
}

// Four kinds of record meet the course's choice of weeks. The week not chosen is taken out first,
// so it carries the week choice diagnostic and no other, even where a hard record also covers it.
TEST_F(IndisponibilitesCours, VoeuxIndisponibilitesDuresEtChoixDeSemaine) {
  E.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::VoeuCours, 7);
  Disponibilite(GD_Voeu, 2, 3, Annee());
  Disponibilite(GD_IndisponibiliteDure, 12, 13, Semaines({2}));
  Disponibilite(GD_IndisponibiliteDure, 14, 14, Semaines({1, 2}));
  Disponibilite(GD_Priorite1, 20, 20, Annee());  // nothing for the course
  // The course gives up the second week of the fortnight, which removes the even week 2 from the
  // evaluation and keeps 1 and 3.
  E.Modifier(Cours, [](TypeCours& c) { c.ChoixSemaine.Exclure(TypeSemaineFrequence::S2); });
  E.Evaluer(Cours, Semaines({1, 2, 3}));
  E.Appliquer(ncContrainteDeCours);
  // Week 2 is a week B: the course does not choose it, every place is forbidden.
  EXPECT_EQ(E.Interdites(0, 39, Semaines({2})), std::vector<TypeDomaine>(40, Semaines({2})));
  EXPECT_EQ(E.VP->DiagnosticsALaPlace(0, Semaines({2})), TypeDiagnostics{DiagChoixSemaineCours});
  // Wishes on places 2 and 3 and the hard record of week 2 on 12 and 13 leave week 1 fully
  // possible. Place 14 is left out of the string because it is forbidden in week 1.
  EXPECT_EQ(E.Jour(1, 0, 13), std::string(14, '.'));
  EXPECT_EQ(Valeur(1, 2), 7);
  EXPECT_EQ(Valeur(3, 3), 7);
  EXPECT_EQ(Valeur(1, 20), 0);
  // A hard unavailability in week 2 only: already taken out.
  EXPECT_TRUE(E.VP->Possible(1, 12));
  // The record covers weeks 1 and 2, so place 14 is lost in week 1 and stays free in week 3.
  EXPECT_EQ(E.Interdites(14, 14, Semaines({1, 3})), std::vector<TypeDomaine>{Semaines({1})});
  EXPECT_EQ(E.VP->DiagnosticsALaPlace(14, Semaines({1})),
            TypeDiagnostics{DiagIndisponibiliteCours});
}

// Another course with the same IdentifiantCours raises the value of its own place by half the
// grouping weight, provided it is placed or imposed.
TEST_F(IndisponibilitesCours, AutresOccurrencesAttirentDeLaMoitieDuRegroupement) {
  E.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::Regroupement, 7);
  // The number must differ from the default of the other courses or they could be taken for
  // occurrences too; 56 below is the near miss.
  E.Modifier(Cours, [](TypeCours& c) { c.IdentifiantCours = 55; });
  struct Occurrence {
    uint32_t Place;
    TypeEtatCours Etat;
    uint32_t Identifiant;
  };
  // Two occurrences count, one placed and one imposed. The failed one has a place but is not on
  // the grid, and the last one has another identifier.
  for (const Occurrence& o :
       {Occurrence{12, TypeEtatCours::Pose, 55}, Occurrence{17, TypeEtatCours::Impose, 55},
        Occurrence{14, TypeEtatCours::EnEchec, 55}, Occurrence{22, TypeEtatCours::Pose, 56}}) {
    const uint32_t n = E.Cours(1);
    E.Modifier(n, [&](TypeCours& c) {
      c.IdentifiantCours = o.Identifiant;
      c.Place = o.Place;
      c.Etat = o.Etat;
    });
  }
  E.Evaluer(Cours, Semaines({1}));
  E.Appliquer(ncContrainteDeCours);
  // Half of 7 in whole numbers is 3; the remainder is dropped.
  EXPECT_EQ(Valeur(1, 12), 3);
  EXPECT_EQ(Valeur(1, 17), 3);
  EXPECT_EQ(Valeur(1, 14), 0);  // not placed
  EXPECT_EQ(Valeur(1, 22), 0);  // another course
}

// The constraint steps aside for a son whose father is not placed, even in weeks where it applied
// just before.
TEST_F(IndisponibilitesCours, InapplicableAuFilsDUnPereNonPlace) {
  E.Evaluer(Cours, Semaines({1}));
  auto* c = E.Jeu->GetContrainte<TContrainteIndisponibilitesEtVoeuxCours>();
  EXPECT_TRUE(c->Applicable(Semaines({1})));
  // The flag is set by hand after Evaluer, so no father has to be created; Applicable reads it
  // from the context at each call.
  E.Contexte->CoursAEvaluerPlus.FilsDePereNonPlace = true;
  EXPECT_FALSE(c->Applicable(Semaines({1})));
}

}  // namespace contraintes_initialisation_test
}  // namespace tessaron
