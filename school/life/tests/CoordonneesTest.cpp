// The contact details' service: the mobile dialling code, the e-mail
// consent, the code replaced everywhere, the change of an owner's record
// and the deletion that detaches its pupil.
#include <gtest/gtest.h>

#include <vector>

#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/settings/ParametresContact.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_coordonnees {

using essai_vie_scolaire::TVieScolaireEssai;

// Exercises the contact details' service on a school base whose own dialling code is set to +689.
// Records are created through the service, changed through it, then read back from the table. Two
// tests run tables of cases, one for the dialling code and one for the e-mail consent. The last
// also goes through the pupils' service, since the pupil holds the number of its record.
class Coordonnees : public ::testing::Test {
 protected:
  Coordonnees() { E.Base->ParametresContact()->SetIndicatifTelephonique(u"+689"); }
  TVieScolaireEssai E;
  IPtr<IServiceCoordonnees> S() { return E.Service<IServiceCoordonnees>(); }
  TXiCoordonnees* T() { return E.Base->XiCoordonnees(); }
  uint32_t Creer(const UString& AEmail = {}, const UString& AIndicatif = {}) {
    TypeCoordonnees c;
    T()->ValeursParDefaut(c);
    c.Email = AEmail;
    c.TelephonePortable.Indicatif = AIndicatif;
    uint32_t n = 0;
    S()->CreerSurModele(c, n);
    return n;
  }
};

// The number's first four digits, spaces skipped, can decide the code: 0692 and 0693 give +262,
// 0694 gives +594, even over a +33 already entered. Otherwise an entered code stays, as +44 does
// with 0612345678, and an empty one takes the base's +689. 069 is too short to match a prefix and
// falls back too, while an empty number leaves the code empty.
TEST_F(Coordonnees, IndicatifDuPortable) {
  const struct {
    const char16_t* Indicatif;
    const char16_t* Numero;
    const char16_t* Attendu;
  } KCas[] = {
      {u"+33", u"06 92 12 34 56", u"+262"},
      {u"", u"0693123456", u"+262"},
      {u"+33", u"0694 12", u"+594"},
      {u"", u"0612345678", u"+689"},
      {u"+44", u"0612345678", u"+44"},
      {u"", u"", u""},
      {u"", u"069", u"+689"},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(VersUtf8(c.Numero));
    const uint32_t n = Creer();
    S()->ModifierTelephonePortable(n, TypeTelephonePortable{c.Indicatif, c.Numero});
    EXPECT_EQ(T()->Article(n).TelephonePortable.Indicatif, c.Attendu);
    // The number is stored as typed: the spaces of 06 92 12 34 56 are ignored for the prefix but
    // kept in the record.
    EXPECT_EQ(T()->Article(n).TelephonePortable.Numero, c.Numero);
  }
}

// With Corriger, a first address grants the consent, a replaced one keeps it as it was, and an
// empty one withdraws it, even when the address was already empty. Without Corriger the consent is
// left alone, so a first address stays unauthorised.
TEST_F(Coordonnees, ConsentementDeLEmail) {
  const struct {
    const char16_t* Ancien;
    bool AutoriseAvant;
    const char16_t* Nouveau;
    bool Corriger;
    bool AutoriseApres;
  } KCas[] = {
      {u"", false, u"a@b.fr", true, true},
      {u"a@b.fr", false, u"c@d.fr", true, false},
      {u"a@b.fr", true, u"c@d.fr", true, true},
      {u"a@b.fr", true, u"", true, false},
      {u"", true, u"", true, false},
      {u"", false, u"a@b.fr", false, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(VersUtf8(UString(c.Ancien) + u" -> " + c.Nouveau));
    const uint32_t n = Creer(c.Ancien);
    // Set after the creation, so the starting consent is the row's and does not depend on what
    // creating the record did.
    S()->ModifierEmailAutorise(n, c.AutoriseAvant);
    S()->ModifierEmail(n, c.Nouveau, c.Corriger);
    EXPECT_EQ(T()->Article(n).Email, c.Nouveau);
    EXPECT_EQ(T()->Article(n).EmailAutorise, c.AutoriseApres);
  }
}

TEST_F(Coordonnees, MettreAJourIndicatifs) {
  const uint32_t a = Creer({}, u"+262"), b = Creer({}, u"+33"), c = Creer({}, u"+262");
  auto r = Supports<IResultatOperationTableau>(
      S()->MettreAJourIndicatifsTelephonique(u"+262", u"+594", OOT_ContinuerSiErreurRetourSucces));
  EXPECT_EQ(T()->Article(a).TelephonePortable.Indicatif, u"+594");
  EXPECT_EQ(T()->Article(b).TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(T()->Article(c).TelephonePortable.Indicatif, u"+594");
  ASSERT_TRUE(r);
  // The successes count every record of the table, including b, whose +33 did not match and was
  // not changed.
  EXPECT_EQ(r->GetNbSucces(), T()->NbArticles());
}

TEST_F(Coordonnees, ChangementEtSuppression) {
  const uint32_t LEleve = E.Creer(u"Proprio");
  const uint32_t LPremieres = Creer();
  E.Eleves()->ModifierCoordonnees(LEleve, LPremieres, false);
  EXPECT_EQ(E.Eleve(LEleve).NumeroCoordonnees, LPremieres);
  // The same number: nothing, even with the deletion asked.
  S()->FaireSurChangement(LPremieres, LPremieres, true);
  // The pupil still names this record, so deleting it here would leave him with the number of a
  // missing one.
  EXPECT_TRUE(T()->ArticleExiste(LPremieres));
  // Records another owner holds are refused.
  const uint32_t LAutre = E.Creer(u"Autre");
  EXPECT_THROW(E.Eleves()->ModifierCoordonnees(LAutre, LPremieres, false), EResultat);
  // The refusal leaves the second pupil without a record, not half attached to the first pupil's.
  EXPECT_EQ(E.Eleve(LAutre).NumeroCoordonnees, 0u);
  // A new record with the deletion: the former one goes.
  const uint32_t LSecondes = Creer();
  E.Eleves()->ModifierCoordonnees(LEleve, LSecondes, true);
  EXPECT_EQ(E.Eleve(LEleve).NumeroCoordonnees, LSecondes);
  EXPECT_FALSE(T()->ArticleExiste(LPremieres));
  // Deleting the pupil's record detaches the pupil.
  S()->Supprimer(LSecondes);
  EXPECT_FALSE(T()->ArticleExiste(LSecondes));
  EXPECT_EQ(E.Eleve(LEleve).NumeroCoordonnees, 0u);
}

}  // namespace test_coordonnees
}  // namespace tessaron
