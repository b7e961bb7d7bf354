/*
 * Checks the constraints that forbid or favour places from breaks, weekly load, class parts and
 * alternating fortnights. Two kinds of effect are read in two ways: forbidden starts appear as a
 * string or a list of week domains, while preferences appear as the change in a place's value
 * between a snapshot and the application. For preferences the order is therefore evaluate,
 * snapshot, apply, compare. The constraints on breaks, weeks and parts are applied from the
 * resource alone; the fortnight one also needs the relations of the cousin courses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "school/engine/ContraintesMatieres.h"
#include "school/engine/ContraintesRecreationRepartition.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/tests/JeuContraintesEssai.h"

namespace tessaron {
namespace contraintes_repartition_test {

using essai::Annee;
using essai::Semaines;
using G = TypeGenreRessource;

constexpr uint32_t ppj = essai::TJeuContraintesEssai::KPlacesParJour;

// The fixture is rebuilt for each test, but courses, breaks and calculator options stay in the
// base until the test ends, so the order of the cases matters wherever one of them changes the
// base.
class Repartition : public ::testing::Test {
 protected:
  uint32_t Recreation(uint32_t APlace, bool AActive) {
    TypeRecreation r;
    E.B()->XiRecreation()->ValeursParDefaut(r);
    // The letter follows the place, so breaks at 3 and 5 get the distinct labels RD and RF.
    r.Libelle = u"R" + UString(1, char16_t(u'A' + APlace));
    r.Place = APlace;
    r.Active = AActive;
    return E.B()->XiRecreation()->CreerArticle(r);
  }
  // A course of the class placed at APlace in AEtat over its weeks.
  uint32_t CoursPlace(uint32_t ARessource, G AGenre, uint32_t APlace, uint32_t ADuree,
                      const TypeDomaine& ASemaines, TypeEtatCours AEtat = TypeEtatCours::Pose,
                      TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
    const uint32_t n = E.Cours(ADuree, ASemaines);
    E.Modifier(n, [&](TypeCours& c) {
      c.Place = APlace;
      c.Etat = AEtat;
      c.Periode = APeriode;
    });
    E.Base.Ressource(n, AGenre, ARessource, ASemaines);
    return n;
  }
  // The values of every place of the weeks, taken now.
  void Photographier() {
    // Must run after Evaluer and before AppliquerRessource; a snapshot from an earlier evaluation
    // would mix its values into the gain. Weeks are stored one after the other, each with all its
    // places.
    Avant.clear();
    for (int32_t w = 1; w <= 10; ++w)
      for (uint32_t p = 0; p < E.Grille().PlacesParSemaine; ++p)
        Avant.push_back(E.VP->GetValeur(w, p));
  }
  // What the value of the week and place gained since.
  int32_t Gain(int32_t ASemaine, uint32_t APlace) const {
    // Valid for weeks 1 to 10 only, the ones in the snapshot. Week 2, place 10 is read at index
    // PlacesParSemaine + 10, because weeks count from 1 and places from 0.
    return E.VP->GetValeur(ASemaine, APlace) -
           Avant[size_t(ASemaine - 1) * E.Grille().PlacesParSemaine + APlace];
  }

  essai::TJeuContraintesEssai E;
  std::vector<int32_t> Avant;
};

// --- Breaks.

TEST_F(Repartition, RecreationInterditLesDebutsQuiLaChevauchent) {
  Recreation(3, true);
  // An inactive break must have no effect: if it counted, a course of two places could not start
  // at 4.
  Recreation(5, false);
  const uint32_t classe = E.Base.Classe();
  // The flag is needed for the break constraint to apply at all. These courses are not attached to
  // the class; the class is named only when the constraint is applied.
  auto cours = [&](uint32_t ADuree) {
    const uint32_t n = E.Cours(ADuree);
    E.Modifier(n, [](TypeCours& c) { c.AvecInterClasse = true; });
    return n;
  };
  // A father of 5 places whose sons start at 0 and at 3 (the break's place).
  const uint32_t pere = E.Base.Pere(5, Annee(), TypeGenrePeriode::SemaineAB);
  E.Modifier(pere, [](TypeCours& c) { c.AvecInterClasse = true; });
  E.Base.Fils(pere, 0, 2, Annee());
  E.Base.Fils(pere, 3, 2, Annee());
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    std::string
        Jour;  // one day; 'x' forbidden (the last places are off the grid for a long course)
  };
  // A start s of a course of d places is forbidden when s < 3 < s + d, so starting or ending right
  // at the break is allowed. Three places lose 1 and 2 to the break, then 6 and 7 to the end of
  // the day. For the father the test is made on each son: from 2 the first son covers 2 and 3,
  // whereas from 0 the second one starts exactly at 3.
  const Cas cas[] = {
      {"une place", cours(1), "........"},
      {"deux places", cours(2), "..x....x"},
      {"trois places", cours(3), ".xx...xx"},
      {"pere: le fils a 0 seulement", pere, "..x.xxxx"},
  };
  E.Ajouter<TContrainteRecreation>(ncContrainteDeRessource, TypeDiagnostics{DiagRecreation});
  for (const Cas& c : cas) {
    E.Evaluer(c.Cours, Semaines({1, 2}));
    E.AppliquerRessource(G::Classe, classe);
    // The break has one place number, 3, yet it has to act at that place on each of the five days.
    for (uint32_t j = 0; j < 5; ++j)
      EXPECT_EQ(E.Jour(2, j * ppj, j * ppj + ppj - 1), c.Jour) << c.Nom << " " << j;
    EXPECT_EQ(E.Jour(3, 0, ppj - 1), std::string(ppj, '.')) << c.Nom << ": week not evaluated";
  }
  // The leased intermediate values went back to the pool.
  EXPECT_EQ(ReserveVI().Element(0).ValeursPlaces(), nullptr);
}

// A set whose father-course optimiser calls some fathers homogeneous.
class TJeuPeresHomogenes : public TJeuDeContraintes, public IJeuContraintesMatieres {
 public:
  using TJeuDeContraintes::TJeuDeContraintes;
  // An unknown course, a course that is not a father and a father listed in Homogenes all give
  // false.
  bool EstCoursPereHeterogene(uint32_t ANumeroCours) const override {
    const TypeCours* c = FBaseXiSco->XiCours()->TrouverArticle(ANumeroCours);
    return c && c->Parente == TypeParenteCours::CoursPere && !Homogenes.Contains(ANumeroCours);
  }
  // The interface hands out a reference that callers may modify, so the set has to own a real
  // container for it.
  TypeEnsembleCardinal& CoursIncompatiblesDejaTraites() override { return FDejaTraites; }
  // Public so that a test can change the answer between two evaluations while the constraints stay
  // in place.
  TypeEnsembleCardinal Homogenes;

 private:
  TypeEnsembleCardinal FDejaTraites;
};

// The break and part-grouping constraints take the set's word for a
// heterogeneous father: a homogeneous one is treated as one course.
TEST_F(Repartition, PereHomogeneSelonLeJeu) {
  auto contexte = std::make_unique<TContexteContraintesCours>(E.B(), false);
  // The raw pointer is taken before the move, which empties the unique_ptr; afterwards the set
  // owns the context and E only points to it.
  E.Contexte = contexte.get();
  auto jeu = std::make_unique<TJeuPeresHomogenes>(E.B(), TypeDiagnostics{}, std::move(contexte));
  TJeuPeresHomogenes& peres = *jeu;
  // The set is installed before any constraint is added, so that the constraints are added to this
  // one. The reference peres stays valid because only the ownership moves, not the object.
  E.Jeu = std::move(jeu);
  Recreation(3, true);
  const uint32_t classe = E.Base.Classe();
  const uint32_t pere = E.Base.Pere(5, Annee(), TypeGenrePeriode::SemaineAB);
  E.Modifier(pere, [](TypeCours& c) { c.AvecInterClasse = true; });
  E.Base.Fils(pere, 0, 2, Annee());
  E.Base.Fils(pere, 3, 2, Annee());
  E.Ajouter<TContrainteRecreation>(ncContrainteDeRessource, TypeDiagnostics{DiagRecreation});
  // The heterogeneous case goes first because the loop only adds to Homogenes. Start 3 stays
  // possible in both cases: the five places 3 to 7 begin at the break and end with the day.
  for (const bool homogene : {false, true}) {
    if (homogene) peres.Homogenes.Add(pere);
    E.Evaluer(pere, Semaines({1}));
    E.AppliquerRessource(G::Classe, classe);
    // Heterogeneous: the son at 0 straddles the break; homogeneous: the
    // father's five places do from the starts 0 to 2.
    EXPECT_EQ(E.Jour(1, 0, ppj - 1), homogene ? "xxx.xxxx" : "..x.xxxx") << homogene;
  }

  // A placed homogeneous father of an independent part attracts the part.
  peres.Homogenes.Clear();
  // The strength of the attraction. With 4 the expected gain is 2, and with 9 in the test on
  // independent parts it is 4.
  E.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::Regroupement, 4);
  const uint32_t p1 = E.Base.Partie(classe), p2 = E.Base.Partie(classe);
  const uint32_t autrePere = E.Base.Pere(1, Semaines({1}), TypeGenrePeriode::SemaineAB);
  E.Modifier(autrePere, [](TypeCours& c) {
    c.Place = 20;
    c.Etat = TypeEtatCours::Pose;
  });
  // p2 has no link with p1, which makes the two parts independent; that is the condition for one
  // to attract the other.
  E.Base.Ressource(autrePere, G::PartieDivision, p2, Semaines({1}));
  const uint32_t evalue = E.Cours(1, Semaines({1}));
  E.Ajouter<TContrainteRegroupementCoursDePartie>(ncContrainteDeRessource,
                                                  TypeDiagnostics{DiagAucun});
  for (const bool homogene : {false, true}) {
    if (homogene) peres.Homogenes.Add(autrePere);
    E.Evaluer(evalue, Semaines({1}), {oeAvecMeilleurePlace});
    Photographier();
    E.AppliquerRessource(G::PartieDivision, p1);
    EXPECT_EQ(Gain(1, 20), homogene ? 2 : 0) << homogene;
  }
}

// Four conditions are varied: the genre of the resource, the course's flag, and the presence of a
// break that is active. The same class number serves all genres, so only the genre separates the
// first three cases.
TEST_F(Repartition, RecreationApplicable) {
  const uint32_t classe = E.Base.Classe();
  const uint32_t avec = E.Cours(2), sans = E.Cours(2);
  E.Modifier(avec, [](TypeCours& c) { c.AvecInterClasse = true; });
  auto* c =
      E.Ajouter<TContrainteRecreation>(ncContrainteDeRessource, TypeDiagnostics{DiagRecreation});
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    G Genre;
    bool Active, Applicable;
  };
  const Cas cas[] = {
      {"classe", avec, G::Classe, true, true},
      {"partie", avec, G::PartieDivision, true, true},
      {"professeur", avec, G::Professeur, true, false},
      {"sans interclasse", sans, G::Classe, true, false},
      {"aucune recreation active", avec, G::Classe, false, false},
  };
  Recreation(5, false);
  const uint32_t recreation = Recreation(3, true);
  for (const Cas& x : cas) {
    // The break stays inactive from here on, so this case has to remain the last of the table. The
    // other break was created inactive, which leaves none active.
    if (!x.Active) {
      TypeRecreation r = E.B()->XiRecreation()->Article(recreation);
      r.Active = false;
      E.B()->XiRecreation()->Modifier(recreation, r);
    }
    E.Evaluer(x.Cours, Semaines({1}));
    E.Contexte->RessourceAEvaluer = {x.Genre, classe};
    EXPECT_EQ(c->Applicable(Semaines({1})), x.Applicable) << x.Nom;
  }
}

// --- Distribution over the weeks.

TEST_F(Repartition, SemainesLesMoinsChargeesDesClasses) {
  const uint32_t classe = E.Base.Classe();
  // Placed occupation of the class: week 1 3 places, week 2 2, week 3 none,
  // week 4 12, week 5 none.
  CoursPlace(classe, G::Classe, 0, 2, Semaines({1, 2}));
  CoursPlace(classe, G::Classe, 10, 1, Semaines({1}));
  // Three courses of 4 places on three different days give week 4 its 12 places.
  for (uint32_t jour = 0; jour < 3; ++jour)
    CoursPlace(classe, G::Classe, jour * ppj, 4, Semaines({4}));
  CoursPlace(classe, G::Classe, 30, 1, Semaines({1, 2, 3, 4, 5}), TypeEtatCours::EnEchec);
  const uint32_t evalue = E.Cours(1, Semaines({1, 2, 3, 4, 5}));
  E.Base.Ressource(evalue, G::Classe, classe, Semaines({1, 2, 3, 4, 5}));
  E.Ajouter<TContrainteRepartitionSemaine>(ncContrainteDeRessource, TypeDiagnostics{DiagAucun});
  struct Cas {
    const char* Nom;
    TypeDomaine Domaine;
    std::vector<int32_t> Bonus;  // weeks 1..5
  };
  const Cas cas[] = {
      // Deltas to the heaviest week (4): 9, 10, 12, 0, 12; less the smallest, capped at 8 places,
      // times 2.
      {"cinq semaines", Semaines({1, 2, 3, 4, 5}), {16, 16, 16, 0, 16}},
      // Heaviest week 1: deltas 0, 1, 3, -, 3.
      {"sans la semaine lourde", Semaines({1, 2, 3, 5}), {0, 2, 6, 0, 6}},
      {"semaines egales", Semaines({3, 5}), {0, 0, 0, 0, 0}},
  };
  // The weeks are compared only within the evaluated domain: without week 4 the reference falls
  // from 12 to 3, and week 2 earns (3 - 2) * 2 = 2 instead of 16.
  for (const Cas& c : cas) {
    E.Evaluer(evalue, c.Domaine, {oeAvecMeilleurePlace});
    Photographier();
    E.AppliquerRessource(G::Classe, classe);
    for (int32_t w = 1; w <= 5; ++w) {
      // Two distant places are read because the bonus belongs to the week and is the same wherever
      // the course would start.
      EXPECT_EQ(Gain(w, 0), c.Bonus[size_t(w - 1)]) << c.Nom << " semaine " << w;
      EXPECT_EQ(Gain(w, 33), c.Bonus[size_t(w - 1)]) << c.Nom << " semaine " << w;
    }
  }
  // Not applicable outside a best-place evaluation.
  E.Evaluer(evalue, Semaines({1, 2, 3}));
  Photographier();
  E.AppliquerRessource(G::Classe, classe);
  EXPECT_EQ(Gain(3, 0), 0);
}

TEST_F(Repartition, CoursEvaluePlaceNeCompteQueLesAutres) {
  const uint32_t classe = E.Base.Classe();
  // The evaluated course is placed in week 2: its own places are not its
  // classes' load (else week 1 would be the lighter).
  const uint32_t evalue = CoursPlace(classe, G::Classe, 5, 3, Semaines({2}));
  CoursPlace(classe, G::Classe, 12, 1, Semaines({1}));
  E.Ajouter<TContrainteRepartitionSemaine>(ncContrainteDeRessource, TypeDiagnostics{DiagAucun});
  E.Evaluer(evalue, Semaines({1, 2}), {oeAvecMeilleurePlace});
  Photographier();
  E.AppliquerRessource(G::Classe, classe);
  // Week 1 holds 1 place and week 2 holds 0 once the course's own 3 are left out, hence (1 - 0) *
  // 2 = 2 for week 2. Had they been counted, week 1 would have earned (3 - 1) * 2 = 4.
  EXPECT_EQ(Gain(1, 0), 0);
  EXPECT_EQ(Gain(2, 0), 2);
}

// --- Grouping of the courses of a class's parts.

TEST_F(Repartition, PartiesIndependantesAttirentLaPartie) {
  E.B()->ParametresCalculateur()->SetOptionsCalcul(TypeGenreOption::Regroupement, 9);
  const uint32_t classe = E.Base.Classe();
  const uint32_t p1 = E.Base.Partie(classe), p2 = E.Base.Partie(classe),
                 lie = E.Base.Partie(classe);
  // The link makes this part dependent on p1, so its course at 20 must not attract.
  E.Base.Lien(p1, lie);
  // Covers 10 and 11 in weeks 1 and 2, of which only week 2 is evaluated.
  CoursPlace(p2, G::PartieDivision, 10, 2, Semaines({1, 2}));
  CoursPlace(p2, G::PartieDivision, 30, 1, Semaines({1, 2}), TypeEtatCours::EnEchec);
  CoursPlace(lie, G::PartieDivision, 20, 1, Semaines({1, 2}));
  const uint32_t evalue = E.Cours(1, Semaines({1, 2, 3}));
  E.Base.Ressource(evalue, G::PartieDivision, p1, Semaines({1, 2, 3}));
  E.Ajouter<TContrainteRegroupementCoursDePartie>(ncContrainteDeRessource,
                                                  TypeDiagnostics{DiagAucun});
  E.Evaluer(evalue, Semaines({2, 3}), {oeAvecMeilleurePlace});
  Photographier();
  E.AppliquerRessource(G::PartieDivision, p1);
  struct Attendu {
    int32_t Semaine;
    uint32_t Place;
    int32_t Gain;
  };
  // The gain falls on both places of the neighbour's course and stops at 12. The zeros cover, in
  // turn, a week not evaluated, a week without a course, the linked part and the course that is
  // not placed.
  for (const Attendu& a :
       {Attendu{2, 10, 4}, Attendu{2, 11, 4}, Attendu{2, 12, 0}, Attendu{1, 10, 0},
        Attendu{3, 10, 0}, Attendu{2, 20, 0}, Attendu{2, 30, 0}})
    EXPECT_EQ(Gain(a.Semaine, a.Place), a.Gain) << a.Semaine << " " << a.Place;
  // Not for a class, nor for one place.
  auto* c = E.Jeu->GetContrainte<TContrainteRegroupementCoursDePartie>();
  E.Contexte->RessourceAEvaluer = {G::Classe, classe};
  EXPECT_FALSE(c->Applicable(Semaines({2})));
  // Evaluated again to change the options, so the resource is named afresh below before asking.
  E.Evaluer(evalue, Semaines({2, 3}), {oeAvecMeilleurePlace, oeAvecPlaceUnique});
  E.Contexte->RessourceAEvaluer = {G::PartieDivision, p1};
  EXPECT_FALSE(c->Applicable(Semaines({2})));
}

// --- Fortnights of the same subject.

TEST_F(Repartition, QuinzaineLaPlusChargeeDeLaMatiere) {
  E.B()->ParametresCalculateur()->SetOptionsCalculQuinzaines({oqRepartirQuinzaineMemeMatiere});
  const uint32_t classe = E.Base.Classe();
  const uint32_t m = E.Base.Matiere(), autre = E.Base.Matiere();
  // Returns the relation number rather than the course number, as the application of cousins
  // expects. The subject is set after the course is created and is what decides whether the cousin
  // counts.
  auto cousin = [&](TypeGenrePeriode APeriode, const TypeDomaine& ASemaines, uint32_t ADuree,
                    uint32_t AMatiere, TypeEtatCours AEtat = TypeEtatCours::Pose) {
    const uint32_t n = CoursPlace(classe, G::Classe, 10, ADuree, ASemaines, AEtat, APeriode);
    E.Modifier(n, [&](TypeCours& c) { c.NumeroMatiere = AMatiere; });
    return E.B()->XiRelationCoursRessource()->ChercherRelation(n, G::Classe, classe);
  };
  const TypeDomaine a = Semaines({1, 3, 5}), b = Semaines({2, 4});
  // Fortnight A weighs 2 places and B weighs 1. The three cousins to be ignored have 3 places each
  // in the weeks B, so counting a single one would give B 4 and reverse the verdict.
  const uint32_t lourdA = cousin(TypeGenrePeriode::SemaineA, a, 2, m);
  const uint32_t legerB = cousin(TypeGenrePeriode::SemaineB, b, 1, m);
  const uint32_t autreMatiere = cousin(TypeGenrePeriode::SemaineB, b, 3, autre);
  const uint32_t nonPlace = cousin(TypeGenrePeriode::SemaineB, b, 3, m, TypeEtatCours::EnEchec);
  const uint32_t hebdo = cousin(TypeGenrePeriode::SemaineAB, b, 3, m);
  const std::vector<uint32_t> tous{lourdA, legerB, autreMatiere, nonPlace, hebdo};
  E.Ajouter<TContrainteRepartitionQuinzaineMemeMatiere>(ncContrainteDeCousin,
                                                        TypeDiagnostics{DiagRepartitionQuinzaine});
  struct Cas {
    const char* Nom;
    TypeGenrePeriode Periode;
    std::vector<uint32_t> Cousins;
    TypeDomaine Interdites;
  };
  // The heavier fortnight is forbidden unless the course is already on it. In the fourth case
  // legerB alone counts, so B wins by 1 to 0 and a week A course loses the weeks b; in the last no
  // cousin counts and nothing is forbidden.
  const Cas cas[] = {
      {"deja sur la quinzaine lourde", TypeGenrePeriode::SemaineA, tous, {}},
      {"poussee hors de la quinzaine lourde", TypeGenrePeriode::SemaineB, tous, a},
      {"semaine Q: la lourde toujours interdite", TypeGenrePeriode::SemaineQ, tous, a},
      {"quinzaine B plus lourde", TypeGenrePeriode::SemaineA, {legerB, autreMatiere, hebdo}, b},
      {"sans cousin de la matiere",
       TypeGenrePeriode::SemaineQ,
       {autreMatiere, nonPlace, hebdo},
       {}},
  };
  for (const Cas& c : cas) {
    const uint32_t evalue = E.Cours(1);
    E.Modifier(evalue, [&](TypeCours& x) {
      x.Periode = c.Periode;
      x.NumeroMatiere = m;
    });
    E.Base.Ressource(evalue, G::Classe, classe, Annee());
    E.Evaluer(evalue, Semaines({1, 2, 3, 4, 5}));
    // Added after Evaluer and before the application, because the cousins' subjects are compared
    // with this list from the context.
    E.Contexte->NumerosMatieresAEvaluer.Add(m);
    E.AppliquerRessource(G::Classe, classe, c.Cousins);
    // The cousins are at 10 but 17 is read: the rule concerns whole weeks, not an overlap of
    // places.
    EXPECT_EQ(E.Interdites(17, 17, Annee()), std::vector<TypeDomaine>{c.Interdites}) << c.Nom;
    if (!c.Interdites.EstVide()) {
      EXPECT_EQ(E.VP->DiagnosticsALaPlace(17, c.Interdites),
                TypeDiagnostics{DiagRepartitionQuinzaine})
          << c.Nom;
    }
  }
}

TEST_F(Repartition, QuinzainePlaceUniqueEtApplicabilite) {
  const uint32_t classe = E.Base.Classe(), m = E.Base.Matiere();
  const uint32_t k = CoursPlace(classe, G::Classe, 10, 2, Semaines({1, 3}), TypeEtatCours::Pose,
                                TypeGenrePeriode::SemaineA);
  E.Modifier(k, [&](TypeCours& c) { c.NumeroMatiere = m; });
  const std::vector<uint32_t> cousins{
      E.B()->XiRelationCoursRessource()->ChercherRelation(k, G::Classe, classe)};
  const uint32_t evalue = E.Cours(1);
  E.Modifier(evalue, [&](TypeCours& c) { c.Periode = TypeGenrePeriode::SemaineB; });
  auto* c = E.Ajouter<TContrainteRepartitionQuinzaineMemeMatiere>(
      ncContrainteDeCousin, TypeDiagnostics{DiagRepartitionQuinzaine});
  // The calculator's option off: not applied.
  E.Evaluer(evalue, Semaines({1, 2, 3}), {oeAvecPlaceUnique}, 12);
  // The evaluated course is given no subject of its own in this test; the list in the context is
  // enough for the cousin to count.
  E.Contexte->NumerosMatieresAEvaluer.Add(m);
  E.Contexte->RessourceAEvaluer = {G::Classe, classe};
  EXPECT_FALSE(c->Applicable(Semaines({1, 2, 3})));
  E.B()->ParametresCalculateur()->SetOptionsCalculQuinzaines({oqRepartirQuinzaineMemeMatiere});
  EXPECT_TRUE(c->Applicable(Semaines({1, 2, 3})));
  E.AppliquerRessource(G::Classe, classe, cousins);
  // One place evaluated: only the starts covering it, in the weeks A.
  EXPECT_EQ(E.Interdites(11, 13, Annee()), (std::vector<TypeDomaine>{{}, Semaines({1, 3}), {}}));
  // Only classes and their parts are balanced between fortnights; the option is on here, so the
  // genre alone explains the refusals.
  for (G g : {G::Professeur, G::Salle, G::Groupe}) {
    E.Contexte->RessourceAEvaluer = {g, 1};
    EXPECT_FALSE(c->Applicable(Semaines({1, 2, 3}))) << int(g);
  }
  E.Contexte->RessourceAEvaluer = {G::PartieDivision, 1};
  EXPECT_TRUE(c->Applicable(Semaines({1, 2, 3})));
  // Added to the options of the current evaluation and never removed, hence its place at the end.
  // The part was accepted just before, so the refusal comes from the permutations mode alone.
  E.Contexte->OptionsEvaluation.Inclure(oeAvecPermutations);
  EXPECT_FALSE(c->Applicable(Semaines({1, 2, 3})));
}

}  // namespace contraintes_repartition_test
}  // namespace tessaron
