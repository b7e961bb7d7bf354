// The civilities' initial rows: the four predefined civilities protected
// once the base is new or read, given back by a rollback, none after the
// table is emptied until the rows are ensured again, and a user's "Mme"
// taking the predefined origin rather than a second "Mme".
#include <gtest/gtest.h>

#include <vector>

#include "school/base/BaseXiSco.h"
#include "school/forms/people/FormesScoCivilitesCoordonnees.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/model/people/TableSco_Civilite.h"

namespace tessaron::essai {

namespace {

TListeDeclarationsTables DeclarationsCivilites() {
  return {&DeclarationCivilite()};
}

constexpr TypeOrigineCreationCivilite KPredefinies[] = {OCC_Pre_Monsieur, OCC_Pre_Mademoiselle,
                                                        OCC_Pre_Madame, OCC_Pre_MonsieurMadame};

// The numbers of the four predefined civilities, in the order of origins.
std::vector<uint32_t> Predefinies(TXiCivilite* ACivilites) {
  std::vector<uint32_t> r;
  for (TypeOrigineCreationCivilite o : KPredefinies) r.push_back(ACivilites->TrouverParOrigine(o));
  return r;
}

// Each of the four refused by both guards, a user's civility by neither.
void AttendreProtegees(TXiCivilite* ACivilites, uint32_t AUtilisateur, bool AProtegees) {
  for (uint32_t n : Predefinies(ACivilites)) {
    ASSERT_NE(n, 0u);
    EXPECT_EQ(ACivilites->PeutModifier(n), !AProtegees) << n;
    EXPECT_EQ(ACivilites->PeutSupprimer(n), !AProtegees) << n;
  }
  EXPECT_TRUE(ACivilites->PeutModifier(AUtilisateur));
  EXPECT_TRUE(ACivilites->PeutSupprimer(AUtilisateur));
}

}  // namespace

TEST(CivilitesProtegees, LesQuatreApresLesArticlesInitiauxEtAUnRollback) {
  TBaseFormesScoEssai b(DeclarationsCivilites());
  b.Nouvelle();
  TXiCivilite* c = b.Xi()->XiCivilite();
  ASSERT_EQ(c->NbArticles(), 4);
  EXPECT_EQ(c->ArticlesProteges(), Predefinies(c));
  TypeCivilite r;
  c->ValeursParDefaut(r);
  EXPECT_EQ(r.OrigineCreation, OCC_Utilisateur);
  r.Nom = u"Dr";
  const uint32_t LDocteur = c->CreerArticle(r);
  AttendreProtegees(c, LDocteur, true);

  // Emptied in a level rolled back: the rows and their protection are back.
  c->DebutTransaction();
  c->Vider();
  EXPECT_TRUE(c->ArticlesProteges().empty());
  c->Rollback();
  ASSERT_EQ(c->NbArticles(), 5);
  AttendreProtegees(c, LDocteur, true);

  // Emptied: no civility protected until the initial rows run again; those
  // of a level rolled back are gone with it.
  c->Vider();
  EXPECT_TRUE(c->ArticlesProteges().empty());
  c->DebutTransaction();
  b.Xi()->TraiterArticlesInitiaux(&TXiCivilite::ClasseStatique(), false);
  EXPECT_EQ(c->ArticlesProteges().size(), 4u);
  c->Rollback();
  EXPECT_EQ(c->NbArticles(), 0);
  EXPECT_TRUE(c->ArticlesProteges().empty());
  for (TypeOrigineCreationCivilite o : KPredefinies) {
    TypeCivilite p;
    c->ValeursParDefaut(p);
    p.OrigineCreation = o;
    p.Nom = u"C" + UString(1, static_cast<char16_t>(u'0' + o));
    const uint32_t n = c->CreerArticle(p);
    EXPECT_TRUE(c->PeutModifier(n) && c->PeutSupprimer(n)) << o;
  }
  b.Xi()->TraiterArticlesInitiaux(&TXiCivilite::ClasseStatique(), true);
  EXPECT_EQ(c->NbArticles(), 4);
  EXPECT_EQ(c->ArticlesProteges(), Predefinies(c));
}

TEST(CivilitesProtegees, UneMmeDUtilisateurDevientPredefinieEtProtegee) {
  TBaseFormesScoEssai b(DeclarationsCivilites());
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TXiCivilite* c = b.Xi()->XiCivilite();
  TypeCivilite r;
  c->ValeursParDefaut(r);
  r.Nom = u"Mme";
  const uint32_t n = c->CreerArticle(r);
  EXPECT_TRUE(c->PeutSupprimer(n));
  // Checking only: neither claimed nor created, nothing protected.
  b.Xi()->TraiterArticlesInitiaux(&TXiCivilite::ClasseStatique(), true);
  EXPECT_EQ(c->NbArticles(), 1);
  EXPECT_EQ(c->Article(n).OrigineCreation, OCC_Utilisateur);
  EXPECT_TRUE(c->ArticlesProteges().empty());
  b.Xi()->TraiterArticlesInitiaux(&TXiCivilite::ClasseStatique(), false);
  EXPECT_EQ(c->NbArticles(), 4);
  EXPECT_EQ(c->TrouverParOrigine(OCC_Pre_Madame), n);
  EXPECT_EQ(c->Article(n).Nom, u"Mme");
  EXPECT_FALSE(c->PeutModifier(n));
  EXPECT_FALSE(c->PeutSupprimer(n));
  EXPECT_EQ(c->ArticlesProteges().size(), 4u);
}

}  // namespace tessaron::essai
