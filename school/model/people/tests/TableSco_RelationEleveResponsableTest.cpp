// The family links and the pupil-responsible relations: the legal ranks
// (one first and one second legal responsible per pupil, any number of
// others), the lists by pupil, responsible and link, the selectors of
// ranks, and whether a pupil can be reached by SMS.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/people/tests/BaseResponsablesEssai.h"

namespace tessaron {

namespace table_sco_relation_eleve_responsable_test {

using namespace base_responsables_essai;
using V = std::vector<uint32_t>;

class RelationEleveResponsableTest : public ::testing::Test, protected TResponsablesEssai {
 protected:
  TXiRelationEleveResponsable* T() const { return B->Relations; }
  uint32_t Lien(const char16_t* ALibelle, const char16_t* ACode) {
    TypeLienParente r;
    B->LiensParente->InitialiserArticle(&r);
    r.LibelleLong = ALibelle;
    r.CodeSconet = ACode;
    return B->LiensParente->CreerArticle(r);
  }
  uint32_t Personne() { return Responsable(u"R" + U(std::to_string(++FPersonnes)), u""); }

 private:
  int FPersonnes = 0;
};

TEST_F(RelationEleveResponsableTest, UnLibelleParLienLesCodesPartages) {
  const uint32_t LPere = Lien(u"Père", u"10");
  EXPECT_THROW(Lien(u"PÈRE", u"11"), EExceptionCreationImpossible);
  const uint32_t LTuteur = Lien(u"Tuteur", u"10");
  EXPECT_NE(LPere, LTuteur);

  const uint32_t e = Eleve(), r = Personne();
  TypeRelationEleveResponsable x;
  T()->InitialiserArticle(&x);
  x.NumeroEleve = e;
  x.NumeroResponsable = r;
  x.NumeroLienParente = 999;
  EXPECT_THROW(T()->CreerArticle(x), EExceptionReferencementInvalide);
  x.NumeroLienParente = LPere;
  const uint32_t n = T()->CreerArticle(x);
  EXPECT_EQ(T()->ListerParLienParente(LPere), (V{n}));
  EXPECT_TRUE(T()->ListerParLienParente(LTuteur).empty());
  // The pupil and the responsible are required.
  for (uint32_t TypeRelationEleveResponsable::*c :
       {&TypeRelationEleveResponsable::NumeroEleve,
        &TypeRelationEleveResponsable::NumeroResponsable}) {
    TypeRelationEleveResponsable y = x;
    y.NumeroEleve = Eleve();
    y.*c = 0;
    EXPECT_THROW(T()->CreerArticle(y), EExceptionReferencementInvalide);
  }
}

TEST_F(RelationEleveResponsableTest, UnPremierUnSecondEtDesResponsablesNonLegaux) {
  const uint32_t e = Eleve(), f = Eleve();
  const uint32_t p = Personne(), s = Personne(), a = Personne(), b = Personne(), x = Personne();
  const uint32_t rp = Relation(e, p, 1), rs = Relation(e, s, 2), ra = Relation(e, a, 0),
                 rb = Relation(e, b, 0);
  EXPECT_THROW(Relation(e, x, 1), EExceptionCreationImpossible);
  EXPECT_THROW(Relation(e, x, 2), EExceptionCreationImpossible);
  EXPECT_THROW(Relation(e, a, 0), EExceptionCreationImpossible);  // the pair again
  EXPECT_NE(Relation(f, p, 1), 0u);                               // another pupil's first

  EXPECT_EQ(T()->GetResponsablePrincipal(e), p);
  EXPECT_EQ(T()->GetResponsableSecondaire(e), s);
  EXPECT_EQ(T()->TrouverParRangLegal(e, 1), rp);
  EXPECT_EQ(T()->TrouverParRangLegal(e, 0), 0u);
  EXPECT_EQ(T()->GetResponsableSecondaire(f), 0u);
  EXPECT_EQ(T()->TrouverRelation(e, a), ra);
  EXPECT_EQ(T()->TrouverRelation(f, a), 0u);

  // A non-legal responsible raised to a rank that is taken: refused.
  TypeRelationEleveResponsable y = T()->Article(rb);
  y.ResponsableLegal = 2;
  EXPECT_THROW(T()->Modifier(rb, y), EExceptionModificationImpossible);
  T()->Supprimer(rs);
  T()->Modifier(rb, y);
  EXPECT_EQ(T()->GetResponsableSecondaire(e), b);
}

TEST_F(RelationEleveResponsableTest, LesListesDUnEleveEtDUnResponsable) {
  const uint32_t e = Eleve(), f = Eleve(), g = Eleve();
  const uint32_t a = Personne(), b = Personne(), c = Personne();
  // Created out of number order, so that each list shows its own order.
  const uint32_t ec = Relation(e, c, 1), ea = Relation(e, a, 0), eb = Relation(e, b, 2);
  const uint32_t ga = Relation(g, a, 2), fa = Relation(f, a, 0);
  EXPECT_EQ(T()->ListerParEleve(e), (V{ea, ec, eb}));  // by rank
  EXPECT_EQ(T()->ListerResponsablesDEleve(e), (V{a, b, c}));
  EXPECT_EQ(T()->ListerParResponsable(a), (V{ea, fa, ga}));
  EXPECT_EQ(T()->ListerElevesDeResponsable(a), (V{e, f, g}));
  EXPECT_EQ(T()->NombreEleves(a), 3u);
  EXPECT_EQ(T()->ListerElevesSousResponsabiliteLegale(a), (V{g}));
  EXPECT_EQ(T()->ListerElevesSousResponsabiliteLegale(c), (V{e}));
  EXPECT_EQ(T()->NombreEleves(999), 0u);
  EXPECT_TRUE(T()->ListerParEleve(999).empty());
}

// Selectors 0 to 4 keep ranks 0, 1, 2, 1 and 2, and 0 to 2; a rank above 2
// is never kept and any other selector keeps nothing.
TEST_F(RelationEleveResponsableTest, LesResponsablesSelonLeSelecteurDeRang) {
  const uint32_t e = Eleve(), seul = Eleve();
  const uint32_t p = Personne(), s = Personne(), a = Personne(), b = Personne(), t = Personne();
  Relation(e, t, 3);
  Relation(e, b, 0);
  Relation(e, s, 2);
  Relation(e, p, 1);
  Relation(e, a, 0);
  Relation(seul, p, 1);
  const struct {
    int32_t Selecteur;
    V Attendu;
  } LCas[] = {
      {SRL_NonLegaux, {b, a}},
      {SRL_Principal, {p}},
      {SRL_Secondaire, {s}},
      {SRL_Legaux, {p, s}},
      {SRL_LegauxEtAutres, {b, a, p, s}},
      {5, {}},
      {-1, {}},
  };
  for (const auto& k : LCas)
    EXPECT_EQ(T()->ListerResponsablesSelonRang(e, k.Selecteur), k.Attendu) << k.Selecteur;
  EXPECT_EQ(T()->ListerResponsablesDeRang(e, 3), (V{t}));
  EXPECT_EQ(T()->ListerResponsablesDeRang(e, 0), (V{b, a}));
  EXPECT_TRUE(T()->ADeuxResponsablesLegaux(e));
  EXPECT_FALSE(T()->ADeuxResponsablesLegaux(seul));
  EXPECT_EQ(T()->ListerResponsablesSelonRang(seul, SRL_Legaux), (V{p}));
}

// A responsible is reached when it receives the pupil's information, its
// address allows SMS and holds a mobile number.
TEST_F(RelationEleveResponsableTest, AucunResponsableJoignableParSMS) {
  const uint32_t LJoignable = Adresse({u"", u"", u"", 0, true, u"0601020304"});
  const uint32_t LSansSMS = Adresse({u"", u"", u"", 0, false, u"0601020304"});
  const uint32_t LSansPortable = Adresse({u"", u"", u"", 0, true, u"  "});
  const struct {
    const char* Nom;
    uint32_t Adresse;
    bool InfosEleve;
  } LResponsables[] = {
      {"joignable", LJoignable, true}, {"sans infos", LJoignable, false},
      {"sans SMS", LSansSMS, true},    {"sans portable", LSansPortable, true},
      {"sans adresse", 0, true},
  };
  EXPECT_TRUE(T()->AucunResponsableJoignableParSMS(Eleve())) << "sans responsables";
  const uint32_t LTous = Eleve();
  for (const auto& k : LResponsables) {
    const uint32_t r = Responsable(U(k.Nom), u"", 0, k.Adresse);
    const uint32_t e = Eleve();
    Relation(e, r, 0, k.InfosEleve);
    Relation(LTous, r, 0, k.InfosEleve);
    EXPECT_EQ(T()->AucunResponsableJoignableParSMS(e), &k != LResponsables) << k.Nom;
    EXPECT_EQ(T()->EstDestinataireInfosEleve(r, e), k.InfosEleve) << k.Nom;
  }
  EXPECT_FALSE(T()->AucunResponsableJoignableParSMS(LTous));
}

}  // namespace table_sco_relation_eleve_responsable_test

}  // namespace tessaron
