// The display texts of staff members in a school base: the ten texts of a
// person, empty for a member that does not exist, and the photo file names
// that the archives give staff photos.
#include <gtest/gtest.h>

#include "school/base/VisuIndividu.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/queries/people/RequetesVisuPersonnel.h"

namespace tessaron {
namespace visu_personnel_test {

// Title and address are optional for a staff member, but both logins are created for each one.
class VisuPersonnel : public ::testing::Test {
 protected:
  uint32_t Login() {
    TypeAuthentifiant a;
    b->XiAuthentifiant()->ValeursParDefaut(a);
    return b->XiAuthentifiant()->CreerArticle(a);
  }
  // A title or address number of 0 means none, which is how the tests make a member without an
  // address.
  uint32_t Membre(UStringView ANom, UStringView APrenom, uint32_t ACivilite = 0,
                  uint32_t ACoordonnees = 0) {
    TypePersonnel p;
    b->XiPersonnel()->ValeursParDefaut(p);
    p.Nom = UString(ANom);
    p.Prenom = UString(APrenom);
    p.NumeroCivilite = ACivilite;
    p.NumeroCoordonnees = ACoordonnees;
    p.NumeroAuthentifiant = Login();
    p.NumeroAuthentifiantENT = Login();
    return b->XiPersonnel()->CreerArticle(p);
  }

  TBaseScoEssai b;
};

TEST_F(VisuPersonnel, TheTenTextsOfAMember) {
  TypeCivilite c;
  c.Nom = u"Mme";
  // Title, town and address are created before the member, because each row is referred to by the
  // number that its creation returns.
  const uint32_t LMme = b->XiCivilite()->CreerArticle(c);
  TypeVille v;
  v.Libelle = u"Lyon";
  const uint32_t LLyon = b->XiVille()->CreerArticle(v);
  TypeCoordonnees a;
  b->XiCoordonnees()->ValeursParDefaut(a);
  a.Adresse1 = u"1 place Bellecour";
  a.Adresse2 = u"Bâtiment B";
  a.Adresse3 = u"Étage 2";
  a.Adresse4 = u"Porte 4";
  a.CodePostal = u"69002";
  a.NumeroVille = LLyon;
  const uint32_t LAdresse = b->XiCoordonnees()->CreerArticle(a);
  const uint32_t n = Membre(u"GIRARD", u"Anne", LMme, LAdresse);
  const uint32_t LSansAdresse = Membre(u"FAURE", u"");
  auto LVisu = CreerVisuIndividu(&*b, GI_Personnel);
  ASSERT_TRUE(LVisu);
  EXPECT_EQ(LVisu->CiviliteIndividuNumero(n), u"Mme");
  // With both flags set, the title comes first, then the name, then the first name.
  EXPECT_EQ(LVisu->NomIndividuNumero(n, true, true), u"Mme GIRARD Anne");
  EXPECT_EQ(LVisu->NomEtPrenomIndividuNumero(n, MNP_Prenom_Nom), u"Anne GIRARD");
  EXPECT_EQ(LVisu->Adresse1IndividuNumero(n), u"1 place Bellecour");
  EXPECT_EQ(LVisu->Adresse2IndividuNumero(n), u"Bâtiment B");
  EXPECT_EQ(LVisu->Adresse3IndividuNumero(n), u"Étage 2");
  EXPECT_EQ(LVisu->Adresse4IndividuNumero(n), u"Porte 4");
  EXPECT_EQ(LVisu->CodePostalIndividuNumero(n), u"69002");
  EXPECT_EQ(LVisu->VilleIndividuNumero(n), u"Lyon");
  // With an empty first name, the name comes out without a trailing blank.
  EXPECT_EQ(LVisu->NomIndividuNumero(LSansAdresse), u"FAURE");
  // The member exists but has no address: its town is an empty text, the same answer as for a
  // missing member.
  EXPECT_EQ(LVisu->VilleIndividuNumero(LSansAdresse), u"");
  // A member that does not exist: every text empty, none raises.
  const uint32_t LAbsent = n + 100;
  // The queries are asked directly through their interface, without the display object in between,
  // so a query that raised for a missing row would show here. The loop also covers the department
  // and the country, which the checks above leave out.
  IRequetesVisuIndividu* q = b->RequetesVisuPersonnel();
  ASSERT_NE(q, nullptr);
  for (const UString& t :
       {q->GetCivilite(LAbsent), q->GetNom(LAbsent, MNP_Civ_Nom_Prenom), q->GetAdresse1(LAbsent),
        q->GetAdresse2(LAbsent), q->GetAdresse3(LAbsent), q->GetAdresse4(LAbsent),
        q->GetCodePostal(LAbsent), q->GetVille(LAbsent), q->GetCodeDepartement(LAbsent),
        q->GetPays(LAbsent)})
    EXPECT_EQ(t, u"");
}

TEST_F(VisuPersonnel, PhotoFileNamesOfStaff) {
  const uint32_t n = Membre(u"GIRARD", u"Anne");
  // The separator is taken as it is given: "." yields GIRARD.Anne.jpg, and only the last dot
  // belongs to the extension.
  EXPECT_EQ(NomFichierPhoto(&*b, GI_Personnel, n, u".", MFP_NomPuisPrenoms), u"GIRARD.Anne.jpg");
  EXPECT_EQ(NomFichierPhoto(&*b, GI_Personnel, n, u"_", MFP_Que1erPrenomPuisNom),
            u"Anne_GIRARD.jpg");
  // A missing member gives an empty text without the extension, so a caller can tell that there is
  // nothing to name.
  EXPECT_EQ(NomFichierPhoto(&*b, GI_Personnel, n + 100, u" ", MFP_NomPuisPrenoms), u"");
}

}  // namespace visu_personnel_test
}  // namespace tessaron
