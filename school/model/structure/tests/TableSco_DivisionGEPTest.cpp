// The divisions, groups and MEF of the staging mirror: rows valid as
// created, names unique per establishment, the search by name across
// establishments, the compositions checked by kind, and the MEF of the
// divisions.
#include <gtest/gtest.h>

#include "school/model/structure/tests/BaseGEPEssai.h"

namespace tessaron {

namespace table_sco_division_gep_test {

using namespace base_gep_essai;

// The fixture offers two establishments, so the tests can tell names that clash within one from
// names that may repeat across both. The table pointers and E1 are read from Base, which must stay
// declared first.
class DivisionGEPTest : public ::testing::Test {
 protected:
  TBaseGEPEssaiPossedee Base;
  TXiDivisionGEP* Divisions = Base->DivisionsGEP;
  TXiGroupeGEP* Groupes = Base->GroupesGEP;
  TXiRelationGroupeDivisionGEP* Compositions = Base->RelationsGroupeDivision;
  const uint32_t E1 = Base->EtablissementPrincipal;
  const uint32_t E2 = TBaseGEPEssaiPossedee::Ligne(Base->EtablissementsBase, u"ANNEXE");

  // Creates one composition and returns its number. AGroupe is read according to AGenre: a number
  // of the groups table for tgr_GroupeComposante, of the divisions table for tgr_ClassePartie.
  uint32_t Composition(TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
    TypeRelationGroupeDivisionGEP r;
    r.GenreRelationRessourceGEP = AGenre;
    r.NumeroGroupe = AGroupe;
    r.NumeroDivision = ADivision;
    return Compositions->CreerArticle(r);
  }
};

TEST_F(DivisionGEPTest, UneDivisionOuUnGroupeNeufEstValide) {
  TypeDivisionGEP d;
  // InitialiserArticle supplies the default contract and the main establishment, so a name is all
  // that is left to fill in before creation.
  Divisions->InitialiserArticle(&d);
  d.Nom = u"3A";
  const uint32_t n = Divisions->CreerArticle(d);
  EXPECT_EQ(Divisions->Article(n).NumeroContrat, Base->ContratParDefaut);
  EXPECT_EQ(Divisions->Article(n).NumeroEtablissementBase, E1);
  TypeGroupeGEP g;
  Groupes->InitialiserArticle(&g);
  g.Nom = u"LATIN";
  const uint32_t m = Groupes->CreerArticle(g);
  EXPECT_EQ(Groupes->Article(m).NumeroContrat, Base->ContratParDefaut);
  EXPECT_EQ(Groupes->Article(m).NumeroEtablissementBase, E1);
  EXPECT_EQ(Divisions->ListerParContrat(Base->ContratParDefaut), TCardinalDynArray{n});
  EXPECT_EQ(Groupes->ListerParContrat(Base->ContratParDefaut), TCardinalDynArray{m});
  // Without contract or establishment, refused.
  d.NumeroContrat = 0;
  // A new name keeps the duplicate check out of the way: the missing contract is the only reason
  // for the refusal. The group does the same with its establishment.
  d.Nom = u"3B";
  EXPECT_THROW(Divisions->CreerArticle(d), EExceptionReferencementInvalide);
  g.NumeroEtablissementBase = 0;
  g.Nom = u"GREC";
  EXPECT_THROW(Groupes->CreerArticle(g), EExceptionReferencementInvalide);
  // The contract of a division cannot go.
  EXPECT_THROW(Base->Contrats->Supprimer(Base->ContratParDefaut),
               EExceptionReferencementArticleSurSuppression);
}

TEST_F(DivisionGEPTest, LesNomsParEtablissement) {
  // Created first, the division of E2 has the lower article number.
  const uint32_t a2 = DivisionGEPEssai(Divisions, E2, u"3A");
  const uint32_t a1 = DivisionGEPEssai(Divisions, E1, u"3A");
  // The flag is part of the key, so the same name in the same establishment is accepted once with
  // it and once without it.
  const uint32_t p1 = DivisionGEPEssai(Divisions, E1, u"3A", true);
  EXPECT_THROW(DivisionGEPEssai(Divisions, E1, u"3A"), EExceptionCreationImpossible);
  EXPECT_EQ(Divisions->GetNumeroParNom(E1, false, u"3A"), a1);
  EXPECT_EQ(Divisions->GetNumeroParNom(E2, false, u"3A"), a2);
  EXPECT_EQ(Divisions->GetNumeroParNom(E2, true, u"3A"), 0u);
  // Across establishments the lowest article number wins, so the answer is a2 of E2 even though E1
  // is the main establishment.
  EXPECT_EQ(Divisions->ChercherParNom(u"3A", false), a2);
  EXPECT_EQ(Divisions->ChercherParNom(u"3A", true), p1);
  EXPECT_EQ(Divisions->ChercherParNom(u"3B", false), 0u);
  EXPECT_EQ(Divisions->ListerParEtablissementBase(E1), (TCardinalDynArray{a1, p1}));

  const uint32_t g1 = GroupeGEPEssai(Groupes, E1, u"LATIN");
  const uint32_t g2 = GroupeGEPEssai(Groupes, E2, u"LATIN");
  const uint32_t g3 = GroupeGEPEssai(Groupes, E1, u"GREC");
  EXPECT_THROW(GroupeGEPEssai(Groupes, E2, u"LATIN"), EExceptionCreationImpossible);
  EXPECT_EQ(Groupes->GetNumeroParNom(E2, u"LATIN"), g2);
  // "GREC" was created after "LATIN" but is listed first: the list follows the names and not the
  // article numbers.
  EXPECT_EQ(Groupes->ListerParEtablissementBase(E1), (TCardinalDynArray{g3, g1}));

  // The main teacher, a person of the staging data.
  const uint32_t LProf = ProfesseurGEPEssai(Base->ProfesseursGEP, E1, u"1");
  TypeDivisionGEP d = Divisions->Article(a1);
  d.NumeroProfPrincipal = LProf;
  // The change has to succeed for the next check to mean anything, hence the assertion that stops
  // the test.
  ASSERT_TRUE(Divisions->Modifier(a1, d));
  EXPECT_EQ(Divisions->ListerParProfPrincipal(LProf), TCardinalDynArray{a1});
  // 999 is no teacher's number, so the changed reference is refused.
  d.NumeroProfPrincipal = 999;
  EXPECT_THROW(Divisions->Modifier(a1, d), EExceptionReferencementInvalide);
}

TEST_F(DivisionGEPTest, LesCompositionsSelonLeGenre) {
  const uint32_t d1 = DivisionGEPEssai(Divisions, E1, u"3A");
  const uint32_t d2 = DivisionGEPEssai(Divisions, E1, u"3B");
  const uint32_t d3 = DivisionGEPEssai(Divisions, E1, u"3C");
  const uint32_t g = GroupeGEPEssai(Groupes, E1, u"LATIN");
  // d2 and d3 are no group, g is no division beyond the first number.
  ASSERT_EQ(Groupes->NbArticles(), 1);
  const struct {
    TypeGenreRelationRessourceGEP Genre;
    uint32_t Groupe;
    bool Accepte;
  } LCas[] = {
      {tgr_GroupeComposante, g, true},  {tgr_GroupeComposante, d2, false},
      {tgr_GroupeComposante, 0, false}, {tgr_ClassePartie, d3, true},
      {tgr_ClassePartie, 999, false},
  };
  for (const auto& c : LCas) {
    if (c.Accepte)
      EXPECT_NE(Composition(c.Genre, c.Groupe, d1), 0u) << int(c.Genre) << " " << c.Groupe;
    else
      EXPECT_THROW(Composition(c.Genre, c.Groupe, d1), EExceptionReferencementInvalide)
          << int(c.Genre) << " " << c.Groupe;
  }
  Composition(tgr_GroupeComposante, g, d2);
  Composition(tgr_ClassePartie, d3, d2);
  // The pair g and d2 was already linked two lines above with the same kind. The division, unlike
  // the group, is checked the same way for both kinds and may not be 0.
  EXPECT_THROW(Composition(tgr_GroupeComposante, g, d2), EExceptionCreationImpossible);
  EXPECT_THROW(Composition(tgr_GroupeComposante, g, 0), EExceptionReferencementInvalide);

  // Four rows exist by now: g with d1 and d2 under one kind, d3 with d1 and d2 under the other.
  // Counting by group g must therefore give 2 and not 4.
  EXPECT_EQ(Compositions->ListerParGroupeComposante(g).size(), 2u);
  TypeEnsembleCardinal LDivisions = Compositions->EnsembleDivisionsDuGroupe(g);
  EXPECT_EQ(LDivisions.Count(), 2);
  EXPECT_TRUE(LDivisions.Contains(d1));
  EXPECT_TRUE(LDivisions.Contains(d2));
  EXPECT_EQ(Compositions->ListerDivisionsParClassePartie(d3), (TCardinalDynArray{d1, d2}));
  // A division and a group can bear the same number, since they live in different tables. The kind
  // must keep the rows of a group from being listed for a division.
  EXPECT_EQ(Compositions->ListerDivisionsParClassePartie(d1), TCardinalDynArray{});
  // d1 is attached to d3, which gives d3. The link is read in one direction only: d3 itself is
  // attached to nothing and gives 0.
  EXPECT_EQ(Compositions->GetGroupeClassePartie(d1), d3);
  EXPECT_EQ(Compositions->GetGroupeClassePartie(d3), 0u);
  // Both kinds count here, one row with g and one with d3.
  EXPECT_EQ(Compositions->ListerParDivision(d1).size(), 2u);
  // Rows named by a composition cannot go.
  EXPECT_THROW(Groupes->Supprimer(g), EExceptionReferencementArticleSurSuppression);
  // The deletion check follows the kind as well: d3 is held through the same field that holds g,
  // but as a division.
  EXPECT_THROW(Divisions->Supprimer(d3), EExceptionReferencementArticleSurSuppression);
}

TEST_F(DivisionGEPTest, LesMEFDesDivisions) {
  TypeMEFStat4GEP s;
  s.Code = u"2111";
  const uint32_t LStat = Base->MEFStat4->CreerArticle(s);
  EXPECT_THROW(Base->MEFStat4->CreerArticle(s), EExceptionCreationImpossible);
  EXPECT_EQ(Base->MEFStat4->GetNumeroParCode(u"2111"), LStat);
  // Builds a MEF from its two codes and its reference to a MEFStat4 row. That reference is
  // optional: 0 is accepted for m2, while 999 is refused.
  auto LMEF = [&](UStringView ACode, UStringView ACode2, uint32_t AStat) {
    TypeMEFGEP m;
    m.Code = UString(ACode);
    m.Code2 = UString(ACode2);
    m.NumeroMEFStat4 = AStat;
    return Base->MEFGEP->CreerArticle(m);
  };
  const uint32_t m1 = LMEF(u"10310019110", u"", LStat);
  // The two codes form the key together, so the same first code passes with another second one and
  // fails only when both repeat.
  const uint32_t m2 = LMEF(u"10310019110", u"B", 0);
  EXPECT_THROW(LMEF(u"10310019110", u"B", 0), EExceptionCreationImpossible);
  EXPECT_THROW(LMEF(u"X", u"", 999), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->MEFGEP->GetNumeroParCodes(u"10310019110", u"B"), m2);
  EXPECT_EQ(Base->MEFGEP->ListerParMEFStat4(LStat), TCardinalDynArray{m1});

  const uint32_t d = DivisionGEPEssai(Divisions, E1, u"6A");
  auto LLien = [&](uint32_t ADivision, uint32_t AMEF) {
    TypeRelationDivisionMEFGEP r;
    r.NumeroDivision = ADivision;
    r.NumeroMEF = AMEF;
    return Base->RelationsDivisionMEF->CreerArticle(r);
  };
  // The links are created in the reverse order of the MEF. The list still gives l1 before l2, so
  // it follows the MEF number and not the order of creation.
  const uint32_t l2 = LLien(d, m2);
  const uint32_t l1 = LLien(d, m1);
  EXPECT_THROW(LLien(d, m1), EExceptionCreationImpossible);
  // Both ends of the link are required: a MEF of 0 is refused here, unlike the optional reference
  // from a MEF to its MEFStat4.
  EXPECT_THROW(LLien(d, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->RelationsDivisionMEF->ListerParDivision(d), (TCardinalDynArray{l1, l2}));
  EXPECT_EQ(Base->RelationsDivisionMEF->ListerMEFDeDivision(d), (TCardinalDynArray{m1, m2}));
  EXPECT_EQ(Base->RelationsDivisionMEF->ListerParMEF(m2), TCardinalDynArray{l2});
}

}  // namespace table_sco_division_gep_test

}  // namespace tessaron
