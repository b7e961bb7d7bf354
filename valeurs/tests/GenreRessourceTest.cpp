// Resource kinds and references: order and natures of kinds, the per-kind
// split of a list of references and back, the week sets by resource, and the
// hashes that key maps by a reference or by a set of references.
#include <gtest/gtest.h>

#include <unordered_map>

#include "foundation/noyau/Exceptions.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {
namespace genre_ressource_test {

using G = TypeGenreRessource;

// Checks references made of a kind and a number: their order, their split into one array per kind,
// the week sets stored under them and the hashes used for keys. The numeric value of a kind runs
// through all of it, as the first sort criterion, as the result of a conversion from an ordinal
// and as a byte of each hash, so reordering the enumeration would change results here.
TypeGenreRessourceEtNumero R(G AGenre, uint32_t ANumero) {
  return CreerGenreRessourceEtNumero(AGenre, ANumero);
}

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.AjouterSemaine(s);
  return d;
}

TEST(GenreRessource, OrdreNaturesEtConversions) {
  struct CasOrdre {
    TypeGenreRessourceEtNumero A, B;
    bool Inferieur;
  };
  // Kind is compared first and the number only within one kind: Professeur with the largest 32-bit
  // number still precedes Groupe 0. Equal references give false, as a strict order requires.
  const CasOrdre LOrdre[] = {
      {R(G::Classe, 7), R(G::PartieDivision, 1), true},
      {R(G::Groupe, 900), R(G::Classe, 7), true},
      {R(G::Classe, 7), R(G::Groupe, 900), false},
      {R(G::Salle, 1), R(G::Salle, 2), true},
      {R(G::Salle, 2), R(G::Salle, 2), false},
      {R(G::Professeur, 0xFFFFFFFF), R(G::Groupe, 0), true},
  };
  for (const CasOrdre& c : LOrdre)
    EXPECT_EQ(c.A < c.B, c.Inferieur) << int(c.A.Genre) << ' ' << c.A.Numero;

  struct CasNature {
    G A, B;
    bool Differentes;
  };
  // Two different kinds can share a nature: Groupe and PartieDivision do.
  const CasNature LNatures[] = {
      {G::Groupe, G::PartieDivision, false}, {G::Professeur, G::Salle, true},
      {G::Salle, G::Salle, false},           {G::Classe, G::Professeur, true},
      {G::Salle, G::Groupe, true},           {G::Professeur, G::Professeur, false},
  };
  for (const CasNature& c : LNatures)
    EXPECT_EQ(GenresDeNaturesDifferentes(c.A, c.B), c.Differentes) << int(c.A) << ' ' << int(c.B);

  EXPECT_EQ(GenreArticleDispoDeGenreRessource(G::Groupe), TypeGenreArticleDispo::GA_Professeur);
  EXPECT_EQ(GenreArticleDispoDeGenreRessource(G::PartieDivision),
            TypeGenreArticleDispo::GA_Professeur);
  EXPECT_EQ(GenreArticleDispoDeGenreRessource(G::Classe), TypeGenreArticleDispo::GA_Classe);
  EXPECT_EQ(GenreArticleDispoDeGenreRessource(G::Salle), TypeGenreArticleDispo::GA_Salle);

  // Valid ordinals run from 0 to 4. Anything outside, negative or too large, becomes Professeur
  // without an exception, so a caller cannot tell a bad ordinal from a real 0.
  const std::pair<int32_t, G> LOrdinaux[] = {{-1, G::Professeur}, {0, G::Professeur},
                                             {1, G::Groupe},      {4, G::Salle},
                                             {5, G::Professeur},  {255, G::Professeur}};
  for (auto [o, g] : LOrdinaux) EXPECT_EQ(GenreRessourceDepuisOrdinal(o), g) << o;
}

TEST(GenreRessource, NumerosParGenreDepuisUneListeEtRetour) {
  const TGenreRessourceEtNumeroDynArray LListe = {R(G::Salle, 3), R(G::Professeur, 8),
                                                  R(G::Salle, 1)};
  auto LRec = TypeRecNumerosRessourcesParGenre::DepuisListe(LListe);
  EXPECT_EQ(LRec.NumerosProfesseur, (TCardinalDynArray{8}));
  // Within a kind the numbers keep the order of the list, 3 then 1; they are not sorted.
  EXPECT_EQ(LRec.NumerosSalle, (TCardinalDynArray{3, 1}));
  EXPECT_TRUE(LRec.NumerosGroupe.empty() && LRec.NumerosClasse.empty() &&
              LRec.NumerosPartieDivision.empty());
  // Entry i says where element i of the list went: its kind and its index in that kind's array.
  // Salle 1, third in the list, is {Salle, 1}, the second of the rooms. EnListe follows these
  // entries to restore the mixed order.
  EXPECT_EQ(LRec.Permutation,
            (TGenreRessourceEtIndiceDynArray{{G::Salle, 0}, {G::Professeur, 0}, {G::Salle, 1}}));
  EXPECT_EQ(LRec.EnListe(), LListe);

  // Through the per-kind table: the arrays in kind order, no permutation.
  auto LTableau = LRec.EnTableau();
  EXPECT_EQ(LTableau[G::Salle], (TCardinalDynArray{3, 1}));
  auto LDepuisTableau = TypeRecNumerosRessourcesParGenre::DepuisTableau(LTableau);
  EXPECT_EQ(LDepuisTableau.NumerosSalle, LRec.NumerosSalle);
  EXPECT_TRUE(LDepuisTableau.Permutation.empty());
  // EnListe is driven by the permutation alone: without one it gives an empty list even though the
  // arrays hold numbers.
  EXPECT_TRUE(LDepuisTableau.EnListe().empty());

  // A permutation naming a number that is not there is refused, not read.
  LRec.NumerosSalle.pop_back();
  // The last room was just removed, so the entry {Salle, 1} points past the one number left.
  EXPECT_THROW(LRec.EnListe(), ERangeError);
}

template <class L>
concept Triable = requires(L l) {
  l.SortInPlace();
};
// Checked at compile time: giving the list type a callable SortInPlace would stop this test from
// building.
static_assert(!Triable<TypeListeGenreRessourceEtNumero>, "a list of references keeps no sort");

TEST(GenreRessource, DomainesParRessource) {
  TDomaineParRessource d;
  d.Ajouter(G::Salle, 3, Semaines({1, 2}));
  // Both forms of Ajouter reach the same entry, and the weeks are merged: {1, 2} and {5} make {1,
  // 2, 5}.
  d.Ajouter(R(G::Salle, 3), Semaines({5}));
  d.Ajouter(G::Classe, 3, Semaines({}));
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d.at(R(G::Salle, 3)), Semaines({1, 2, 5}));
  EXPECT_TRUE(d.at(R(G::Classe, 3)).EstVide());  // an empty set makes an entry

  // Week 9 is not in the set, and removing it changes nothing; only 2 goes.
  d.Enlever(G::Salle, 3, Semaines({2, 9}));
  EXPECT_EQ(d.at(R(G::Salle, 3)), Semaines({1, 5}));
  d.Enlever(G::Professeur, 3, Semaines({1}));  // no entry: nothing
  EXPECT_EQ(d.size(), 2u);
  // Removing the last weeks erases the entry itself, so count gives 0 instead of finding an empty
  // set.
  d.Enlever(R(G::Salle, 3), Semaines({1, 5}));
  EXPECT_EQ(d.count(R(G::Salle, 3)), 0u);
  d.Enlever(G::Classe, 3, Semaines({}));  // already empty: removed
  EXPECT_TRUE(d.empty());
}

TEST(GenreRessource, HachagesDesReferencesEtDesEnsembles) {
  // The number is shifted left by 8 bits and the kind fills the low byte: 0x01020304 loses its top
  // byte 01, and Salle adds 04, giving 0x02030404.
  EXPECT_EQ(TComparateurGenreEtNumero::GetHashCode(R(G::Salle, 0x01020304)), 0x02030404u);
  EXPECT_EQ(TComparateurGenreEtNumero::GetHashCode(R(G::Groupe, 0)), 1u);
  // Kind and number never collide below 2^24.
  EXPECT_NE(KComparateurGenreEtNumero(R(G::Groupe, 0)),
            KComparateurGenreEtNumero(R(G::Professeur, 1)));

  TypeEnsembleGenreRessourceEtNumero LVide;
  EXPECT_EQ(TComparateurEnsembleRessources::GetHashCode(LVide), 2166136261u);
  // FNV-1a of the bytes 04 01 00 00 (Salle, number 1).
  uint32_t h = 2166136261u;
  // The expected hash is computed here independently, relying on the wraparound of unsigned 32-bit
  // multiplication. The kind goes in first, then the number's three low bytes, lowest first.
  for (uint32_t b : {4u, 1u, 0u, 0u}) h = (h ^ b) * 16777619u;
  TypeEnsembleGenreRessourceEtNumero LUn;
  LUn.Add(R(G::Salle, 1));
  EXPECT_EQ(TComparateurEnsembleRessources::GetHashCode(LUn), h);
  // Byte 3 of the number is not mixed.
  TypeEnsembleGenreRessourceEtNumero LHaut;
  LHaut.Add(R(G::Salle, 0x7F000001));
  // The hash cannot tell number 1 from 0x7F000001, so a map has to rely on Equals to separate such
  // sets.
  EXPECT_EQ(TComparateurEnsembleRessources::GetHashCode(LHaut), h);

  TypeEnsembleGenreRessourceEtNumero A, B;
  for (auto r : {R(G::Salle, 3), R(G::Professeur, 8), R(G::Classe, 1)}) A.Add(r);
  // Same references, added in another order: equality and hash must not depend on it, or the map
  // below would make two entries.
  for (auto r : {R(G::Classe, 1), R(G::Salle, 3), R(G::Professeur, 8)}) B.Add(r);
  EXPECT_TRUE(TComparateurEnsembleRessources::Equals(A, B));
  EXPECT_EQ(KComparateurEnsembleRessources(A), KComparateurEnsembleRessources(B));

  // The comparator is passed twice, once as the hash function and once as the equality test.
  std::unordered_map<TypeEnsembleGenreRessourceEtNumero, int, TComparateurEnsembleRessources,
                     TComparateurEnsembleRessources>
      LParEnsemble;
  LParEnsemble[A] = 1;
  // B finds the entry made by A and raises it from 1 to 2, so with LUn the map holds two entries,
  // not three.
  LParEnsemble[B] += 1;
  LParEnsemble[LUn] = 7;
  EXPECT_EQ(LParEnsemble.size(), 2u);
  EXPECT_EQ(LParEnsemble.at(A), 2);
}

}  // namespace genre_ressource_test
}  // namespace tessaron
