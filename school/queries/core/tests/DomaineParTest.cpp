// The per-key week-domain maps: empty entries left by differences, the keys
// of resource sets and resource pairs, the walk order, the comparison with
// a model under a filter; and the order of (number, weeks) pairs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "school/queries/core/DomainePar.h"
#include "valeurs/ListesModele.h"

namespace tessaron {

namespace domaine_par_test {

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t s : ASemaines) d.AjouterSemaine(s);
  return d;
}

std::vector<uint32_t> Cles(const TDomainePar<uint32_t>& AMap) {
  std::vector<uint32_t> r;
  for (const auto& [k, d] : AMap) r.push_back(k);
  return r;
}

TEST(DomaineParTest, LesEntreesVidesEtLeDomaineVide) {
  TDomainePar<uint32_t> m(4);
  EXPECT_TRUE(m.GetDomaine(7).EstVide());

  // An empty domain changes nothing, not even for an absent key.
  m.AddDomaine(7, {});
  m.RemoveDomaine(7, {});
  m.SetDomaine(7, {});
  EXPECT_EQ(m.Count(), 0);

  // A difference on an absent key leaves an empty entry, counted.
  m.RemoveDomaine(7, Semaines({1}));
  EXPECT_EQ(m.Count(), 1);
  EXPECT_TRUE(m.Contient(7));
  EXPECT_TRUE(m.GetDomaine(7).EstVide());
  // Setting the empty domain removes it.
  m.SetDomaine(7, {});
  EXPECT_EQ(m.Count(), 0);
  EXPECT_FALSE(m.Contient(7));

  m.AddDomaine(1, Semaines({1, 2}));
  m.AddDomaine(1, Semaines({5}));
  m.RemoveDomaine(1, Semaines({2}));
  EXPECT_EQ(m.GetDomaine(1), Semaines({1, 5}));
  m.RemoveDomaine(1, Semaines({1, 5}));
  EXPECT_EQ(m.Count(), 1);
  m.SetDomaine(2, Semaines({9}));
  EXPECT_EQ(m.GetDomaine(2), Semaines({9}));
  m.Clear();
  EXPECT_EQ(m.Count(), 0);
  EXPECT_TRUE(m.GetDomaine(2).EstVide());
}

// The walk follows the operations only: a key comes at the end, a removed
// key's place goes to the last entry.
TEST(DomaineParTest, LOrdreDeParcoursSuitLesOperations) {
  TDomainePar<uint32_t> m;
  for (uint32_t k : {40u, 3u, 1000000u, 17u}) m.AddDomaine(k, Semaines({int32_t(k % 52) + 1}));
  EXPECT_EQ(Cles(m), (std::vector<uint32_t>{40, 3, 1000000, 17}));
  m.SetDomaine(3, {});
  EXPECT_EQ(Cles(m), (std::vector<uint32_t>{40, 17, 1000000}));
  m.SetDomaine(1000000, {});
  m.AddDomaine(5, Semaines({1}));
  EXPECT_EQ(Cles(m), (std::vector<uint32_t>{40, 17, 5}));
  EXPECT_EQ(m.GetDomaine(17), Semaines({18}));
  const TDomaineDynArray LDomaines = m.ListeDomaines();
  EXPECT_EQ(LDomaines, (TDomaineDynArray{Semaines({41}), Semaines({18}), Semaines({1})}));
}

TEST(DomaineParTest, LesClesEnsemblesDeRessourcesEtPairesDeRessources) {
  const auto P = [](uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::Professeur, n);
  };
  const auto S = [](uint32_t n) {
    return CreerGenreRessourceEtNumero(TypeGenreRessource::Salle, n);
  };
  TypeEnsembleGenreRessourceEtNumero LUn, LDeux, LAutre;
  LUn.Add({P(3), S(1), P(70000)});
  LDeux.Add(S(1));
  LDeux.Add(P(70000));
  LDeux.Add(P(3));
  LAutre.Add({P(3), S(1)});
  TDomainePar<TypeEnsembleGenreRessourceEtNumero> m(30, KComparateurEnsembleRessources);
  m.AddDomaine(LUn, Semaines({1}));
  m.AddDomaine(LDeux, Semaines({2}));
  m.AddDomaine(LAutre, Semaines({3}));
  EXPECT_EQ(m.Count(), 2);
  EXPECT_EQ(m.GetDomaine(LUn), Semaines({1, 2}));

  // Pairs: every field tells, in either direction.
  using U = UTypeDeuxRessources;
  const U LPaire{TypeGenreRessource::Professeur, TypeGenreRessource::Salle, 1, 2};
  const U LPaires[] = {{TypeGenreRessource::Salle, TypeGenreRessource::Professeur, 1, 2},
                       {TypeGenreRessource::Professeur, TypeGenreRessource::Salle, 2, 1},
                       {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, 1, 2},
                       {TypeGenreRessource::Groupe, TypeGenreRessource::Salle, 1, 2}};
  TDomainePar<U> q;
  q.AddDomaine(LPaire, Semaines({1}));
  for (const U& p : LPaires) {
    EXPECT_TRUE(q.GetDomaine(p).EstVide());
    q.AddDomaine(p, Semaines({2}));
  }
  q.AddDomaine(U{TypeGenreRessource::Professeur, TypeGenreRessource::Salle, 1, 2}, Semaines({3}));
  EXPECT_EQ(q.Count(), 5);
  EXPECT_EQ(q.GetDomaine(LPaire), Semaines({1, 3}));
}

TEST(DomaineParTest, TousEgauxAUnModeleSousUnFiltre) {
  const TypeDomaine F = Semaines({1, 2, 3});
  struct TCas {
    const char* Nom;
    std::vector<std::pair<uint32_t, TypeDomaine>> Ici, Modele;
    bool Attendu;
  };
  const TCas LCas[] = {
      {"deux cartes vides", {}, {}, true},
      {"modèle vide dans le filtre", {}, {{1, Semaines({9})}}, true},
      {"modèle non vide dans le filtre", {}, {{1, Semaines({2, 9})}}, false},
      {"égaux dans le filtre", {{1, Semaines({2})}}, {{1, Semaines({2, 9})}}, true},
      {"différents dans le filtre", {{1, Semaines({2})}}, {{1, Semaines({3})}}, false},
      {"clé absente du modèle",
       {{1, Semaines({2})}, {2, Semaines({3})}},
       {{1, Semaines({2})}},
       false},
      // This map's weeks are compared whole, the model's within the filter.
      {"semaine hors filtre ici", {{1, Semaines({2, 9})}}, {{1, Semaines({2, 9})}}, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TDomainePar<uint32_t> LIci, LModele;
    for (const auto& [k, d] : c.Ici) LIci.SetDomaine(k, d);
    for (const auto& [k, d] : c.Modele) LModele.SetDomaine(k, d);
    EXPECT_EQ(LIci.SontTousEgaux(LModele, F), c.Attendu);
  }
  // An empty entry here equals a model whose weeks miss the filter.
  TDomainePar<uint32_t> LIci, LModele;
  LIci.RemoveDomaine(1, Semaines({1}));
  LModele.SetDomaine(1, Semaines({9}));
  EXPECT_TRUE(LIci.SontTousEgaux(LModele, F));
}

TEST(DomaineParTest, LOrdreDesNumerosEtDomaines) {
  const auto ND = [](uint32_t n, std::initializer_list<int32_t> s) {
    return TypeCardinalDomaine::Create(n, Semaines(s));
  };
  // Same number: by the weeks; different numbers: by the numbers alone.
  EXPECT_TRUE(ND(1, {1}) < ND(1, {2}));
  EXPECT_FALSE(ND(1, {2}) < ND(1, {1}));
  EXPECT_FALSE(ND(1, {1}) < ND(1, {1}));
  EXPECT_TRUE(ND(1, {52}) < ND(2, {1}));
  EXPECT_FALSE(ND(2, {1}) < ND(1, {52}));
  EXPECT_TRUE(ND(3, {4}) == ND(3, {4}));
  EXPECT_TRUE(ND(3, {4}) != ND(3, {5}));
  EXPECT_TRUE(ND(3, {4}) != ND(4, {4}));
}

}  // namespace domaine_par_test

}  // namespace tessaron
