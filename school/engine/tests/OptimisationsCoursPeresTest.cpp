/*
 * Checks when a father course counts as homogeneous with its sons, how that verdict is stored
 * while a bracket is open, and which class parts become phantom as a result. Each test builds
 * courses in a fresh base, then either asks CalculerHomogeneite, which answers directly, or opens
 * a bracket and reads the stored flags. Data must be in place before a bracket opens, because the
 * flags are computed on opening and EstCoursTotalementHomogene relies on them only until it
 * closes. The last test compares a father's relations with a room group to the most its sons use
 * at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/noyau/Format.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/OptimisationsCoursPeres.h"
#include "school/engine/VerificateurCoursPere.h"
#include "school/engine/tests/BaseMoteurEssai.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {
namespace {

using GR = TypeGenreRessource;
using GP = TypeGenrePeriode;
using essai::Annee;
using essai::Semaines;

// Works on a copy of the options in force and changes one flag, so the other settings stay as they
// were.
TypeOptionsNebrix Options(bool AOptimiser) {
  TypeOptionsNebrix o = OptionsNebrix();
  o.evaluateur.optimiser_cousins_peres_homogenes = AOptimiser;
  return o;
}

class CoursPeres : public ::testing::Test {
 protected:
  uint32_t Partition(uint32_t AClasse) {
    TypePartition r;
    Base->XiPartition()->ValeursParDefaut(r);
    // The counter moves on at each call, giving PA then PB, so the partitions of one test have
    // distinct names.
    r.Nom = u"P" + UString(1, char16_t(u'A' + FPartitions++));
    r.NumeroClasse = AClasse;
    return Refs.Creer(Base->XiPartition(), r);
  }
  uint32_t Partie(uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse r;
    Base->XiPartieDeClasse()->ValeursParDefaut(r);
    r.Nom = u"p" + UString(1, char16_t(u'a' + FParties++));
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    return Refs.Creer(Base->XiPartieDeClasse(), r);
  }
  uint32_t GroupeDeSalles(int32_t AOccurrences) {
    TypeSalle r;
    Base->XiSalle()->ValeursParDefaut(r);
    // Room groups draw on the same counter as the parts: after parts pa and pb, the next group is
    // GC.
    r.Nom = u"G" + UString(1, char16_t(u'A' + FParties++));
    r.NombreDOccurences = AOccurrences;
    return Refs.Creer(Base->XiSalle(), r);
  }
  void Avec(uint32_t ACours, GR AGenre, uint32_t ANumero) {
    // Calling this n times with the same arguments makes n relations; the room-group test depends
    // on that.
    Base.Ressource(ACours, AGenre, ANumero, Annee());
  }
  TypeHomogeneiteCours Stocke(uint32_t ACours) {
    return Base->XiCours()->Article(ACours).Homogeneite;
  }
  TypeFantomitudePartie Fantome(uint32_t APartie) {
    return Base->XiPartieDeClasse()->Article(APartie).Fantomitude;
  }

  essai::TBaseMoteurEssai Base;
  TReferencesRequisesEssai Refs;
  // Member order matters: the base exists and the option is on before Opt is built, and
  // destruction runs the other way, so Opt goes first.
  TOptionsNebrixTemporaires Optimiser{Options(true)};
  TOptimisationsCoursPeres Opt{Base.B()};
  int32_t FPartitions = 0, FParties = 0;
};

// Expected results of CalculerHomogeneite. Neither set holds hHomogene, which the tests find in
// the stored flags once a bracket has been opened.
const TypeHomogeneiteCours KSansMatiere{hHomogeneOccupation, hHomogeneSite};
const TypeHomogeneiteCours KTrois{hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite};

TEST_F(CoursPeres, UnProfesseurPourDeuxMatieres) {
  const uint32_t t = Base.Professeur(), m1 = Base.Matiere(), m2 = Base.Matiere();
  const uint32_t f = Base.Pere(2, Annee(), GP::SemaineAB);
  Avec(f, GR::Professeur, t);
  // The two sons fill places 0 and 1 of the two-place father with its own teacher, so only the
  // subject can break homogeneity.
  Avec(Base.Fils(f, 0, 1, Annee(), GP::SemaineAB, m1), GR::Professeur, t);
  const uint32_t s2 = Base.Fils(f, 1, 1, Annee(), GP::SemaineAB, m2);
  Avec(s2, GR::Professeur, t);
  EXPECT_EQ(Opt.CalculerHomogeneite(f), KSansMatiere);
  // One subject: all three, and the bracket stores the whole.
  TypeCours c = Base->XiCours()->Article(s2);
  c.NumeroMatiere = m1;
  // c is a local copy, so the new subject counts only once it is written back to the base.
  Base->XiCours()->Modifier(s2, c);
  EXPECT_EQ(Opt.CalculerHomogeneite(f), KTrois);
  {
    TParentheseCoursPeres p(&Opt, 0, Annee());
    EXPECT_TRUE(Stocke(f).Contient(hHomogene));
    EXPECT_TRUE(Opt.EstCoursTotalementHomogene(f));
    // The base holds one father, and its sons are not counted.
    EXPECT_EQ(CompteursCoursPeres().Homogenes, 1);
  }
  // Closed: the stored flags are no longer trusted.
  EXPECT_TRUE(Stocke(f).Contient(hHomogene));
  EXPECT_FALSE(Opt.EstCoursTotalementHomogene(f));
  EXPECT_TRUE(Opt.EstCoursTotalementHomogene(s2));  // not a father
}

TEST_F(CoursPeres, PereHebdomadaireAvecUnFilsEnSemaineA) {
  const uint32_t t = Base.Professeur();
  const uint32_t f = Base.Pere(1, Annee(), GP::SemaineAB);
  Avec(f, GR::Professeur, t);
  // The father occupies weeks A and B but this son only A. Half of the occupation is uncovered,
  // and the result is the empty set, without even the site flag.
  Avec(Base.Fils(f, 0, 1, Annee(), GP::SemaineA), GR::Professeur, t);
  EXPECT_EQ(Opt.CalculerHomogeneite(f), TypeHomogeneiteCours{});
  // With its week-B brother it is whole.
  Avec(Base.Fils(f, 0, 1, Annee(), GP::SemaineB), GR::Professeur, t);
  EXPECT_TRUE(Opt.CalculerHomogeneite(f).Contient(hHomogeneOccupation));
}

// The class of the father is replaced in the sons by the two parts of one
// partition; a second partition exists.
TEST_F(CoursPeres, ClasseCouverteParLesPartiesDUnePartition) {
  const uint32_t k = Base.Classe();
  const uint32_t p1 = Partition(k), p2 = Partition(k);
  // Parts a and b make up the first partition, c and d the second.
  const uint32_t a = Partie(k, p1), b = Partie(k, p1), c = Partie(k, p2), d = Partie(k, p2);
  const uint32_t f = Base.Pere(1, Annee(), GP::SemaineAB);
  Avec(f, GR::Classe, k);
  Avec(Base.Fils(f, 0, 1, Annee()), GR::PartieDivision, a);
  Avec(Base.Fils(f, 0, 1, Annee()), GR::PartieDivision, b);
  TypeEnsembleCardinal ab;
  ab.Add({a, b});
  // Not related to the other partition's parts: not covered.
  EXPECT_FALSE(Opt.ClasseCouverteParParties(k, ab));
  EXPECT_EQ(Opt.CalculerHomogeneite(f), TypeHomogeneiteCours{});
  // Adds the four links a-c, a-d, b-c and b-d. Covering the class needs both parts of p1 and their
  // links to the parts of p2.
  for (uint32_t x : {a, b})
    for (uint32_t y : {c, d}) Base.Lien(x, y);
  EXPECT_TRUE(Opt.ClasseCouverteParParties(k, ab));
  EXPECT_TRUE(Opt.CalculerHomogeneite(f).Contient(hHomogeneOccupation));
  TypeEnsembleCardinal a1;
  // Part a is linked to c and d by now, but without its sister b it does not cover the class.
  a1.Add(a);
  EXPECT_FALSE(Opt.ClasseCouverteParParties(k, a1));
}

TEST_F(CoursPeres, OptionInactive) {
  // Replaces, for this test, the active option that the fixture put in place.
  TOptionsNebrixTemporaires sans(Options(false));
  const uint32_t t = Base.Professeur();
  const uint32_t f = Base.Pere(1, Annee(), GP::SemaineAB);
  Avec(f, GR::Professeur, t);
  Avec(Base.Fils(f, 0, 1, Annee()), GR::Professeur, t);
  Opt.FixerOptimisationsCoursPeres(0, Annee());
  // The opening is counted even with the option off, but nothing is computed: the stored flags
  // stay empty and the father is not reported homogeneous.
  EXPECT_EQ(Opt.Compteur(), 1);
  EXPECT_TRUE(TOptimisationsCoursPeres::AvecOptimisationCoursPeres(&Opt));
  EXPECT_EQ(Opt.NombreCalculs(), 0u);
  EXPECT_EQ(Stocke(f), TypeHomogeneiteCours{});
  EXPECT_FALSE(Opt.EstCoursTotalementHomogene(f));
  Opt.LibererOptimisationsCoursPeres();
  EXPECT_FALSE(TOptimisationsCoursPeres::AvecOptimisationCoursPeres(nullptr));
}

TEST_F(CoursPeres, ParenthesesImbriqueesEtException) {
  const uint32_t t = Base.Professeur();
  const uint32_t f = Base.Pere(1, Annee(), GP::SemaineAB);
  Avec(f, GR::Professeur, t);
  const uint32_t fils = Base.Fils(f, 0, 1, Annee());
  Avec(fils, GR::Professeur, t);
  Opt.FixerOptimisationsCoursPeres(0, Annee());
  // A nested opening only raises the counter to 2; the flags computed by the first one are kept.
  Opt.FixerOptimisationsCoursPeres(0, Annee());
  EXPECT_EQ(Opt.NombreCalculs(), 1u);
  EXPECT_EQ(Opt.Compteur(), 2);
  // Three closings for two openings: the counter stops at 0 instead of going negative, so a later
  // opening still starts from 0.
  for (int i = 0; i < 3; ++i) Opt.LibererOptimisationsCoursPeres();
  EXPECT_EQ(Opt.Compteur(), 0);
  try {
    TParentheseCoursPeres p(&Opt, 0, Annee());
    // Leaving the block by an exception runs the destructor of p, which closes the bracket.
    throw std::runtime_error("x");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Opt.Compteur(), 0);
  // The counter was back at 0, so the bracket in the try block was an outermost one and computed
  // the flags a second time.
  EXPECT_EQ(Opt.NombreCalculs(), 2u);
  // Opened for a son: its father is not trusted as homogeneous.
  {
    // Naming a son marks its father as being changed. The flags of f still hold hHomogene, yet
    // EstCoursTotalementHomogene refuses it while this bracket lasts.
    TParentheseCoursPeres p(&Opt, fils, Annee());
    EXPECT_EQ(Opt.PereDontFilsModifie(), f);
    EXPECT_TRUE(Opt.Homogeneite(f).Contient(hHomogene));
    EXPECT_FALSE(Opt.EstCoursTotalementHomogene(f));
  }
  TParentheseCoursPeres p(&Opt, 0, Annee());
  EXPECT_TRUE(Opt.EstCoursTotalementHomogene(f));
}

TEST_F(CoursPeres, PartiesFantomes) {
  const uint32_t k = Base.Classe();
  const uint32_t p1 = Partition(k);
  const uint32_t a = Partie(k, p1), b = Partie(k, p1);
  // A course of both parts, then one of part a alone.
  const uint32_t ensemble = Base.Cours(1, Annee());
  Avec(ensemble, GR::PartieDivision, a);
  Avec(ensemble, GR::PartieDivision, b);
  const uint32_t seule = Base.Cours(1, Annee());
  Avec(seule, GR::PartieDivision, a);
  {
    TParentheseCoursPeres p(&Opt, 0, Annee());
    // Part a also has a course without b, so it must stay real. Part b is met only together with
    // a, so it adds nothing of its own.
    EXPECT_EQ(Opt.Fantomitude(a), fPartieNonFantome);
    EXPECT_EQ(Opt.Fantomitude(b), fPartieFantomeCarToutesSoeursEnsembles);
  }
  // A second class in a totally homogeneous father where it is a resource.
  const uint32_t k2 = Base.Classe();
  const uint32_t q = Partition(k2);
  const uint32_t c = Partie(k2, q), d = Partie(k2, q), e = Partie(k2, q);
  const uint32_t t = Base.Professeur(), m = Base.Matiere();
  const uint32_t f = Base.Pere(1, Annee(), GP::SemaineAB);
  Avec(f, GR::Classe, k2);
  Avec(f, GR::Professeur, t);
  // Three sons at the same place, one per part, together stand for the whole class k2 that the
  // father carries.
  for (uint32_t x : {c, d, e}) {
    const uint32_t s = Base.Fils(f, 0, 1, Annee(), GP::SemaineAB, m);
    Avec(s, GR::PartieDivision, x);
    Avec(s, GR::Professeur, t);
  }
  // A part without any course.
  const uint32_t k3 = Base.Classe();
  const uint32_t sansCours = Partie(k3, Partition(k3));
  // A new bracket is needed: the first one closed before the courses of k2 and the part of k3
  // existed.
  TParentheseCoursPeres p(&Opt, 0, Annee());
  EXPECT_TRUE(Opt.EstCoursTotalementHomogene(f));
  EXPECT_EQ(Opt.Fantomitude(c), fPartieFantomeSubstituableClasse);
  EXPECT_EQ(Fantome(e), fPartieFantomeSubstituableClasse);
  // With no course at all, there is none where the part appears without its sisters, so the
  // condition holds by default.
  EXPECT_EQ(Opt.Fantomitude(sansCours), fPartieFantomeCarToutesSoeursEnsembles);
}

struct CasGroupeSalles {
  const char* Nom;
  int32_t Pere;  // relations of the father with the group
  struct Fils {
    uint32_t Place;
    uint32_t Duree;
    GP Periode;
    int32_t Relations;
  };
  std::vector<Fils> Fils;
  // Largest number of relations the sons have with the group at one place of one week, as the
  // verifier should find it.
  int32_t MaxFils;
};

TEST_F(CoursPeres, OccurrencesDuGroupeDeSallesDuPere) {
  // In the second case the first son covers places 0 and 1 and the second covers place 1, so place
  // 1 needs 2 while the father has 1: a fault. In the first case the sons share a place but not a
  // week, so the maximum stays 1.
  const CasGroupeSalles cas[] = {
      {"A et B a la meme place", 1, {{0, 1, GP::SemaineA, 1}, {0, 1, GP::SemaineB, 1}}, 1},
      {"deux fils hebdomadaires a la meme place",
       1,
       {{0, 2, GP::SemaineAB, 1}, {1, 1, GP::SemaineAB, 1}},
       2},
      {"le pere en a deux", 2, {{0, 2, GP::SemaineAB, 1}, {1, 1, GP::SemaineAB, 1}}, 2},
      {"a des places differentes", 1, {{0, 1, GP::SemaineAB, 1}, {1, 1, GP::SemaineAB, 1}}, 1},
      {"un fils avec deux occurrences", 1, {{0, 1, GP::SemaineQ, 2}}, 2},
      {"aucun fils", 1, {}, 0},
  };
  for (const CasGroupeSalles& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The group's own 3 occurrences play no part in the verdict, which compares the father's
    // relations with those of the sons.
    const uint32_t g = GroupeDeSalles(3);
    const uint32_t f = Base.Pere(2, Annee(), GP::SemaineAB);
    for (int32_t i = 0; i < c.Pere; ++i) Avec(f, GR::Salle, g);
    for (const auto& x : c.Fils) {
      const uint32_t s = Base.Fils(f, x.Place, x.Duree, Annee(), x.Periode);
      for (int32_t i = 0; i < x.Relations; ++i) Avec(s, GR::Salle, g);
    }
    TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere v(Base.B());
    std::vector<UString> erreurs;
    const bool faute = c.Pere < c.MaxFils;
    EXPECT_EQ(v.Tester(f, &erreurs), faute);
    // The group is listed because the father uses it, even in the case without sons, where the
    // maximum is 0.
    ASSERT_EQ(v.OccurencesGroupes().size(), 1u);
    EXPECT_EQ(v.OccurencesGroupes().at(g), (TypeOccurences{c.Pere, c.MaxFils}));
    EXPECT_EQ(erreurs.size(), faute ? 1u : 0u);
    if (faute) {
      EXPECT_EQ(
          erreurs[0],
          Format(u"Le cours père %d ne contient pas suffisament d'occurence du groupe de salle %s",
                 {f, Base->XiSalle()->GetNom(g)}));
    }
    EXPECT_EQ(CousPereManqueOccurrencesGroupeSalles(*Base.B(), f), faute);
    if (faute) {
      // A father short of occurrences loses all its homogeneity flags, whatever its sons look like
      // otherwise.
      EXPECT_EQ(Opt.CalculerHomogeneite(f), TypeHomogeneiteCours{});
    }
  }
  // A simple course or a single room is never at fault.
  const uint32_t simple = Base.Cours(1, Annee());
  Avec(simple, GR::Salle, GroupeDeSalles(3));
  EXPECT_FALSE(CousPereManqueOccurrencesGroupeSalles(*Base.B(), simple));
}

}  // namespace
}  // namespace tessaron
