/*
 * Checks an order that maps positions to integer elements, with -1 marking an empty position. Two
 * helpers convert between such an order and a plain vector, writing through SetElement and reading
 * back through GetElement, so that a test compares whole contents at once. The moves come from a
 * table of cases, each run on a newly built order, so no case depends on the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/OrdresNodeTreeControl.h"

namespace tessaron {
namespace {

std::vector<int> ElementsOrdres(const TOrdresNodeTreeControl& AOrdres) {
  std::vector<int> LElements;
  for (int i = 0; i < AOrdres.Count(); ++i) LElements.push_back(AOrdres.GetElement(i));
  return LElements;
}

// The constructor fixes the count, and SetElement then only replaces the -1 found at existing
// positions.
TOrdresNodeTreeControl OrdresDepuis(const std::vector<int>& AElements) {
  TOrdresNodeTreeControl LOrdres(static_cast<int>(AElements.size()));
  for (int i = 0; i < LOrdres.Count(); ++i) LOrdres.SetElement(i, AElements[i]);
  return LOrdres;
}

TEST(OrdresNodeTreeControl, UnOrdreNeufNeTientQueMoinsUn) {
  TOrdresNodeTreeControl LOrdres(3);
  EXPECT_EQ(LOrdres.Count(), 3);
  EXPECT_EQ(ElementsOrdres(LOrdres), (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(LOrdres.GetOrdre(0), -1);
  LOrdres.SetElement(1, 7);
  EXPECT_EQ(LOrdres.GetOrdre(7), 1);
  // Vider puts -1 back everywhere but keeps the count of 3; a negative count given to the
  // constructor is taken as 0.
  LOrdres.Vider();
  EXPECT_EQ(ElementsOrdres(LOrdres), (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(TOrdresNodeTreeControl(-4).Count(), 0);
}

TEST(OrdresNodeTreeControl, LesPositionsHorsDeLOrdreSontRefusees) {
  TOrdresNodeTreeControl LOrdres(2);
  EXPECT_THROW(LOrdres.GetElement(2), ERangeError);
  // Here -1 is out of range; it does not mean the last position, as it does in the lists.
  EXPECT_THROW(LOrdres.GetElement(-1), ERangeError);
  EXPECT_THROW(LOrdres.SetElement(2, 0), ERangeError);
  EXPECT_EQ(ElementsOrdres(LOrdres), (std::vector<int>{-1, -1}));
}

TEST(OrdresNodeTreeControl, CopieReprendLeNombreEtLesElements) {
  TOrdresNodeTreeControl LCopie(5);
  LCopie.Copie(OrdresDepuis({4, 2}));
  EXPECT_EQ(LCopie.Count(), 2);
  EXPECT_EQ(ElementsOrdres(LCopie), (std::vector<int>{4, 2}));
}

// Resultat tells whether the order changed; where it is false, Attendu is the starting order.
struct TCasInsererOrdres {
  const char* Nom;
  int Origine;
  int Cible;
  bool Avant;
  bool Resultat;
  std::vector<int> Attendu;
};

TEST(OrdresNodeTreeControl, InsererDeplaceEnDecalantCeuxDuMilieu) {
  // The elements 10 ... 14 at positions 0 ... 4, one position left empty.
  const std::vector<int> LDepart{10, 11, 12, 13, 14, -1};
  // Removing the origin first shifts what follows it: moving 10 before 13 puts it at position 2,
  // since 13 has slipped from 3 to 2. An origin or target of -1 must be refused even though the
  // empty position holds that value.
  const TCasInsererOrdres LCas[] = {
      {"vers l'arriere, avant la cible", 10, 13, true, true, {11, 12, 10, 13, 14, -1}},
      {"vers l'arriere, apres la cible", 10, 13, false, true, {11, 12, 13, 10, 14, -1}},
      {"vers l'avant, avant la cible", 14, 11, true, true, {10, 14, 11, 12, 13, -1}},
      {"vers l'avant, apres la cible", 14, 11, false, true, {10, 11, 14, 12, 13, -1}},
      {"voisin suivant, apres lui", 11, 12, false, true, {10, 12, 11, 13, 14, -1}},
      {"voisin precedent, avant lui", 12, 11, true, true, {10, 12, 11, 13, 14, -1}},
      {"jusqu'au bout", 10, 14, false, true, {11, 12, 13, 14, 10, -1}},
      {"deja juste avant la cible", 11, 12, true, false, LDepart},
      {"deja juste apres la cible", 12, 11, false, false, LDepart},
      {"origine absente", 20, 12, true, false, LDepart},
      {"cible absente", 12, 20, false, false, LDepart},
      {"meme element", 12, 12, true, false, LDepart},
      {"origine vide (-1)", -1, 12, true, false, LDepart},
      {"cible vide (-1)", 12, -1, false, false, LDepart},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto LOrdres = OrdresDepuis(LDepart);
    EXPECT_EQ(LOrdres.Inserer(c.Origine, c.Cible, c.Avant), c.Resultat);
    EXPECT_EQ(ElementsOrdres(LOrdres), c.Attendu);
  }
}

}  // namespace
}  // namespace tessaron
