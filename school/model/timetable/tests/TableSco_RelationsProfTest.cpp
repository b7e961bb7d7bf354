// What is attached to teachers: the AHE hours and their sums by kind, the
// subjects (main first), the levels (by order of preference) and the
// subjects of substitutes; the empty teacher and the empty subject refused.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "school/model/timetable/tests/BaseMatieresEssai.h"
#include "school/model/timetable/tests/BaseProfsPrecisionsEssai.h"

namespace tessaron {

namespace table_sco_relations_prof_test {

using namespace base_profs_precisions_essai;
using base_ressources_essai::CreerArticlesInitiauxRessourcesEssai;
using base_ressources_essai::ProfesseurEssai;
using base_ressources_essai::TArticlesInitiauxRessourcesEssai;
using V = std::vector<uint32_t>;

// Checks the tables that attach hours, subjects and levels to teachers, and subjects to
// substitutes. Each test gets a new base with its initial rows, two teachers, two subjects and one
// level; the helpers fill one relation and return the row number that CreerArticle gives. The
// tests then compare the lists, sums and searches with those row numbers, or expect the exception
// of a refused row. Many expected lists depend on the order in which the fixture creates its rows,
// so that order is part of the tests.
class RelationsProfTest : public ::testing::Test {
 protected:
  TBasePossedeeEssai<TBaseProfsEssai> Base;
  TArticlesInitiauxRessourcesEssai I = CreerArticlesInitiauxRessourcesEssai(Base.get());
  uint32_t Dupont = ProfesseurEssai(Base.get(), I, u"DUPONT", u"Jean");
  uint32_t Martin = ProfesseurEssai(Base.get(), I, u"MARTIN", u"Anne");
  // Created before Anglais on purpose for the lists: those ordered by subject put Maths first,
  // which an order by name would not.
  uint32_t Maths = base_matieres_essai::MatiereEssai(Base->Matieres, u"Mathématiques", u"MATHS");
  uint32_t Anglais = base_matieres_essai::MatiereEssai(Base->Matieres, u"Anglais", u"ANG");
  uint32_t Sixieme = NiveauEssai(Base->NiveauxProf, u"6e");

  // The code also serves as the label. A second call with the same text in one test throws, even
  // with another genre, so each entry of a test needs its own code.
  uint32_t Entree(UStringView ACode, TypeGenreAHE AGenre) {
    TypeAHE r;
    Base->AHE->InitialiserArticle(&r);
    r.Code = UString(ACode);
    r.Libelle = UString(ACode);
    r.Genre = AGenre;
    return Base->AHE->CreerArticle(r);
  }
  uint32_t HeuresAHE(uint32_t AProf, uint32_t AEntree, double AHeures) {
    TypeRelationProfAHE r;
    Base->RelationsProfAHE->InitialiserArticle(&r);
    r.NumeroProfesseur = AProf;
    r.NumeroAHE = AEntree;
    r.DureeAHE = TypeDuree(AHeures);
    return Base->RelationsProfAHE->CreerArticle(r);
  }
  uint32_t MatiereProf(uint32_t AProf, uint32_t AMatiere, bool APrincipale = false) {
    TypeRelationProfMatiere r;
    Base->RelationsProfMatiere->InitialiserArticle(&r);
    r.NumeroProf = AProf;
    r.NumeroMatiere = AMatiere;
    r.MatierePrincipale = APrincipale;
    return Base->RelationsProfMatiere->CreerArticle(r);
  }
  uint32_t NiveauProf(uint32_t AProf, uint32_t ANiveau, int32_t AOrdre) {
    TypeRelationProfNiveau r;
    Base->RelationsProfNiveau->InitialiserArticle(&r);
    r.NumeroProf = AProf;
    r.NumeroNiveau = ANiveau;
    r.Ordre = AOrdre;
    return Base->RelationsProfNiveau->CreerArticle(r);
  }
  uint32_t MatiereRemplacant(uint32_t ARemplacant, uint32_t AMatiere) {
    TypeRelationRemplacantMatiere r;
    Base->RelationsRemplacantMatiere->InitialiserArticle(&r);
    r.NumeroRemplacant = ARemplacant;
    r.NumeroMatiere = AMatiere;
    return Base->RelationsRemplacantMatiere->CreerArticle(r);
  }
};

TEST_F(RelationsProfTest, LeProfesseurVideEtLaMatiereVideSontRefuses) {
  const uint32_t LEntree = Entree(u"HSA", Etablissement);
  struct TCas {
    const char* Nom;
    // One signature lets a single loop drive the four helpers; the lambdas for the hours and the
    // level drop the subject they receive.
    std::function<uint32_t(uint32_t AProf, uint32_t AMatiere)> Creer;
    bool AvecMatiere;  // the relation names a subject
  };
  const std::vector<TCas> LCas = {
      {"AHE", [&](uint32_t p, uint32_t) { return HeuresAHE(p, LEntree, 0.1); }, false},
      {"matiere", [&](uint32_t p, uint32_t m) { return MatiereProf(p, m); }, true},
      {"niveau", [&](uint32_t p, uint32_t) { return NiveauProf(p, Sixieme, 1); }, false},
      {"remplacant", [&](uint32_t p, uint32_t m) { return MatiereRemplacant(p, m); }, true},
  };
  for (const TCas& c : LCas) {
    EXPECT_THROW(c.Creer(I.ProfesseurVide, Maths), EExceptionReferencementInvalide) << c.Nom;
    // No row has the number 999: an absent teacher is refused with the same exception as the empty
    // one.
    EXPECT_THROW(c.Creer(999, Maths), EExceptionReferencementInvalide) << c.Nom;
    // Without this condition the hours and level lambdas would ignore the empty subject, create a
    // valid row for Dupont and fail the expectation.
    if (c.AvecMatiere) {
      EXPECT_THROW(c.Creer(Dupont, I.MatiereVide), EExceptionReferencementInvalide) << c.Nom;
    }
    // The teacher not yet designated is a teacher like another.
    EXPECT_NE(c.Creer(I.ProfesseurNonDesigne, Maths), 0u) << c.Nom;
  }
  // The loop varies only the teacher and the subject. Here the teacher is valid, so the refusal
  // can come only from the absent entry or level.
  EXPECT_THROW(HeuresAHE(Dupont, 999, 0.1), EExceptionReferencementInvalide);
  EXPECT_THROW(NiveauProf(Dupont, 999, 1), EExceptionReferencementInvalide);
}

TEST_F(RelationsProfTest, UneEntreeAHEParProfesseurMaisPourTousLesProfesseurs) {
  const uint32_t LHSA = Entree(u"HSA", Etablissement);
  const uint32_t a = HeuresAHE(Dupont, LHSA, 0.1);
  // The hours are not part of the key: 0.2 instead of 0.1 does not make a second row for the same
  // teacher and entry.
  EXPECT_THROW(HeuresAHE(Dupont, LHSA, 0.2), EExceptionCreationImpossible);
  const uint32_t b = HeuresAHE(Martin, LHSA, 0.2);
  EXPECT_EQ(Base->RelationsProfAHE->ListerParAHE(LHSA), (V{a, b}));
  EXPECT_EQ(Base->RelationsProfAHE->ListerParProfesseur(Martin), (V{b}));
  // An entry that no teacher uses gives an empty list, not an exception.
  EXPECT_EQ(Base->RelationsProfAHE->ListerParAHE(Entree(u"IMP", Academie)), V{});

  TypeAHE LMemeCodeEtLibelle;
  Base->AHE->InitialiserArticle(&LMemeCodeEtLibelle);
  // Only the genre differs from the entry made above, and that is not enough to tell two entries
  // apart.
  LMemeCodeEtLibelle.Code = LMemeCodeEtLibelle.Libelle = u"HSA";
  LMemeCodeEtLibelle.Genre = Academie;
  EXPECT_THROW(Base->AHE->CreerArticle(LMemeCodeEtLibelle), EExceptionCreationImpossible);
}

TEST_F(RelationsProfTest, LesHeuresAHESeSommentParGenre) {
  const uint32_t LEtab1 = Entree(u"HSA", Etablissement);
  const uint32_t LEtab2 = Entree(u"HSE", Etablissement);
  const uint32_t LAcad1 = Entree(u"IMP", Academie);
  const uint32_t LAcad2 = Entree(u"PAC", Academie);
  // The genres are mixed within each teacher, so a sum must look at the entry behind each row.
  // Dupont has 0.25 + 0.125 = 0.375 school hours, without the 0.5 of the academy; these fractions
  // are exact in binary.
  HeuresAHE(Dupont, LEtab1, 0.25);
  HeuresAHE(Dupont, LAcad1, 0.5);
  HeuresAHE(Dupont, LEtab2, 0.125);
  // This entry is shared with Dupont: the 1.0 must count in Martin's 1.0 + 2.0 = 3.0 and leave
  // Dupont's 0.5 alone.
  HeuresAHE(Martin, LAcad1, 1.0);
  HeuresAHE(Martin, LAcad2, 2.0);
  TXiRelationProfAHE* t = Base->RelationsProfAHE;
  EXPECT_DOUBLE_EQ(double(t->DureeAHEEtablissement(Dupont)), 0.375);
  EXPECT_DOUBLE_EQ(double(t->DureeAHEAcademie(Dupont)), 0.5);
  EXPECT_DOUBLE_EQ(double(t->DureeAHEAcademie(Martin)), 3.0);
  // Only academy entries: no school hours.
  EXPECT_DOUBLE_EQ(double(t->DureeAHEEtablissement(Martin)), 0.0);
  EXPECT_DOUBLE_EQ(double(t->DureeAHEDeGenre(I.ProfesseurNonDesigne, Academie)), 0.0);
}

TEST_F(RelationsProfTest, LaMatierePrincipaleVientEnPremier) {
  const uint32_t LPhysique = base_matieres_essai::MatiereEssai(Base->Matieres, u"Physique", u"PHY");
  const uint32_t a = MatiereProf(Dupont, Maths);
  const uint32_t b = MatiereProf(Dupont, LPhysique);
  // The main subject is created last and its number falls between Maths and Physique. Row order
  // would give a, b, c and subject order a, c, b, so only the flag explains c, a, b.
  const uint32_t c = MatiereProf(Dupont, Anglais, true);
  const uint32_t d = MatiereProf(Martin, Maths, true);
  TXiRelationProfMatiere* t = Base->RelationsProfMatiere;
  // The main subject first, then by subject, whatever the row numbers.
  EXPECT_EQ(t->ListerParProf(Dupont), (V{c, a, b}));
  // Seen from the subject, the flag moves nothing: d is a main subject and still follows a.
  EXPECT_EQ(t->ListerParMatiere(Maths), (V{a, d}));
  EXPECT_EQ(t->ChercherRelation(Dupont, LPhysique), b);
  EXPECT_EQ(t->ChercherRelation(Martin, LPhysique), 0u);
  // The flag is outside the key, so a subject already attached cannot be added again as the main
  // one.
  EXPECT_THROW(MatiereProf(Dupont, Maths, true), EExceptionCreationImpossible);
}

TEST_F(RelationsProfTest, LesNiveauxParOrdreDePreference) {
  const uint32_t LCinquieme = NiveauEssai(Base->NiveauxProf, u"5e");
  const uint32_t LQuatrieme = NiveauEssai(Base->NiveauxProf, u"4e");
  TXiRelationProfNiveau* t = Base->RelationsProfNiveau;
  const uint32_t a = NiveauProf(Dupont, LQuatrieme, 1);
  const uint32_t b = NiveauProf(Dupont, LCinquieme, TXiRelationProfNiveau::OrdreParDefaut());
  const uint32_t c = NiveauProf(Dupont, Sixieme, TXiRelationProfNiveau::OrdreParDefaut());
  const uint32_t d = NiveauProf(Martin, Sixieme, 1);
  // Increasing order; equal orders by level number (6e was made first).
  EXPECT_EQ(t->ListerParProf(Dupont), (V{a, c, b}));
  // The order of preference counts here too: d has order 1 and precedes c, which has order 2,
  // although c is the older row.
  EXPECT_EQ(t->ListerParNiveau(Sixieme), (V{d, c}));
  EXPECT_EQ(t->ChercherRelation(Martin, Sixieme), d);
  EXPECT_EQ(t->ChercherRelation(Martin, LQuatrieme), 0u);
  EXPECT_THROW(NiveauProf(Dupont, Sixieme, 5), EExceptionCreationImpossible);
  // The list of Dupont depends on this value: with a default of 1 the three levels would tie, and
  // 4e, made last, would move from first to last.
  EXPECT_EQ(TXiRelationProfNiveau::OrdreParDefaut(), 2);
}

TEST_F(RelationsProfTest, LesMatieresDesRemplacants) {
  TXiRelationRemplacantMatiere* t = Base->RelationsRemplacantMatiere;
  const uint32_t a = MatiereRemplacant(Martin, Maths);
  const uint32_t b = MatiereRemplacant(Dupont, Anglais);
  const uint32_t c = MatiereRemplacant(Dupont, Maths);
  // The later row comes first because Maths has the lower number; row order would give b, c.
  EXPECT_EQ(t->ListerParRemplacant(Dupont), (V{c, b}));
  // Again not the row order: Dupont was created before Martin, so c precedes a.
  EXPECT_EQ(t->ListerParMatiere(Maths), (V{c, a}));
  EXPECT_EQ(t->ChercherRelation(Dupont, Anglais), b);
  EXPECT_EQ(t->ChercherRelation(Martin, Anglais), 0u);
  EXPECT_THROW(MatiereRemplacant(Dupont, Anglais), EExceptionCreationImpossible);
}

}  // namespace table_sco_relations_prof_test

}  // namespace tessaron
