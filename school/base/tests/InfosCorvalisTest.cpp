// The maker's contact record: which office each edition code gives, and the
// values and the edition code taken from the key store.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "foundation/systeme/MagasinCles.h"
#include "school/base/InfosCorvalis.h"

namespace tessaron {
namespace test_infos_corvalis {

TypeInfosCorvalis Infos(int32_t ACode) {
  TypeInfosCorvalis r;
  r.Nom = u"à effacer";
  RemplirInfosCorvalis(ACode, r);
  return r;
}

bool EstVide(const TypeInfosCorvalis& i) {
  for (const auto& a : i.AdresseMailSAV)
    if (!a.empty()) return false;
  return i.Nom.empty() && i.Adresse1.empty() && i.Adresse2.empty() && i.SiteWEB.empty() &&
         i.Telephone.empty() && i.Fax.empty() && i.FaxCode.empty();
}

class ContactEditeur : public essai::DossierEssai {};

TEST_F(ContactEditeur, BureauSelonLeCodeEdition) {
  for (int32_t c = 0; c <= 7; ++c) {
    const TypeInfosCorvalis i = Infos(c);
    EXPECT_FALSE(i.Nom.empty()) << c;
    EXPECT_FALSE(i.SiteWEB.empty()) << c;
    EXPECT_FALSE(i.Telephone.empty()) << c;
    for (int p = 0; p <= PCV_OUTIL; ++p) {
      const bool LAvecSAV = p == PCV_KIV || p == PCV_MALVERO || p == PCV_QT;
      EXPECT_EQ(i.AdresseMailSAV[static_cast<size_t>(p)].empty(), !LAvecSAV) << c << " " << p;
    }
  }
  for (int32_t c : {-1, 8, 127, 128, 0x80 | 2}) EXPECT_TRUE(EstVide(Infos(c))) << c;

  const TypeInfosCorvalis LSiege = Infos(0), LInternational = Infos(3);
  EXPECT_EQ(LInternational.Nom, LSiege.Nom);
  EXPECT_NE(LInternational.Telephone, LSiege.Telephone);
  for (int32_t c : {5, 6, 7}) EXPECT_EQ(Infos(c).Telephone, LInternational.Telephone);
  // Distributors: their own support address for the timetable product only;
  // the head office's web site for 2, their own for 4.
  for (int32_t c : {2, 4}) {
    const TypeInfosCorvalis d = Infos(c);
    EXPECT_NE(d.Nom, LSiege.Nom) << c;
    EXPECT_NE(d.AdresseMailSAV[PCV_KIV], LSiege.AdresseMailSAV[PCV_KIV]) << c;
    EXPECT_EQ(d.AdresseMailSAV[PCV_MALVERO], LSiege.AdresseMailSAV[PCV_MALVERO]) << c;
  }
  EXPECT_EQ(Infos(2).SiteWEB, LSiege.SiteWEB);
  EXPECT_NE(Infos(4).SiteWEB, LSiege.SiteWEB);
  EXPECT_NE(Infos(2).Nom, Infos(4).Nom);
  // The branch: one support address for the three products.
  const TypeInfosCorvalis f = Infos(1);
  EXPECT_NE(f.Nom, LSiege.Nom);
  EXPECT_EQ(f.AdresseMailSAV[PCV_KIV], f.AdresseMailSAV[PCV_QT]);
  EXPECT_NE(f.AdresseMailSAV[PCV_KIV], LSiege.AdresseMailSAV[PCV_KIV]);
}

TEST_F(ContactEditeur, ValeursEtCodeDuMagasinDeCles) {
  EXPECT_EQ(CodeEditionApplication(), 0);
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Editeur\\Distributeur2",
                             u"SiteWEB", {rdString, u"https://distributeur.exemple", 0});
  TMagasinCles::EcrireValeur(HKEY_LOCAL_MACHINE, u"Software\\Tessaron\\Options", u"CodeEdition",
                             {rdInteger, {}, 0x84});
  EXPECT_EQ(CodeEditionApplication(), 4);
  EXPECT_EQ(tessaron::InfosCorvalis().SiteWEB, u"https://distributeur.exemple");
  // A hive that cannot be read gives the defaults.
  Ecrire("donnees/HKEY_LOCAL_MACHINE.xml", "pas une ruche");
  EXPECT_EQ(CodeEditionApplication(), 0);
  EXPECT_EQ(tessaron::InfosCorvalis().SiteWEB, Infos(0).SiteWEB);
}

}  // namespace test_infos_corvalis
}  // namespace tessaron
