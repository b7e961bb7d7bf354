// The responsibles in the school base: their tables bound to their targets,
// and their names and addresses worded through the persons' display.
#include <gtest/gtest.h>

#include "school/base/VisuIndividu.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/queries/people/RequetesVisuResponsable.h"

namespace tessaron {
namespace visu_individu_responsable_test {

// Responsibles and pupils refer to login rows, so the helpers create those rows first and store
// their numbers in the record before it reaches its own table.
class VisuIndividuResponsable : public ::testing::Test {
 protected:
  uint32_t Login() {
    TypeAuthentifiant a;
    b->XiAuthentifiant()->ValeursParDefaut(a);
    return b->XiAuthentifiant()->CreerArticle(a);
  }
  // Gives back the record unsaved, so that a test can still change a field before CreerArticle.
  // The two logins are two separate rows.
  TypeResponsable Nouveau(const UString& ANom, const UString& APrenoms) {
    TypeResponsable r;
    b->XiResponsable()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    r.NumeroAuthentifiant = Login();
    r.NumeroAuthentifiantENT = Login();
    return r;
  }
  uint32_t Eleve() {
    TypeEleve e;
    b->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"LEROY";
    e.NumeroAuthentifiant = Login();
    e.NumeroAuthentifiantENT = Login();
    return b->XiEleve()->CreerArticle(e);
  }

  TBaseScoEssai b;
};

TEST_F(VisuIndividuResponsable, LesTablesDesResponsablesVerifientLeursCibles) {
  TypeResponsable r = Nouveau(u"DUPONT", u"Anne");
  // The loop walks pointers to members and spoils one reference at a time on the copy x, so a
  // refusal can come only from that field, and r stays good for the real creation below.
  for (uint32_t TypeResponsable::*c :
       {&TypeResponsable::NumeroCivilite, &TypeResponsable::NumeroProfession,
        &TypeResponsable::NumeroSituation, &TypeResponsable::NumeroVoviVev}) {
    TypeResponsable x = r;
    x.*c = 999;
    EXPECT_THROW(b->XiResponsable()->CreerArticle(x), EExceptionReferencementInvalide);
  }
  const uint32_t LResponsable = b->XiResponsable()->CreerArticle(r);

  TypeRelationEleveResponsable l;
  b->XiRelationEleveResponsable()->ValeursParDefaut(l);
  l.NumeroResponsable = LResponsable;
  // The responsible is already valid here, so the refusal comes from the pupil's number alone. The
  // same record is then completed with a real pupil and accepted.
  l.NumeroEleve = 999;
  EXPECT_THROW(b->XiRelationEleveResponsable()->CreerArticle(l), EExceptionReferencementInvalide);
  l.NumeroEleve = Eleve();
  l.ResponsableLegal = 1;
  b->XiRelationEleveResponsable()->CreerArticle(l);
  EXPECT_EQ(b->XiRelationEleveResponsable()->GetResponsablePrincipal(l.NumeroEleve), LResponsable);
  // A responsible linked to a pupil is not deleted.
  EXPECT_THROW(b->XiResponsable()->Supprimer(LResponsable),
               EExceptionReferencementArticleSurSuppression);
}

TEST_F(VisuIndividuResponsable, LeNomEtLAdresseDUnResponsable) {
  TypeCivilite c;
  b->XiCivilite()->ValeursParDefaut(c);
  c.Nom = u"Mme";
  TypeVille v;
  b->XiVille()->ValeursParDefaut(v);
  v.Libelle = u"Lyon";
  TypeCoordonnees a;
  b->XiCoordonnees()->ValeursParDefaut(a);
  a.Adresse1 = u"12 rue de l'Église";
  a.CodePostal = u"69001";
  // The town goes in before the address, and the address before the responsible, since each record
  // holds the number of the one before.
  a.NumeroVille = b->XiVille()->CreerArticle(v);
  TypeResponsable r = Nouveau(u"LEFÈVRE", u"Zoé");
  r.NumeroCivilite = b->XiCivilite()->CreerArticle(c);
  r.NumeroCoordonnees = b->XiCoordonnees()->CreerArticle(a);
  const uint32_t n = b->XiResponsable()->CreerArticle(r);

  auto LVisu = CreerVisuIndividu(&*b, GI_Responsable);
  ASSERT_TRUE(LVisu);
  EXPECT_EQ(LVisu->NomIndividuNumero(n, true, true), u"Mme LEFÈVRE Zoé");
  // Initials only, name first: LEFÈVRE and Zoé give "LZ", with no separator.
  EXPECT_EQ(LVisu->NomEtPrenomIndividuNumero(n, MNP_INom_IPrenom), u"LZ");
  EXPECT_EQ(LVisu->CiviliteIndividuNumero(n), u"Mme");
  EXPECT_EQ(LVisu->Adresse1IndividuNumero(n), u"12 rue de l'Église");
  EXPECT_EQ(LVisu->CodePostalIndividuNumero(n), u"69001");
  EXPECT_EQ(LVisu->VilleIndividuNumero(n), u"Lyon");
  // The number after the last responsible created belongs to nobody: the display answers with an
  // empty text and does not raise.
  EXPECT_EQ(LVisu->NomIndividuNumero(n + 1), u"");
  EXPECT_EQ(NomFichierPhoto(&*b, GI_Responsable, n, u"_", MFP_NomPuisPrenoms), u"LEFÈVRE_Zoé.jpg");
}

}  // namespace visu_individu_responsable_test
}  // namespace tessaron
