/*
 * Checks the lists of hindering courses kept for each place: a chain of nodes sorted by course
 * number, each node with the weeks it concerns and, apart, those where it is direct. Lists are
 * filled, copied, merged and emptied, and views read a chain through a filter of weeks without
 * copying it. Two larger tests compare the chains with a simple model or with a slower way of
 * adding, because adding starts from a remembered node and a stale one would damage the order.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "school/engine/Genants.h"

namespace tessaron {
namespace genants_test {

TypeEnsembleCardinal E(std::initializer_list<uint32_t> ANumeros) {
  TypeEnsembleCardinal e;
  e.Add(ANumeros);
  return e;
}

TypeDomaine D(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

// Goes through the view's own enumeration and so sees only the courses that the view lets through,
// unlike Chaine.
std::vector<uint32_t> Cours(const TGenants& AVue) {
  std::vector<uint32_t> r;
  for (uint32_t c : AVue) r.push_back(c);
  return r;
}

// Walks the raw nodes, whatever their weeks. The numbers are copied, so the result outlives a
// later Vider.
std::vector<uint32_t> Chaine(const TGenantsParPlace& AListe, int32_t APlace) {
  std::vector<uint32_t> r;
  for (const TGenant* n = AListe.Tete(APlace); n; n = n->FGenantSuivant)
    r.push_back(n->NumeroGenant);
  return r;
}

// Adding a course again joins the weeks to its node. DomaineOuDirect receives only the weeks added
// as direct, here 3, while Domaine has 1, 2 and 3.
TEST(TGenantsParPlace, UnCoursAjouteDeuxFoisNeFaitQuUnNoeud) {
  TGenantsParPlace g(2);
  g.AjouterGenant(7, 1, D({1, 2}), false);
  g.AjouterGenant(7, 1, D({3}), true);
  ASSERT_EQ(Chaine(g, 1), std::vector<uint32_t>{7});
  EXPECT_EQ(g.Tete(1)->Domaine, D({1, 2, 3}));
  EXPECT_EQ(g.Tete(1)->DomaineOuDirect, D({3}));
  EXPECT_EQ(g.Tete(0), nullptr);
}

TEST(TGenantsParPlace, ChaineTrieeParNumero) {
  TGenantsParPlace g(1);
  // The second 2 joins the first, so six adds make five nodes.
  for (uint32_t c : {5u, 2u, 9u, 2u, 1u, 7u}) g.AjouterGenant(c, 0, 4, false);
  EXPECT_EQ(Chaine(g, 0), (std::vector<uint32_t>{1, 2, 5, 7, 9}));
  EXPECT_EQ(g.NombreGenants(0, D({4})), 5);
  EXPECT_EQ(g.NombreGenants(0, D({5})), 0);
  EXPECT_EQ(g.GetGenants(0, D({4})), E({1, 2, 5, 7, 9}));
  EXPECT_TRUE(g.ContientUnCours(0, D({4}), E({3, 7})));
  EXPECT_FALSE(g.ContientUnCours(0, D({5}), E({3, 7})));
}

// GetUnique gives the course number when exactly one course passes the view, and 0 both for none
// and for several. A caller cannot tell these two apart from the 0.
TEST(TGenants, GetUnique) {
  TGenantsParPlace g(1);
  g.AjouterGenant(3, 0, D({1}), true);
  g.AjouterGenant(4, 0, D({2}), true);
  g.AjouterGenant(5, 0, D({2}), false);

  TGenants un = g.GetTGenants(0, 1);  // only course 3 holds week 1
  EXPECT_EQ(un.GetUnique(), 3u);
  EXPECT_EQ(un.FSolo, 3u);
  TGenants deux = g.GetTGenants(0, 2);  // courses 4 and 5
  EXPECT_EQ(deux.GetUnique(), 0u);
  EXPECT_EQ(deux.FSolo, 0u);
  TGenants directs = g.GetGenantsDirects(0, D({2}));  // 4 only, 5 is not direct
  EXPECT_EQ(directs.GetUnique(), 4u);
  TGenants aucun = g.GetTGenants(0, 9);
  EXPECT_EQ(aucun.GetUnique(), 0u);
  EXPECT_TRUE(aucun.NonVide());  // a chain counts even when nothing concerns the view
  EXPECT_TRUE(TGenants::CreateSolo(8).NonVide());
  EXPECT_FALSE(TGenants().NonVide());
}

TEST(TGenants, Enumeration) {
  TGenantsParPlace g(1);
  g.AjouterGenant(1, 0, D({1}), false);
  g.AjouterGenant(2, 0, D({2}), true);
  g.AjouterGenant(3, 0, D({1, 2}), true);
  EXPECT_EQ(Cours(g.GetTGenants(0, 1)), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(Cours(g.GetGenantsDirects(0, D({1, 2}))), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(Cours(g.GetTGenants(0, 5)), std::vector<uint32_t>{});
  EXPECT_EQ(Cours(TGenants::CreateSolo(9)), std::vector<uint32_t>{9});
  // The view is a temporary that is gone after this line, so the enumerator has to work without
  // it.
  TEnumerateurGenants e = TGenants::CreateSolo(9).GetEnumerator();
  EXPECT_TRUE(e.MoveNext());
  EXPECT_EQ(e.GetCurrent(), 9u);
  EXPECT_FALSE(e.MoveNext());
}

TEST(TGenantsParPlace, CopiesEtFusion) {
  TGenantsParPlace source(3);
  source.AjouterGenant(4, 0, D({1}), false);
  source.AjouterGenant(2, 2, D({1, 2}), true);
  TGenantsParPlace copie(1);
  // The copy takes the size of its source as well, going from 1 to 3 places.
  copie.Copier(source);
  EXPECT_EQ(copie.NbPlaces(), 3);
  EXPECT_EQ(Chaine(copie, 0), std::vector<uint32_t>{4});
  EXPECT_EQ(Chaine(copie, 2), std::vector<uint32_t>{2});
  source.AjouterGenant(1, 0, D({1}), false);  // the copy is its own
  EXPECT_EQ(Chaine(copie, 0), std::vector<uint32_t>{4});
  // Replaces the chain of this one place: course 1, added to the source after the full copy, now
  // appears.
  copie.CopierALaPlace(source, 0);
  EXPECT_EQ(Chaine(copie, 0), (std::vector<uint32_t>{1, 4}));

  TGenantsCollectifsParPlace collectifs(3);
  collectifs.AjouterGenant(2, 2, D({5}), false);
  // Course 2 is in both lists, so its weeks are joined and its direct weeks come from the source
  // alone. Place 0 was empty here and receives the source's whole chain.
  collectifs.Fusionner(source);
  ASSERT_EQ(Chaine(collectifs, 2), std::vector<uint32_t>{2});
  EXPECT_EQ(collectifs.Tete(2)->Domaine, D({1, 2, 5}));
  EXPECT_EQ(collectifs.Tete(2)->DomaineOuDirect, D({1, 2}));
  EXPECT_EQ(Chaine(collectifs, 0), (std::vector<uint32_t>{1, 4}));
  EXPECT_TRUE(collectifs.Tete(0)->DomaineOuDirect.EstVide());
}

// Vider keeps the blocks and makes their nodes available again, so a second filling of the same
// size needs no new block.
TEST(TGenantsParPlace, ViderPuisRemplirNAlloueRienDePlus) {
  TGenantsParPlace g(50);
  auto remplir = [&] {
    // Courses 1 to 200 on each of 50 places, with no pair repeated, so each add takes one node.
    // The exact block count below holds only if 10000 is a multiple of KTailleBloc.
    for (uint32_t i = 0; i < 10000; ++i)
      g.AjouterGenant(i / 50 + 1, int32_t(i % 50), D({1}), false);
  };
  remplir();
  const size_t blocs = g.NombreBlocs();
  EXPECT_EQ(blocs, 10000 / TAllocateurGenants::KTailleBloc);
  g.Vider();
  EXPECT_EQ(g.Tete(0), nullptr);
  remplir();
  EXPECT_EQ(g.NombreBlocs(), blocs);
  EXPECT_EQ(g.NombreGenants(49, D({1})), 200);
}

// Runs in ascending order (the common case) mixed with out-of-order courses,
// emptyings and chain copies, against a map per place: a search that starts
// from a node of a replaced or emptied chain shows here.
TEST(TGenantsParPlace, AjoutsMelesCommeUneTableTriee) {
  constexpr int32_t KPlaces = 4;
  using TypeAttendu = std::map<uint32_t, std::pair<uint64_t, uint64_t>>;
  std::mt19937 alea(17);
  TGenantsParPlace g(KPlaces), autre(KPlaces);
  TypeAttendu attendu[KPlaces], attenduAutre[KPlaces];
  // Applies one add to the list and to its model. The random values are drawn once by the caller,
  // so both sides receive the same ones. A week is the bit of its own number, as in Valeur(), and
  // 52 weeks fit in 64 bits.
  auto ajouter = [](TGenantsParPlace& AListe, TypeAttendu& AAttendu, uint32_t ACours,
                    int32_t APlace, int32_t ASemaine, bool ADirect) {
    AListe.AjouterGenant(ACours, APlace, ASemaine, ADirect);
    auto& [domaine, direct] = AAttendu[ACours];
    domaine |= uint64_t(1) << ASemaine;
    if (ADirect) direct |= uint64_t(1) << ASemaine;
  };
  for (int32_t tour = 0; tour < 3000; ++tour) {
    const int32_t p = int32_t(alea() % KPlaces);
    const uint32_t choix = alea() % 100;
    if (choix < 2) {
      g.Vider();
      for (TypeAttendu& a : attendu) a.clear();
    } else if (choix < 4) {
      // Replaces a chain that g may have just added to; a node remembered from the old chain must
      // not serve the next add.
      g.CopierALaPlace(autre, p);
      attendu[p] = attenduAutre[p];
    } else if (choix < 10) {
      ajouter(autre, attenduAutre[p], alea() % 40 + 1, p, int32_t(alea() % 52 + 1),
              alea() % 2 == 0);
    } else if (choix < 40) {
      ajouter(g, attendu[p], alea() % 40 + 1, p, int32_t(alea() % 52 + 1), alea() % 2 == 0);
    } else {
      // An ascending run, starting anywhere.
      for (uint32_t c = alea() % 40 + 1, n = alea() % 6; n > 0 && c <= 40; c += alea() % 3, --n)
        ajouter(g, attendu[p], c, p, int32_t(alea() % 52 + 1), alea() % 2 == 0);
    }
    // All places are compared after each round, not just p, so damage done to another chain shows
    // at once.
    for (int32_t q = 0; q < KPlaces; ++q) {
      std::vector<uint32_t> cours;
      std::vector<std::pair<uint64_t, uint64_t>> domaines;
      for (const TGenant* n = g.Tete(q); n; n = n->FGenantSuivant) {
        cours.push_back(n->NumeroGenant);
        domaines.emplace_back(n->Domaine.Valeur(), n->DomaineOuDirect.Valeur());
      }
      std::vector<uint32_t> coursAttendus;
      std::vector<std::pair<uint64_t, uint64_t>> domainesAttendus;
      for (const auto& [c, d] : attendu[q]) {
        coursAttendus.push_back(c);
        domainesAttendus.push_back(d);
      }
      ASSERT_EQ(cours, coursAttendus) << "tour " << tour << " place " << q;
      ASSERT_EQ(domaines, domainesAttendus) << "tour " << tour << " place " << q;
    }
  }
}

// A chained view added in one walk against its courses added one by one,
// over a table of places, weeks and directness: the chains, their weeks and
// the later adds (which start from the node the walk left) must agree.
class AjoutDUneVue : public ::testing::Test {
 protected:
  static constexpr int32_t KPlaces = 4;
  AjoutDUneVue() {
    // Source gets 25 adds per place and Cible 9, from the same 30 courses, so their chains share
    // some courses and differ in others. The weeks stay within 1 to 6, which leaves higher numbers
    // free as markers for the tests.
    std::mt19937 alea(29);
    for (int32_t p = 0; p < KPlaces; ++p)
      for (int i = 0; i < 25; ++i) {
        Source.AjouterGenant(alea() % 30 + 1, p, int32_t(alea() % 6 + 1), alea() % 2 == 0);
        if (i % 3 == 0)
          Cible.AjouterGenant(alea() % 30 + 1, p, int32_t(alea() % 6 + 1), alea() % 2 == 0);
      }
  }
  // Gives a chain as values, number, weeks and direct weeks, so that two lists can be compared
  // although their nodes differ.
  static std::vector<std::tuple<uint32_t, uint64_t, uint64_t>> Contenu(
      const TGenantsParPlace& AListe, int32_t APlace) {
    std::vector<std::tuple<uint32_t, uint64_t, uint64_t>> r;
    for (const TGenant* n = AListe.Tete(APlace); n; n = n->FGenantSuivant)
      r.emplace_back(n->NumeroGenant, n->Domaine.Valeur(), n->DomaineOuDirect.Valeur());
    return r;
  }
  TGenantsParPlace Source{KPlaces}, Cible{KPlaces};
};

TEST_F(AjoutDUneVue, CommeSesCoursUnParUn) {
  struct TypeCas {
    const char* Nom;
    bool Directs;  // a view of the direct courses over a domain, else of one week
    int32_t Semaine;
    TypeDomaine Domaine;
    // The weeks written to the target, which need not be those that select courses in the view:
    // the fourth row selects by weeks 1 and 4 and adds 1, 4 and 7.
    TypeDomaine Ajoutees;
    bool EstDirect;
  };
  const TypeCas cas[] = {
      {"une semaine", false, 3, {}, D({3}), false},
      {"une semaine, direct", false, 2, {}, D({2}), true},
      {"semaine que nul ne tient", false, 40, {}, D({40}), true},
      {"directs sur deux semaines", true, 0, D({1, 4}), D({1, 4, 7}), false},
      {"directs sur toutes", true, 0, D({1, 2, 3, 4, 5, 6}), D({9}), true},
      {"domaine vide", true, 0, {}, D({5}), true},
  };
  for (const TypeCas& c : cas)
    for (int32_t de = 0; de < KPlaces; ++de)
      for (int32_t vers = 0; vers < KPlaces; ++vers) {
        // Both sides restart from Cible for each combination, or the adds of one would hide or
        // cause a difference in the next.
        TGenantsParPlace walk(1), unParUn(1);
        walk.Copier(Cible);
        unParUn.Copier(Cible);
        const TGenants vue =
            c.Directs ? Source.GetGenantsDirects(de, c.Domaine) : Source.GetTGenants(de, c.Semaine);
        walk.AjouterVue(vue, vers, c.Ajoutees, c.EstDirect);
        for (uint32_t k : vue) unParUn.AjouterGenant(k, vers, c.Ajoutees, c.EstDirect);
        for (int32_t p = 0; p < KPlaces; ++p)
          ASSERT_EQ(Contenu(walk, p), Contenu(unParUn, p))
              << c.Nom << " de " << de << " vers " << vers << " place " << p;
        // Later adds below, at and past the last course of the view.
        for (uint32_t k : {1u, 15u, 31u, 12u, 30u}) {
          walk.AjouterGenant(k, vers, 8, false);
          unParUn.AjouterGenant(k, vers, 8, false);
        }
        ASSERT_EQ(Contenu(walk, vers), Contenu(unParUn, vers))
            << c.Nom << " ajouts suivants, vers " << vers;
      }
}

// A view of a place added to that same place changes weeks, adds no node.
TEST_F(AjoutDUneVue, SurSaPropreChaine) {
  const size_t avant = Contenu(Source, 1).size();
  Source.AjouterVue(Source.GetTGenants(1, 2), 1, D({9}), true);
  const auto apres = Contenu(Source, 1);
  ASSERT_EQ(apres.size(), avant);
  for (const auto& [k, semaines, directes] : apres)
    EXPECT_EQ((semaines >> 2 & 1) != 0, (directes >> 9 & 1) != 0) << "cours " << k;
}

#ifndef NDEBUG
// Vider recycles the nodes, so a view taken before it may no longer be read and must be taken
// again. The test is built only where NDEBUG is undefined, as the check belongs to debug builds,
// and it expects the abort message to contain the given text.
TEST(TGenantsDeathTest, VueApresViderRefuseeEnDebug) {
  TGenantsParPlace g(1);
  g.AjouterGenant(1, 0, D({1}), false);
  TGenants vue = g.GetTGenants(0, 1);
  g.Vider();
  EXPECT_DEATH(vue.GetUnique(), "view used after");
}
#endif

}  // namespace genants_test
}  // namespace tessaron
