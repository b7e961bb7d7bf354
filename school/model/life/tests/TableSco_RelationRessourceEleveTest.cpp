// Pupil memberships over periods (the date without end, closed bounds,
// successive memberships, the sets of pupils and resources checked against
// a plain filter on random rows), staff assignments and incompatible
// teachers.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/life/tests/BaseGroupesSallesEssai.h"

namespace tessaron {

namespace table_sco_relation_ressource_eleve_test {

using namespace base_groupes_salles_essai;
using V = std::vector<uint32_t>;
// Runs the membership, staff assignment and teacher incompatibility tables against a small
// database that googletest rebuilds for each test. A test writes rows through CreerArticle, keeps
// the numbers it returns and expects the queries to give those numbers back. Lists are compared in
// the order the table returns them, while the sets of pupils or resources are expected sorted by
// number and without duplicates. Two refusals are told apart: EExceptionCreationImpossible for a
// key already present, EExceptionReferencementInvalide for a number that the table does not accept
// as a reference.
constexpr TypeGenreRessource KClasse = TypeGenreRessource::Classe;
constexpr TypeGenreRessource KGroupe = TypeGenreRessource::Groupe;

// Members are initialised in the order they are declared, so Base must stay first: the initial
// articles, the table pointer, the class and the two pupils are all made from it.
class AppartenanceTest : public ::testing::Test {
 protected:
  TBaseGroupesSallesEssaiPossedee Base;
  TArticlesInitiauxGroupesSallesEssai I = CreerArticlesInitiauxGroupesSallesEssai(Base.get());
  TXiRelationRessourceEleve* Table = Base->Appartenances;
  uint32_t Classe = LigneEssaiGS(Base->Classes, u"6A");
  uint32_t Eleve1 = LigneEssaiGS(Base->Eleves, u"Ada");
  uint32_t Eleve2 = LigneEssaiGS(Base->Eleves, u"Blaise");
};

// The test never sets the end, so the one left by InitialiserArticle must be late enough to meet
// periods far beyond the start at 100, up to one lying at CDateSansFin itself.
TEST_F(AppartenanceTest, UneAppartenanceNeuveEstSansFin) {
  TypeRelationRessourceEleve r;
  Table->InitialiserArticle(&r);
  EXPECT_EQ(r.GenreRessource, KClasse);
  // Comparing the bits pins the exact double, 2 to the power 63 (biased exponent 0x43E = 1086,
  // less 1023, with a zero mantissa), where a tolerance would let a neighbouring value pass.
  EXPECT_EQ(std::bit_cast<uint64_t>(r.DateFin.Valeur), 0x43E0000000000000u);
  r.NumeroRessource = Classe;
  r.NumeroEleve = Eleve1;
  r.DateDebut = 100;
  const uint32_t n = Table->CreerArticle(r);
  EXPECT_EQ(Table->ListerRelationsDeRessourceSurPeriode(Classe, KClasse, 0, 100), (V{n}));
  EXPECT_EQ(Table->ListerRelationsDeRessourceSurPeriode(Classe, KClasse, 1e6, 1e7), (V{n}));
  EXPECT_EQ(
      Table->ListerRelationsDeRessourceSurPeriode(Classe, KClasse, CDateSansFin, CDateSansFin),
      (V{n}));
  // The period stops 0.5 before the start at 100, so an implementation that rounded dates to whole
  // values could wrongly find the row.
  EXPECT_EQ(Table->ListerRelationsDeRessourceSurPeriode(Classe, KClasse, 0, 99.5), V{});
}

// The membership runs from 10 to 20 and both ends belong to it: (20, 30) and (0, 10) meet it by a
// single value, while (21, 30) and (0, 9) fall just outside. The four row queries and the two set
// queries receive the same periods, so a bound changed in one of them shows up here.
TEST_F(AppartenanceTest, BornesFermees) {
  const uint32_t n = AppartenanceEssai(Table, KClasse, Classe, Eleve1, 10, 20);
  const struct {
    double Debut, Fin;
    bool Rencontre;
  } LCas[] = {{20, 30, true}, {0, 10, true},   {12, 14, true},
              {0, 100, true}, {21, 30, false}, {0, 9, false}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(testing::Message() << "(" << c.Debut << ", " << c.Fin << ")");
    const V LAttendu = c.Rencontre ? V{n} : V{};
    const V LEleves = c.Rencontre ? V{Eleve1} : V{};
    EXPECT_EQ(Table->ListerRelationsDeRessourceSurPeriode(Classe, KClasse, c.Debut, c.Fin),
              LAttendu);
    EXPECT_EQ(Table->ListerRelationsDEleveSurPeriode(Eleve1, KClasse, c.Debut, c.Fin), LAttendu);
    EXPECT_EQ(
        Table->ListerRelationsEleveRessourceSurPeriode(Eleve1, KClasse, c.Debut, c.Fin, Classe),
        LAttendu);
    EXPECT_EQ(Table->ListerRelationsDeGenreSurPeriode(KClasse, c.Debut, c.Fin), LAttendu);
    EXPECT_EQ(Table->EnsembleElevesDeRessourceSurPeriode(Classe, KClasse, c.Debut, c.Fin), LEleves);
    EXPECT_EQ(Table->EnsembleRessourcesDEleveSurPeriode(KClasse, Eleve1, c.Debut, c.Fin),
              c.Rencontre ? V{Classe} : V{});
  }
}

TEST_F(AppartenanceTest, AppartenancesSuccessives) {
  const uint32_t a = AppartenanceEssai(Table, KClasse, Classe, Eleve1, 0, 50);
  const uint32_t b = AppartenanceEssai(Table, KClasse, Classe, Eleve1, 60);
  const uint32_t c = AppartenanceEssai(Table, KClasse, Classe, Eleve2, 0, 40);
  // The start at 55 lies after the end at 50, but reversed dates are accepted elsewhere. What is
  // refused is the end 50, already held by row a for this pupil and class.
  EXPECT_THROW(AppartenanceEssai(Table, KClasse, Classe, Eleve1, 55, 50),
               EExceptionCreationImpossible)
      << "same pupil, resource and end";
  // The ends are 40 for c, 50 for a and none for b, which therefore comes last although it was
  // created before c.
  EXPECT_EQ(Table->ListerRelationsDeRessource(Classe, KClasse), (V{c, a, b})) << "by end date";
  EXPECT_EQ(Table->EnsembleElevesDeRessource(Classe, KClasse), (V{Eleve1, Eleve2}));
  // Row a lasts until 50 and meets the period; b starts at 60 and c stopped at 40, so only the
  // first pupil remains.
  EXPECT_EQ(Table->EnsembleElevesDeRessourceSurPeriode(Classe, KClasse, 45, 55), (V{Eleve1}));
  EXPECT_EQ(Table->ListerRelationsDEleveParGenre(KClasse, Eleve1).size(), 2u);
}

// Reversed dates are stored and then reported, not refused. A membership from 10 to 10 is
// coherent, one from 11 to 10 is not, and the group's row with the same reversed dates stays out
// because the list is asked for classes.
TEST_F(AppartenanceTest, RelationsIncoherentesEtRefus) {
  const uint32_t g = GroupeEssai(Base->Groupes, u"LATIN", u"LATIN");
  AppartenanceEssai(Table, KClasse, Classe, Eleve1, 10, 10);
  const uint32_t x = AppartenanceEssai(Table, KClasse, Classe, Eleve2, 11, 10);
  AppartenanceEssai(Table, KGroupe, g, Eleve1, 11, 10);
  EXPECT_EQ(Table->ListerRelationsIncoherentes(KClasse), (V{x}));
  // Classe + 100 designates no group. The next two calls give 0 for the pupil, then for the
  // resource: neither reference may be left empty.
  EXPECT_THROW(AppartenanceEssai(Table, KGroupe, Classe + 100, Eleve1, 0),
               EExceptionReferencementInvalide);
  EXPECT_THROW(AppartenanceEssai(Table, KClasse, Classe, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(AppartenanceEssai(Table, KClasse, 0, Eleve1, 0), EExceptionReferencementInvalide);
}

// Random memberships of a few pupils in a few resources of two kinds, some
// without end, checked against a filter over every row.
TEST_F(AppartenanceTest, EnsemblesCommeUnFiltreLineaire) {
  // The fixed seed makes a failure repeatable with the same standard library; the values drawn by
  // uniform_int_distribution may differ from one library to another.
  std::mt19937 LAlea(47);
  // These lists must reach 4 classes and 10 pupils, the sizes that Tirer(4) and Tirer(10) assume
  // when they index them below.
  V LClasses{Classe}, LEleves{Eleve1, Eleve2};
  for (int i = 0; i < 3; ++i) LClasses.push_back(LigneEssaiGS(Base->Classes, U(std::to_string(i))));
  for (int i = 0; i < 8; ++i) LEleves.push_back(LigneEssaiGS(Base->Eleves, U(std::to_string(i))));
  const uint32_t g = GroupeEssai(Base->Groupes, u"G", u"G");
  std::vector<TypeRelationRessourceEleve> LLignes;
  // Draws from 0 to n - 1. n must not be 0, since the unsigned subtraction would wrap round to the
  // largest value.
  auto Tirer = [&](uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(LAlea); };
  for (int i = 0; i < 400; ++i) {
    TypeRelationRessourceEleve r;
    Table->InitialiserArticle(&r);
    r.GenreRessource = Tirer(4) == 0 ? KGroupe : KClasse;
    r.NumeroRessource = r.GenreRessource == KGroupe ? g : LClasses[Tirer(4)];
    r.NumeroEleve = LEleves[Tirer(10)];
    r.DateDebut = Tirer(100);
    // About one row in three keeps the default end. The others end between 5 before their start
    // and 34 after it, so a start at 10 can end at 5.
    if (Tirer(3) != 0) r.DateFin = r.DateDebut + double(Tirer(40)) - 5;  // some incoherent ones
    try {
      Table->CreerArticle(r);
      // Reached only if CreerArticle did not throw, so the reference rows stay identical to those
      // in the table.
      LLignes.push_back(r);
    } catch (const EExceptionCreationImpossible&) {
      // the same pupil, resource and end drawn twice
    }
  }
  // Both comparisons are kept as they are for reversed rows too: one from 10 to 7 meets the period
  // 5 to 12 but not 8 to 9, because 10 <= 9 fails. The table has to agree on these rows as well.
  auto Rencontre = [](const TypeRelationRessourceEleve& r, double s, double e) {
    return r.DateDebut <= e && r.DateFin >= s;
  };
  // Gives the filter's result the form of the table's sets: ascending numbers, each once, however
  // many memberships a pupil has in the period.
  auto Unique = [](V v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  for (int i = 0; i < 300; ++i) {
    const double s = double(Tirer(130)) - 10;
    // One period in ten runs to the date without end; the others last from 0 to 29. With starts
    // from -10 to 119, some fall before or after many of the rows.
    const double e = i % 10 == 0 ? CDateSansFin : s + Tirer(30);
    const TypeGenreRessource k = Tirer(3) == 0 ? KGroupe : KClasse;
    const uint32_t LRessource = k == KGroupe ? g : LClasses[Tirer(4)];
    const uint32_t LEleve = LEleves[Tirer(10)];
    V LEl, LRes;
    for (const TypeRelationRessourceEleve& r : LLignes) {
      if (r.GenreRessource != k || !Rencontre(r, s, e)) continue;
      if (r.NumeroRessource == LRessource) LEl.push_back(r.NumeroEleve);
      if (r.NumeroEleve == LEleve) LRes.push_back(r.NumeroRessource);
    }
    SCOPED_TRACE(testing::Message() << "(" << s << ", " << e << ")");
    // ASSERT stops at the first period that differs, instead of repeating one defect over the
    // remaining draws.
    ASSERT_EQ(Table->EnsembleElevesDeRessourceSurPeriode(LRessource, k, s, e), Unique(LEl));
    ASSERT_EQ(Table->EnsembleRessourcesDEleveSurPeriode(k, LEleve, s, e), Unique(LRes));
  }
}

// The class k2 is assigned before Classe, yet the set lists Classe first: it follows the resource
// numbers and not the order of creation.
TEST_F(AppartenanceTest, AffectationsDuPersonnel) {
  TXiRelationPersonnelRessource* t = Base->AffectationsPersonnel;
  const uint32_t p = LigneEssaiGS(Base->Personnels, u"CPE");
  const uint32_t k2 = LigneEssaiGS(Base->Classes, u"6B");
  auto Affecter = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationPersonnelRessource r;
    t->InitialiserArticle(&r);
    r.NumeroPersonnel = p;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    return t->CreerArticle(r);
  };
  const uint32_t a = Affecter(KClasse, k2);
  const uint32_t b = Affecter(KClasse, Classe);
  EXPECT_EQ(t->ChercherRelationPersonnelRessource(p, KClasse, k2), a);
  // The kind is part of the search: k2 is assigned as a class, so the same number asked for as a
  // group gives 0.
  EXPECT_EQ(t->ChercherRelationPersonnelRessource(p, KGroupe, k2), 0u);
  EXPECT_EQ(t->EnsembleRessourcesDePersonnel(p, KClasse), (V{Classe, k2}));
  EXPECT_EQ(t->ListerRelationsDeRessource(Classe, KClasse), (V{b}));
  EXPECT_THROW(Affecter(KClasse, Classe), EExceptionCreationImpossible);
  EXPECT_THROW(Affecter(KGroupe, k2 + 100), EExceptionReferencementInvalide);
}

// A pair is ordered. The set of a teacher's relations joins both sides, so b gets ab and bc, while
// each of the two lists looks at one side only.
TEST_F(AppartenanceTest, ProfesseursIncompatibles) {
  TXiRelationProfsIncompatibles* t = Base->Incompatibles;
  const uint32_t a = LigneEssaiGS(Base->Professeurs, u"A");
  const uint32_t b = LigneEssaiGS(Base->Professeurs, u"B");
  const uint32_t c = LigneEssaiGS(Base->Professeurs, u"C");
  auto Paire = [&](uint32_t p1, uint32_t p2) {
    TypeRelationProfsIncompatibles r;
    r.NumeroProf1 = p1;
    r.NumeroProf2 = p2;
    return t->CreerArticle(r);
  };
  const uint32_t ab = Paire(a, b);
  const uint32_t bc = Paire(b, c);
  EXPECT_EQ(t->EnsembleRelationsDeProfesseur(b), (V{ab, bc}));
  EXPECT_EQ(t->ListerRelationsCommeProf1(b), (V{bc}));
  EXPECT_EQ(t->ListerRelationsCommeProf2(b), (V{ab}));
  EXPECT_THROW(Paire(a, b), EExceptionCreationImpossible);
  EXPECT_NE(Paire(b, a), 0u) << "the other direction is another pair";
  // The teacher named ProfesseurVide in the initial articles is refused on either side of a pair.
  EXPECT_THROW(Paire(I.ProfesseurVide, a), EExceptionReferencementInvalide);
  EXPECT_THROW(Paire(a, I.ProfesseurVide), EExceptionReferencementInvalide);
}

}  // namespace table_sco_relation_ressource_eleve_test

}  // namespace tessaron
