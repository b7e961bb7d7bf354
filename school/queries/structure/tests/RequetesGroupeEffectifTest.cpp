// The group composition queries (classes and groups of each other, levels,
// grading modes, GAEV groups, groups sharing partitions) and the head
// counts (declared, counted at today, over a domain, of a course).
#include <gtest/gtest.h>

#include <vector>

#include "school/model/settings/HorlogeModele.h"
#include "school/queries/structure/tests/BaseElevesEssai.h"

namespace tessaron {

namespace requetes_groupe_effectif_test {

using namespace base_eleves_essai;
using N = std::vector<uint32_t>;
using GN = TypeGenreNotation;
using R = TypeGenreRessource;

class RequetesGroupeTest : public TEssaiEleves {};

// A group of one part of a class draws on that class, and the class feeds
// it; the numbers 0 belong to nothing.
TEST_F(RequetesGroupeTest, ClassesEtGroupesLesUnsDesAutres) {
  const uint32_t c = Classe(u"5A");
  const uint32_t k = Classe(u"5B");
  const uint32_t p = Partie(c, Partition(c, u"Demi"), u"Demi 1");
  const uint32_t gp = Groupe(u"GP", {P(p)});
  const uint32_t gc = Groupe(u"GC", {C(k)});
  N r;
  ReqGroupe().ClassesDuGroupe(gp, r);
  EXPECT_EQ(r, N{c});
  ReqGroupe().GroupesDeClasse(c, r);
  EXPECT_EQ(r, N{gp});
  ReqGroupe().GroupesDeClasse(k, r);
  EXPECT_EQ(r, N{gc});
  EXPECT_TRUE(ReqGroupe().EstGroupeDeClasse(gp, c));
  EXPECT_FALSE(ReqGroupe().EstGroupeDeClasse(gc, c));
  EXPECT_FALSE(ReqGroupe().EstGroupeDeClasse(0, c));
  EXPECT_FALSE(ReqGroupe().EstGroupeDeClasse(gp, 0));
}

TEST_F(RequetesGroupeTest, GenreNotationUnique) {
  struct Cas {
    TypeGenresNotation genres;
    GN attendu;
  };
  for (const Cas& c : std::vector<Cas>{{{}, GN::Aucun},
                                       {{GN::Annuelle}, GN::Annuelle},
                                       {{GN::Trimestrielle, GN::Semestrielle}, GN::Multiple},
                                       {{GN::Multiple}, GN::Multiple},
                                       {{GN::Aucun, GN::Annuelle}, GN::Multiple}}) {
    EXPECT_EQ(TRequetesGroupe::GenreNotationUnique(c.genres), c.attendu);
  }
  static_assert(sizeof(TypeGenresNotation) == 1);
  const uint32_t g = Groupe(
      u"G", {C(Classe(u"A", 0, 0, GN::Trimestrielle)), C(Classe(u"B", 0, 0, GN::Semestrielle))});
  EXPECT_EQ(ReqGroupe().GenreNotationDuGroupe(g), GN::Multiple);
  EXPECT_EQ(ReqGroupe().GenresNotationDuGroupe(g),
            (TypeGenresNotation{GN::Trimestrielle, GN::Semestrielle}));
}

// The group's level: highest standard rank, smallest number on a tie; the
// pupils' level only when they all come from classes of one level.
TEST_F(RequetesGroupeTest, Niveaux) {
  const uint32_t n6 = Niveau(u"6E", 1);
  const uint32_t n3 = Niveau(u"3E", 4);
  const uint32_t x1 = Niveau(u"X1");
  const uint32_t x2 = Niveau(u"X2");
  const uint32_t c6 = Classe(u"6A", n6), c3 = Classe(u"3A", n3), cx2 = Classe(u"XB", x2),
                 cx1 = Classe(u"XA", x1);
  EXPECT_EQ(ReqGroupe().NiveauDuGroupe(Groupe(u"A", {C(c6), C(c3), C(Classe(u"SANS"))})), n3);
  EXPECT_EQ(ReqGroupe().NiveauDuGroupe(Groupe(u"B", {C(cx2), C(cx1)})), x1);
  EXPECT_EQ(ReqGroupe().NiveauDuGroupe(Groupe(u"C")), 0u);
  N r;
  ReqGroupe().NiveauxDuGroupe(Groupe(u"D", {C(c6), C(Classe(u"SANS2"))}), r);
  EXPECT_EQ(r, (N{0, n6}));

  const uint32_t e1 = Eleve(u"A"), e2 = Eleve(u"B");
  const uint32_t g = Groupe(u"E", {C(c6), C(c3)});
  MembreClasse(c6, e1, JourEssai(9, 1));
  const TDateTime d = JourEssai(9, 1), f = JourEssai(6, 30);
  EXPECT_EQ(ReqGroupe().NiveauDesElevesDuGroupe(g, d, f), n6);
  MembreClasse(c3, e2, JourEssai(9, 1));
  EXPECT_EQ(ReqGroupe().NiveauDesElevesDuGroupe(g, d, f), 0u);
  ReqGroupe().ClassesDesElevesDuGroupe(g, d, f, r);
  EXPECT_EQ(r, (N{c6, c3}));
}

// EstGAEV lets the flag decide for a group drawing on no class, where the
// pupil query's test finds no GAEV part.
TEST_F(RequetesGroupeTest, GroupesGAEV) {
  const uint32_t c = Classe(u"2A");
  const uint32_t pg = Partie(c, Partition(c, u"LV", true), u"Allemand");
  const uint32_t pf = Partie(c, Partition(c, u"Demi"), u"Demi 1");
  const uint32_t gGaev = Groupe(u"GA", {P(pg), P(pf)});
  const uint32_t gFixe = Groupe(u"GF", {P(pf)}, 0, true);
  const uint32_t gDeGroupe = Groupe(u"GG", {G(gFixe)}, 0, true);
  EXPECT_TRUE(ReqGroupe().EstGAEV(gGaev));
  EXPECT_FALSE(ReqGroupe().EstGAEV(gFixe));
  EXPECT_TRUE(ReqGroupe().EstGAEV(gDeGroupe));
  EXPECT_FALSE(Req().EstGroupeGAEV(gDeGroupe));
  EXPECT_TRUE(ReqGroupe().EstGAEV(Groupe(u"AUTO", {}, 0, true)));
}

// The groups sharing the partitions of the group's parts, never the group.
TEST_F(RequetesGroupeTest, GroupesDesPartitionsDuGroupe) {
  const uint32_t c = Classe(u"1A");
  const uint32_t k = Partition(c, u"Demi");
  const uint32_t p1 = Partie(c, k, u"Demi 1"), p2 = Partie(c, k, u"Demi 2");
  const uint32_t autre = Partie(c, Partition(c, u"Tiers"), u"Tiers 1");
  const uint32_t g = Groupe(u"G", {P(p1)});
  const uint32_t memePartie = Groupe(u"H", {P(p1)});
  const uint32_t soeur = Groupe(u"S", {P(p2)});
  Groupe(u"T", {P(autre)});
  N r;
  ReqGroupe().GroupesDesPartitionsDuGroupe(g, false, r);
  EXPECT_EQ(r, (N{memePartie, soeur}));
  ReqGroupe().GroupesDesPartitionsDuGroupe(g, true, r);
  EXPECT_EQ(r, N{soeur});
  ReqGroupe().GroupesDesPartitionsDuGroupe(soeur, false, r);
  EXPECT_EQ(r, (N{g, memePartie}));
}

TEST_F(RequetesGroupeTest, GroupeDeLEtablissement) {
  const uint32_t g = Groupe(u"G", {C(Classe(u"A", 0, 0, GN::Trimestrielle, 7))});
  EXPECT_TRUE(ReqGroupe().EstGroupeDeLEtablissement(g, 7));
  EXPECT_FALSE(ReqGroupe().EstGroupeDeLEtablissement(g, 8));
  EXPECT_FALSE(ReqGroupe().EstGroupeDeLEtablissement(Groupe(u"V"), 0));
}

class RequetesEffectifTest : public TEssaiEleves {
 protected:
  // Today, inside the year.
  TSourceAujourdhuiModele Aujourdhui{[] { return JourEssai(10, 1); }};
  TypeDomaine Annee = base_sco_essai::SemainesEssai(1, 52);
  uint32_t C1 = Classe(u"6A");
  uint32_t C2 = Classe(u"6B");
  uint32_t E1 = Eleve(u"A");
  uint32_t E2 = Eleve(u"B");
  uint32_t E3 = Eleve(u"C");
};

TEST_F(RequetesEffectifTest, DeclareEtReel) {
  MembreClasse(C1, E1, JourEssai(9, 1));
  MembreClasse(C1, E2, JourEssai(9, 1), JourEssai(9, 20));
  const uint32_t LDeclaree = Classe(u"6C", 0, 28);
  MembreClasse(LDeclaree, E3, JourEssai(9, 1));
  EXPECT_EQ(ReqEffectif().EffectifDeclare(R::Classe, C1), 0);
  EXPECT_EQ(ReqEffectif().EffectifDeclare(R::Classe, 9999), 0);
  EXPECT_EQ(ReqEffectif().EffectifDeclare(R::Salle, 1), -1);
  EXPECT_EQ(ReqEffectif().Effectif(R::Classe, C1), 1);
  EXPECT_EQ(ReqEffectif().Effectif(R::Classe, LDeclaree), 28);
  EXPECT_EQ(ReqEffectif().EffectifReel(R::Classe, LDeclaree), 1);
  EXPECT_EQ(ReqEffectif().Effectif(R::Professeur, 1), -1);
  // Today is bounded to the year: before it, the first day counts.
  {
    TSourceAujourdhuiModele LAvant{[] { return DateEssai(2025, 1, 1); }};
    EXPECT_EQ(ReqEffectif().EffectifReel(R::Classe, C1), 2);
  }
}

// A component's declared count stands for its pupils; the others are
// counted; a GAEV part without a declared count makes it unknown.
TEST_F(RequetesEffectifTest, EffectifDUnGroupe) {
  const uint32_t LDeclaree = Partie(C1, Partition(C1, u"Demi"), u"Demi 1", 25);
  MembreClasse(C2, E1, JourEssai(9, 1));
  MembreClasse(C2, E2, JourEssai(9, 1));
  const uint32_t g = Groupe(u"G", {P(LDeclaree), C(C2)});
  EXPECT_EQ(ReqEffectif().Effectif(R::Groupe, g), 27);
  int32_t LTotal = 0;
  N LComptes;
  EXPECT_EQ(
      ReqEffectif().EffectifSurDomaine(R::Groupe, g, Annee, JourEssai(10, 1), LTotal, LComptes),
      27);
  EXPECT_EQ(LTotal, 25);
  EXPECT_EQ(LComptes, (N{E1, E2}));

  const uint32_t LGaev = Partie(C1, Partition(C1, u"LV", true), u"Anglais");
  const uint32_t gGaev = Groupe(u"GA", {P(LGaev), C(C2)});
  EXPECT_EQ(ReqEffectif().Effectif(R::Groupe, gGaev), -1);
  EXPECT_EQ(ReqEffectif().Effectif(R::PartieDivision, LGaev), -1);
  EXPECT_EQ(
      ReqEffectif().EffectifSurDomaine(R::Groupe, gGaev, Annee, JourEssai(10, 1), LTotal, LComptes),
      -1);
}

// A course's head count: each pupil once across its group and classes, a
// declared class count in place of its pupils, -1 through a GAEV part.
TEST_F(RequetesEffectifTest, EffectifDUnCours) {
  const uint32_t LDemi = Partie(C1, Partition(C1, u"Demi"), u"Demi 1");
  for (uint32_t e : {E1, E2}) MembreClasse(C1, e, JourEssai(9, 1));
  MembrePartie(LDemi, E1, JourEssai(9, 1));
  const uint32_t g = Groupe(u"G", {P(LDemi)});
  RessourceCours(1, R::Groupe, g);
  RessourceCours(1, R::Classe, C1);
  EXPECT_EQ(ReqEffectif().EffectifDuCoursSurDomaine(1, Annee), 2);

  // The group's class components are counted through the group only.
  const uint32_t LDeclaree = Classe(u"6D", 0, 30);
  MembreClasse(LDeclaree, E3, JourEssai(9, 1));
  RessourceCours(2, R::Groupe, Groupe(u"H", {C(C1)}));
  RessourceCours(2, R::Classe, C1);
  RessourceCours(2, R::PartieDivision, LDemi);
  RessourceCours(2, R::Classe, LDeclaree);
  EXPECT_EQ(ReqEffectif().EffectifDuCoursSurDomaine(2, Annee), 32);

  const uint32_t LGaev = Partie(C2, Partition(C2, u"LV", true), u"Anglais");
  RessourceCours(3, R::Classe, C1);
  RessourceCours(3, R::PartieDivision, LGaev);
  EXPECT_EQ(ReqEffectif().EffectifDuCoursSurDomaine(3, Annee), -1);
}

}  // namespace requetes_groupe_effectif_test

}  // namespace tessaron
