// The photos converter of bases older than 22.0.0.0: each person's file
// named after their record number becomes an external-file row that the
// record names; a person who already names one keeps it, a missing file is
// skipped, and nothing is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "essais/DossierEssai.h"
#include "foundation/systeme/CryptographieMS.h"
#include "school/base/ConvertisseurPhotos.h"
#include "school/base/ServiceFichierExterne.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ConfigurationFichierExterneEssai.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace {

// Fixture that links a base to a transaction object, a proxy list and an external-file
// configuration rooted in the test folder; the tests then create people and photo files, run the
// converter once and look at the resulting rows.
class ConvertisseurPhotos : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    TSetupBaseXi::SetBaseTrans(&*Base, Trans.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Liste);
    // Photo() writes under the same "PHOTO/7", so the folder given here and the one there have to
    // change together.
    Base->XiFichierExterne()->SetInstanciateur(
        Nouveau<essai::TInstanciateurConfigurationFichierExterneEssai>(
            CheminU("base"),
            std::vector<essai::TGenreFichierExterneEssai>{{GFEX_Photo, u"PHOTO/7"}}));
    Service = Nouveau<TServiceFichierExterne>(&Liste, &*Base, Base->XiFichierExterne(), nullptr);
  }
  void TearDown() override {
    // The service was built on the list and the base, so it goes before the list is emptied and
    // the base is unlinked.
    Service = nullptr;
    Liste.Vider();
    // Base is declared first and so destroyed last; left linked, it would hold pointers to members
    // already gone.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
    essai::DossierEssai::TearDown();
  }
  void Photo(const std::string& ADossier, uint32_t ANumero, const std::string& AContenu) {
    std::filesystem::create_directories(Chemin("base/PHOTO/7/" + ADossier));
    // Binary mode keeps the bytes as given, which the size and checksum checks rely on; the
    // temporary stream is closed at the end of the statement, before a conversion reads the file.
    std::ofstream(Chemin("base/PHOTO/7/" + ADossier + "/" + std::to_string(ANumero) + ".jpg"),
                  std::ios::binary)
        << AContenu;
  }
  template <class X>
  static uint32_t Ligne(X* ATable) {
    typename X::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  uint32_t Professeur(uint32_t APhoto = 0) {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    // The counter gives each teacher a distinct name: P1, then P2.
    p.Nom = u"P" + DepuisUtf8(std::to_string(++FNoms));
    p.NumeroAuthentifiant = Ligne(Base->XiAuthentifiant());
    p.NumeroAuthentifiantENT = Ligne(Base->XiAuthentifiant());
    p.NumeroAuthentifiantTulvanex = Ligne(Base->XiAuthentifiant());
    // The first call creates these three rows and later teachers share them; 0 means not created
    // yet.
    if (!FAutorisation) {
      FAutorisation = Ligne(Base->XiAutorisationProfesseur());
      FMatiere = Ligne(Base->XiMatiere());
      FStatut = Ligne(Base->XiStatut());
    }
    p.NumeroAutorisation = FAutorisation;
    p.NumeroContraintes = Ligne(Base->XiContraintesProfesseur());
    p.NumeroMatierePref = FMatiere;
    p.NumeroStatut = FStatut;
    // 0 leaves the teacher without a photo, the state in which the converter looks for a file.
    p.NumeroFichierExternePhoto = APhoto;
    return Base->XiProfesseur()->CreerArticle(p);
  }
  uint32_t Eleve() {
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.NumeroAuthentifiant = Ligne(Base->XiAuthentifiant());
    e.NumeroAuthentifiantENT = Ligne(Base->XiAuthentifiant());
    return Base->XiEleve()->CreerArticle(e);
  }
  uint32_t Personnel() {
    TypePersonnel p;
    Base->XiPersonnel()->ValeursParDefaut(p);
    p.NumeroAuthentifiant = Ligne(Base->XiAuthentifiant());
    p.NumeroAuthentifiantENT = Ligne(Base->XiAuthentifiant());
    return Base->XiPersonnel()->CreerArticle(p);
  }
  uint32_t FNoms = 0, FAutorisation = 0, FMatiere = 0, FStatut = 0;
  // Hands back the error the converter filled in, null when it reported nothing.
  IPtr<IErreur> Convertir() {
    IPtr<IErreur> e;
    Nouveau<TConvertisseurPhotosAvant22_0_0>(&*Base)->Convertir(e);
    return e;
  }

  TBaseScoEssai Base;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans =
      Nouveau<base_service_essai::TBaseTransServiceEssai>(&*Base);
  TListeProxiesServicesInvocables Liste;
  IPtr<TServiceFichierExterne> Service;
};

UString Md5(const std::string& AContenu) {
  return OctetsEnHexa16(CalculerMD5(AContenu.data(), AContenu.size()));
}

TEST_F(ConvertisseurPhotos, ChaqueFichierDevientUneLigneQueLaPersonneNomme) {
  // The teacher "sans" gets no file, so its photo number has to stay 0.
  const uint32_t p = Professeur(), sans = Professeur(), e = Eleve(), s = Personnel();
  Photo("ENSEIGNANTS", p, "photo du professeur");
  Photo("ELEVES", e, "eleve");
  Photo("PERSONNELS", s, "personnel!");
  Photo("ELEVES", e + 1000, "personne");  // no such pupil
  EXPECT_FALSE(Convertir());

  struct Attendu {
    uint32_t Ligne;
    UString Relatif;
    std::string Contenu;
  };
  // Stored paths use a backslash and leave out "PHOTO/7": number 4 among the pupils gives
  // ELEVES\4.jpg.
  auto Relatif = [](const char16_t* ADossier, uint32_t n) {
    return UString(ADossier) + u"\\" + DepuisUtf8(std::to_string(n)) + u".jpg";
  };
  for (const Attendu& a : {Attendu{Base->XiProfesseur()->Article(p).NumeroFichierExternePhoto,
                                   Relatif(u"ENSEIGNANTS", p), "photo du professeur"},
                           Attendu{Base->XiEleve()->Article(e).NumeroFichierExternePhoto,
                                   Relatif(u"ELEVES", e), "eleve"},
                           Attendu{Base->XiPersonnel()->Article(s).NumeroFichierExternePhoto,
                                   Relatif(u"PERSONNELS", s), "personnel!"}}) {
    SCOPED_TRACE(VersUtf8(a.Relatif));
    // Stops before row 0 is looked up, since 0 names no row.
    ASSERT_NE(a.Ligne, 0u);
    const TypeFichierExterne& r = Base->XiFichierExterne()->Article(a.Ligne);
    EXPECT_EQ(r.CheminRelatif, a.Relatif);
    EXPECT_EQ(r.Genre, GFEX_Photo);
    EXPECT_EQ(r.Taille, int64_t(a.Contenu.size()));
    EXPECT_EQ(r.Checksum, Md5(a.Contenu));
  }
  EXPECT_EQ(Base->XiProfesseur()->Article(sans).NumeroFichierExternePhoto, 0u);
  // Four files were written but only three match a person, so the fourth must leave no row behind.
  EXPECT_EQ(Base->XiFichierExterne()->NbArticles(), 3);
}

TEST_F(ConvertisseurPhotos, UnePhotoDejaEnregistreeEstGardee) {
  uint32_t LLigne = 0;
  // A row with another file's name, so that a replacement by the converter would show as a
  // different number.
  Service->CreerEnregistrement(u"autre.jpg", GFEX_Photo, 1, u"00", LLigne);
  const uint32_t p = Professeur(LLigne);
  // A file with the teacher's own number exists, so it is the number already stored, not a missing
  // file, that stops the converter.
  Photo("ENSEIGNANTS", p, "fichier");
  EXPECT_FALSE(Convertir());
  EXPECT_EQ(Base->XiProfesseur()->Article(p).NumeroFichierExternePhoto, LLigne);
  EXPECT_EQ(Base->XiFichierExterne()->NbArticles(), 1);
}

}  // namespace
}  // namespace tessaron
