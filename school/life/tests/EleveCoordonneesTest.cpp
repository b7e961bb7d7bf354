// The pupil's contact-details setters: the value handed to the existing
// record, or a new default record holding it alone and named by the pupil;
// the telephone's other half kept; an unknown town refused before anything
// is made; the array forms' counting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "school/interfaces/core/ExceptionsServices.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Ville.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_eleve_coordonnees {

using essai_vie_scolaire::TVieScolaireEssai;

// The fields the setters reach, for comparison.
auto Champs(const TypeCoordonnees& c) {
  return std::make_tuple(c.Adresse1, c.Adresse2, c.Adresse3, c.Adresse4, c.CodePostal,
                         c.NumeroVille, c.NumeroPays, c.TelephonePortable.Indicatif,
                         c.TelephonePortable.Numero, c.SMSAutorise, c.Email, c.EmailAutorise,
                         c.CourrierPapierAutorise);
}

class EleveCoordonnees : public ::testing::Test {
 protected:
  TXiCoordonnees* C() { return E.Base->XiCoordonnees(); }
  const TypeCoordonnees& De(uint32_t AEleve) {
    return C()->Article(E.Eleve(AEleve).NumeroCoordonnees);
  }
  TVieScolaireEssai E;
};

// Each setter on a pupil without contact details, then with them: the one
// field set, the others at their defaults or as they were.
TEST_F(EleveCoordonnees, CreeesOuModifiees) {
  TypeVille v;
  E.Base->XiVille()->ValeursParDefaut(v);
  v.Libelle = u"Lyon";
  const uint32_t LVille = E.Refs.Creer(E.Base->XiVille(), v);
  TypeCoordonnees LDefaut;
  C()->ValeursParDefaut(LDefaut);
  const struct {
    const char* Cas;
    std::function<void(IServiceEleve&, uint32_t)> Appel;
    std::function<void(TypeCoordonnees&)> Attendu;  // applied to the former record
  } KCas[] = {
      {"code postal", [](IServiceEleve& s, uint32_t n) { s.ModifierCodePostal(n, u"69001"); },
       [](TypeCoordonnees& c) { c.CodePostal = u"69001"; }},
      {"adresse 3", [](IServiceEleve& s, uint32_t n) { s.ModifierAdresse3(n, u"Bât. C"); },
       [](TypeCoordonnees& c) { c.Adresse3 = u"Bât. C"; }},
      {"ville", [&](IServiceEleve& s, uint32_t n) { s.ModifierVille(n, LVille); },
       [&](TypeCoordonnees& c) { c.NumeroVille = LVille; }},
      {"portable",
       [](IServiceEleve& s, uint32_t n) { s.ModifierTelephonePortable(n, u"0611223344"); },
       [](TypeCoordonnees& c) { c.TelephonePortable.Numero = u"0611223344"; }},
      {"indicatif",
       [](IServiceEleve& s, uint32_t n) { s.ModifierIndicatifTelephonique(n, u"+33"); },
       [](TypeCoordonnees& c) { c.TelephonePortable.Indicatif = u"+33"; }},
      {"sms", [](IServiceEleve& s, uint32_t n) { s.ModifierSMSAutorise(n, true); },
       [](TypeCoordonnees& c) { c.SMSAutorise = true; }},
      {"courrier", [](IServiceEleve& s, uint32_t n) { s.ModifierAccepteCourrier(n, true); },
       [](TypeCoordonnees& c) { c.CourrierPapierAutorise = true; }},
      {"email autorise", [](IServiceEleve& s, uint32_t n) { s.ModifierEmailAutorise(n, true); },
       [](TypeCoordonnees& c) { c.EmailAutorise = true; }},
  };
  // The record a pupil already holds: every field set, so that a setter
  // that touches another one shows.
  TypeCoordonnees LPlein = LDefaut;
  LPlein.Adresse1 = u"1 rue";
  LPlein.CodePostal = u"75000";
  LPlein.TelephonePortable = {u"+32", u"0499"};
  int k = 0;
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t n = E.Creer(u"Sans" + U(std::to_string(++k)));
    c.Appel(*E.Eleves(), n);
    ASSERT_NE(E.Eleve(n).NumeroCoordonnees, 0u);
    TypeCoordonnees LAttendu = LDefaut;
    c.Attendu(LAttendu);
    EXPECT_TRUE(Champs(De(n)) == Champs(LAttendu));

    const uint32_t m = E.Creer(u"Avec" + U(std::to_string(k)));
    E.Eleves()->ModifierCoordonnees(m, C()->CreerArticle(LPlein), false);
    const uint32_t LNumero = E.Eleve(m).NumeroCoordonnees;
    c.Appel(*E.Eleves(), m);
    EXPECT_EQ(E.Eleve(m).NumeroCoordonnees, LNumero);
    LAttendu = LPlein;
    c.Attendu(LAttendu);
    EXPECT_TRUE(Champs(De(m)) == Champs(LAttendu));
  }
}

TEST_F(EleveCoordonnees, RefusEtTableaux) {
  const uint32_t n = E.Creer(u"Refus");
  const int LAvant = C()->NbArticles();
  EXPECT_THROW(E.Eleves()->ModifierVille(n, E.Base->XiVille()->DernierIdent() + 9),
               EExceptionArticleInexistant);
  EXPECT_THROW(E.Eleves()->ModifierPays(n, 777777), EExceptionArticleInexistant);
  EXPECT_EQ(C()->NbArticles(), LAvant);
  EXPECT_EQ(E.Eleve(n).NumeroCoordonnees, 0u);

  E.Eleves()->ModifierEmail(n, u"eleve@example.org", false);
  ASSERT_NE(E.Eleve(n).NumeroCoordonnees, 0u);
  EXPECT_EQ(De(n).Email, u"eleve@example.org");

  const std::vector<uint32_t> LEleves = {n, E.Creer(u"Second")};
  auto r = Supports<IResultatOperationTableau>(
      E.Eleves()->ModifierSMSAutoriseTableau(LEleves, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNbSucces(), 2);
  auto LCourrier = Supports<IResultatOperationTableau>(
      E.Eleves()->ModifierAccepteCourrierTableau(LEleves, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(LCourrier);
  EXPECT_EQ(LCourrier->GetNbSucces(), 0);
  for (uint32_t e : LEleves) {
    EXPECT_TRUE(De(e).SMSAutorise);
    EXPECT_TRUE(De(e).CourrierPapierAutorise);
  }
}

// The removals first, then the additions: a grant in both ends present,
// once; a grant of no record (0 included) refused before anything changes.
TEST(EleveBourses, RetraitsPuisAjouts) {
  TVieScolaireEssai E;
  auto Bourse = [&](const char16_t* ACode) {
    TypeBourse b;
    E.Base->XiBourse()->ValeursParDefaut(b);
    b.Code = ACode;
    return E.Refs.Creer(E.Base->XiBourse(), b);
  };
  const uint32_t a = Bourse(u"A"), b = Bourse(u"B"), c = Bourse(u"C");
  const uint32_t n = E.Creer(u"Boursier");
  auto Bourses = [&] {
    std::vector<uint32_t> r;
    TXiRelationBourseEleve* t = E.Base->XiRelationBourseEleve();
    for (uint32_t k : t->GetNumerosArticles())
      if (t->Article(k).NumeroEleve == n) r.push_back(t->Article(k).NumeroBourse);
    std::sort(r.begin(), r.end());
    return r;
  };
  using V = std::vector<uint32_t>;
  E.Eleves()->ModifierNumerosBourses(n, V{a, c}, V{});
  E.Eleves()->ModifierNumerosBourses(n, V{b, a}, V{a, c});
  EXPECT_EQ(Bourses(), (V{a, b}));
  for (uint32_t x : {0u, E.Base->XiBourse()->DernierIdent() + 5}) {
    SCOPED_TRACE(x);
    EXPECT_THROW(E.Eleves()->ModifierNumerosBourses(n, V{c, x}, V{a}), EExceptionArticleInexistant);
    EXPECT_EQ(Bourses(), (V{a, b}));
  }
}

}  // namespace test_eleve_coordonnees
}  // namespace tessaron
