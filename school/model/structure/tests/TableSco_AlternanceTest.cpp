// The alternations table: its predefined numbers and their advisory
// protection, the row-declared index of origins, the code and origin
// lookups, the defaults of a new row, and the stored layout of its record.
#include <gtest/gtest.h>

#include "school/model/structure/tests/BaseScoEssai.h"

namespace tessaron {

namespace table_sco_alternance_test {

using namespace base_sco_essai;

// The base starts without the initial rows, so a test that needs predefined alternations creates
// them itself. Table is only a shortcut into Base and must stay declared after it.
class AlternanceTest : public ::testing::Test {
 protected:
  TBaseScoEssaiPossedee Base;
  TXiAlternance* Table = Base->Alternances;
};

TEST_F(AlternanceTest, SansNumeroEnregistreAucuneLigneNEstProtegee) {
  // The row carries a predefined origin, but no number has been registered with SetNumeroStd.
  // Protection follows the registered number and not the origin stored in the row.
  const uint32_t h = AlternanceEssai(Table, u"H", OCA_Pre_H);
  const uint32_t u = AlternanceEssai(Table, u"U");
  for (int o = OCA_Utilisateur; o <= OCA_Expl_Hebdo; ++o)
    EXPECT_EQ(Table->GetNumeroStd(static_cast<TypeOrigineCreationAlternance>(o)), 0u) << o;
  for (uint32_t n : {h, u}) {
    EXPECT_FALSE(Table->EstPredefinie(n));
    EXPECT_TRUE(Table->PeutModifier(n));
    EXPECT_TRUE(Table->PeutSupprimer(n));
  }
  // The lookup by origin finds the row all the same.
  EXPECT_EQ(Table->ChercherParOrigine(OCA_Pre_H), h);
}

TEST_F(AlternanceTest, UneLigneEnregistreeEstProtegeeParSesReponses) {
  const TArticlesInitiauxEssai i = CreerArticlesInitiauxEssai(Base.get());
  const uint32_t u = AlternanceEssai(Table, u"U");
  for (uint32_t n :
       {i.AlternanceVide, i.AlternanceH, i.AlternanceQ, i.AlternanceQ1, i.AlternanceQ2}) {
    EXPECT_TRUE(Table->EstPredefinie(n)) << n;
    EXPECT_FALSE(Table->PeutModifier(n)) << n;
    EXPECT_FALSE(Table->PeutSupprimer(n)) << n;
  }
  EXPECT_TRUE(Table->PeutModifier(u));
  EXPECT_TRUE(Table->PeutSupprimer(u));
  // Origins without a registered row answer 0, so a plain comparison with the registered numbers
  // would take 0 for a predefined row. It must be ruled out.
  EXPECT_FALSE(Table->EstPredefinie(0));
  EXPECT_FALSE(Table->EstPredefinie(99));
  // The protection is the services' to ask: the table itself lets a
  // predefined row change.
  TypeAlternance x = Table->Article(i.AlternanceH);
  x.Numerateur = 30;
  EXPECT_TRUE(Table->Modifier(i.AlternanceH, x));
}

TEST_F(AlternanceTest, UneOriginePredefinieEstUniqueUneOrigineExpliciteNon) {
  const uint32_t h = AlternanceEssai(Table, u"H", OCA_Pre_H);
  Table->SetNumeroStd(OCA_Pre_H, h);
  // The code H2 is free, so the refusal can only come from the origin.
  EXPECT_THROW(AlternanceEssai(Table, u"H2", OCA_Pre_H), EExceptionCreationImpossible);
  // Numbers are reused lowest first: the second weekly row takes the lower
  // number of a deleted row.
  const uint32_t u = AlternanceEssai(Table, u"U");
  const uint32_t e1 = AlternanceEssai(Table, u"S1", OCA_Expl_Hebdo);
  Table->Supprimer(u);
  const uint32_t e2 = AlternanceEssai(Table, u"S2", OCA_Expl_Hebdo);
  // This guards the lookup that follows. With e2 below e1 although created later, finding e2
  // proves that the lowest number wins and not the oldest row.
  ASSERT_LT(e2, e1);
  EXPECT_EQ(Table->ChercherParOrigine(OCA_Expl_Hebdo), e2);
  // The starting value 99 shows whether the call really writes its output.
  uint32_t n = 99;
  EXPECT_TRUE(Table->TrouverParOrigine(OCA_Expl_Hebdo, n));
  EXPECT_EQ(n, e2);
  // The origins without a predefined row register nothing.
  Table->SetNumeroStd(OCA_Expl_Hebdo, e2);
  Table->SetNumeroStd(OCA_Utilisateur, e1);
  EXPECT_EQ(Table->GetNumeroStd(OCA_Expl_Hebdo), 0u);
  EXPECT_EQ(Table->GetNumeroStd(OCA_Utilisateur), 0u);
  EXPECT_FALSE(Table->EstPredefinie(e2));
  // A lookup that only answers a unique origin.
  TypeAlternance LCle;
  LCle.OrigineCreation = OCA_Pre_H;
  // One row has the origin OCA_Pre_H, so its number comes back. Two rows share OCA_Expl_Hebdo, and
  // the answer is then 0, where ChercherParOrigine would give the lower one.
  EXPECT_EQ(Table->ChercherSiUnique(Table->IndexOrigineCreation(), LCle), h);
  LCle.OrigineCreation = OCA_Expl_Hebdo;
  EXPECT_EQ(Table->ChercherSiUnique(Table->IndexOrigineCreation(), LCle), 0u);
  // Users' rows are not in the index of origins.
  AlternanceEssai(Table, u"V");
  // Two things lead to 0 here: the user's origin is left out of the index although such a row
  // exists, and OCA_PreSiSem_S1 has no row.
  EXPECT_EQ(Table->ChercherParOrigine(OCA_Utilisateur), 0u);
  EXPECT_FALSE(Table->TrouverParOrigine(OCA_PreSiSem_S1, n));
  // A failed search overwrites n, which still held e2, so a caller never keeps a stale number.
  EXPECT_EQ(n, 0u);
}

TEST_F(AlternanceTest, RecherchesParCode) {
  const TArticlesInitiauxEssai i = CreerArticlesInitiauxEssai(Base.get());
  EXPECT_EQ(Table->ChercherParCode(u"Q2"), i.AlternanceQ2);
  EXPECT_EQ(Table->ChercherParCode(u""), i.AlternanceVide);
  // The whole code, not a prefix.
  EXPECT_EQ(Table->ChercherParCode(u"Q"), i.AlternanceQ);
  // As for origins, the output goes from 99 to 0 when nothing is found.
  uint32_t n = 99;
  EXPECT_FALSE(Table->TrouverParCode(u"Q3", n));
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(Table->TrouverParCode(u"H", n));
  EXPECT_EQ(n, i.AlternanceH);
  EXPECT_EQ(Table->GetCode(i.AlternanceQ1), u"Q1");
  // Reading the code of a missing row does not throw.
  EXPECT_EQ(Table->GetCode(99), u"");
}

TEST_F(AlternanceTest, UneNouvelleLigneEstHebdomadaireSansSemaine) {
  TypeAlternance r;
  // The fields are filled with other values first, to show that InitialiserArticle overwrites them
  // and does not rely on a fresh record.
  r.OrigineCreation = OCA_Pre_Q;
  r.Numerateur = 5;
  r.DomaineAlternance = SemainesEssai(1, 3);
  Table->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCA_Utilisateur);
  EXPECT_EQ(r.Numerateur, 0u);
  EXPECT_EQ(r.ChoixFrequence, CChoixFrequenceH);
  EXPECT_TRUE(r.DomaineAlternance.EstVide());
}

TEST(Alternance, LeChoixDeFrequencesTientEnUnOctet) {
  EXPECT_EQ(InfoType<TypeChoixFrequencePlace>()->Taille32, 1u);
  // The frequencies are bits of one byte: QZ1 is 2, QZ2 is 4, and QZ is both together, 2 + 4 = 6.
  // A change in the order of the values would change the stored byte.
  const std::pair<TypeChoixFrequencePlace, uint8_t> LCas[] = {{CChoixFrequenceH, 1},
                                                              {CChoixFrequenceQZ1, 2},
                                                              {CChoixFrequenceQZ2, 4},
                                                              {CChoixFrequenceQZ, 6}};
  for (const auto& [e, o] : LCas) EXPECT_EQ(*e.Octets(), o);
}

TEST(Alternance, LesEnregistrementsGardentLOrdreDeLeursChampsEtDeLeursValeurs) {
  struct TCas {
    const TInfoType* Type;
    std::vector<UString> Champs;
  };
  // The lists give the fields in order, so moving, renaming or adding a field fails here even when
  // the rest of the code still compiles.
  const TCas LCas[] = {
      {InfoType<TypeAlternance>(),
       {u"Ident", u"OrigineCreation", u"Code", u"Numerateur", u"ChoixFrequence",
        u"DomaineAlternance"}},
      {InfoType<TypeCalendrier>(), {u"Ident", u"Libelle", u"ModeleCalendrier", u"Rang"}},
      {InfoType<TypePeriodeCalendrier>(),
       {u"Ident", u"OrigineCreation", u"Libelle", u"DomainePeriode", u"Abreviation",
        u"LibelleRacine", u"Couleur", u"EstCloturee"}},
      {InfoType<TypeRelationAlternancePeriodeCalendrierCalendrier>(),
       {u"Ident", u"OrigineCreation", u"NumeroAlternance", u"NumeroPeriodeCalendrier",
        u"NumeroCalendrier"}},
  };
  for (const TCas& c : LCas) {
    std::vector<UString> LNoms;
    for (const auto& ch : c.Type->Champs) LNoms.push_back(ch.Nom);
    EXPECT_EQ(LNoms, c.Champs) << VersUtf8(c.Type->Nom);
  }
  // Each enumeration is stored in one byte, and its number of names is fixed. A value added or
  // removed has to be reflected here.
  const std::pair<const TInfoType*, size_t> LEnumerations[] = {
      {InfoType<TypeOrigineCreationAlternance>(), 15},
      {InfoType<TypeModeleCalendrier>(), 5},
      {InfoType<TypeOrigineCreationPeriodeCalendrier>(), 5},
      {InfoType<TypeOrigineCreationRAPCC>(), 8},
  };
  for (const auto& [t, n] : LEnumerations) {
    EXPECT_EQ(t->Taille32, 1u) << VersUtf8(t->Nom);
    EXPECT_EQ(t->NomsEnumeration.size(), n) << VersUtf8(t->Nom);
  }
  // The enumerator serves directly as an index into the names, which works only while the values
  // run from 0 without gaps. A value inserted earlier without its name would shift this entry.
  EXPECT_EQ(InfoType<TypeOrigineCreationAlternance>()->NomsEnumeration[OCA_Expl_Hebdo],
            u"OCA_Expl_Hebdo");
  EXPECT_EQ(InfoType<TypeOrigineCreationRAPCC>()->NomsEnumeration[OCRAPCC_Expl_Hebdo],
            u"OCRAPCC_Expl_Hebdo");
}

}  // namespace table_sco_alternance_test

}  // namespace tessaron
