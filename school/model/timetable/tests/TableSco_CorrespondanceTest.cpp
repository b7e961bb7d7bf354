// The correspondences with the timetable product.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "school/model/timetable/tests/BaseInformationBaseEssai.h"

namespace tessaron {

namespace table_sco_correspondance_test {

using namespace base_information_base_essai;

// The constructor body runs after all members are initialised, including those declared below it,
// so it can use Base, and the numbers it stores are not overwritten by their initial 0.
class CorrespondanceTest : public ::testing::Test {
 protected:
  CorrespondanceTest() {
    // Idents apart from article numbers, so that a lookup by number fails.
    Base->Professeurs->SetDernierIdent(100);
    // These rows must come after the change of the last Ident, otherwise they would already have
    // received Idents from the ordinary sequence.
    P = LigneEssaiIB(Base->Professeurs, u"P");
    P2 = LigneEssaiIB(Base->Professeurs, u"P2");
    C = LigneEssaiIB(Base->Classes, u"6A");
  }
  // The second label is empty unless given. The reference is an Ident and not an article number,
  // so callers convert with Ident first.
  uint32_t Creer(TypeCorrespondanceRessourceKiV AGenre, uint32_t AIdentQRV,
                 const char16_t* ALibelle1, const char16_t* ALibelle2 = u"") {
    TypeCorrespondance r;
    Correspondances->InitialiserArticle(&r);
    r.Genre = AGenre;
    r.IdentQRV = AIdentQRV;
    r.Libelle1KiV = ALibelle1;
    r.Libelle2KiV = ALibelle2;
    return Correspondances->CreerArticle(r);
  }
  uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->GetIdent(ANumero); }

  TBaseInformationBaseEssaiPossedee Base;
  TXiCorrespondance* Correspondances = Base->Correspondances;
  uint32_t P = 0, P2 = 0, C = 0;
};

TEST_F(CorrespondanceTest, OneRowPerLabelsAndKind) {
  const uint32_t IdP = Ident(Base->Professeurs, P);
  // Checks the premise of the fixture: if both numbers were equal, a lookup by article number
  // would pass unnoticed.
  ASSERT_NE(IdP, P);
  Creer(ProfKiV, IdP, u"DUPONT", u"Jean");
  // Another teacher does not help: the kind and the two labels form the key, whatever they refer
  // to. The next rows change one label or the kind and are accepted.
  EXPECT_THROW(Creer(ProfKiV, Ident(Base->Professeurs, P2), u"DUPONT", u"Jean"),
               EExceptionCreationImpossible);
  EXPECT_NE(Creer(ProfKiV, IdP, u"DUPONT", u"Jeanne"), 0u);
  EXPECT_NE(Creer(SalleKiV, 5, u"DUPONT", u"Jean"), 0u);
  EXPECT_NE(Creer(ClasseKiV, Ident(Base->Classes, C), u"DUPONT", u"Jean"), 0u);
}

TEST_F(CorrespondanceTest, IdentQRVNamesARowOfTheKindByIdent) {
  // Rooms have no table: any Ident, 0 included.
  const std::pair<uint32_t, const char16_t*> LSalles[] = {{0, u"S0"}, {1, u"S1"}, {77777, u"S2"}};
  for (const auto& [i, l] : LSalles) EXPECT_NE(Creer(SalleKiV, i, l), 0u) << i;
  const struct {
    TypeCorrespondanceRessourceKiV Genre;
    uint32_t IdentQRV;
  } LRefusees[] = {
      {ProfKiV, 0},                        // never null
      {ProfKiV, P},                        // an article number, not an Ident
      {ProfKiV, Ident(Base->Classes, C)},  // a class's Ident
      {ClasseKiV, Ident(Base->Professeurs, P)},
      {MatiereKiV, 1},
  };
  // The same label serves for all the refused rows. Its acceptance just below shows that it was
  // never the obstacle and that the failed attempts left no row behind.
  for (const auto& c : LRefusees)
    EXPECT_THROW(Creer(c.Genre, c.IdentQRV, u"X"), EExceptionReferencementInvalide)
        << int(c.Genre) << " " << c.IdentQRV;
  Creer(ProfKiV, Ident(Base->Professeurs, P), u"X");
  // The correspondence holds only an Ident, yet it protects the teacher from deletion. P2, which
  // no row refers to, can go.
  EXPECT_THROW(Base->Professeurs->Supprimer(P), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(Base->Professeurs->Supprimer(P2));
}

TEST_F(CorrespondanceTest, ListerParRessource) {
  const uint32_t IdP = Ident(Base->Professeurs, P);
  const uint32_t a = Creer(ProfKiV, IdP, u"A");
  const uint32_t b = Creer(ProfKiV, IdP, u"B");
  Creer(ProfKiV, Ident(Base->Professeurs, P2), u"C");
  // Same IdentQRV under another kind: it must stay out of the list, since the number only has
  // meaning within its kind.
  Creer(SalleKiV, IdP, u"D");
  std::vector<uint32_t> LListe = Correspondances->ListerParRessource(ProfKiV, IdP);
  // Sorted before comparing, so the test does not depend on the order in which the table returns
  // the rows.
  std::sort(LListe.begin(), LListe.end());
  EXPECT_EQ(LListe, (std::vector<uint32_t>{a, b}));
  EXPECT_TRUE(Correspondances->ListerParRessource(GroupeKiV, IdP).empty());
}

}  // namespace table_sco_correspondance_test

}  // namespace tessaron
