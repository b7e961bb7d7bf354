// The models of earlier versions' settings: which model a version reads, the
// model each save writes (its name, its folder, their modes), and the
// settings persistence reading a missing element from it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "essais/DossierEssai.h"
#include "service/application/RecuperateurConfiguration.h"

namespace tessaron {
namespace recuperateur_configuration_test {

// Common data under ARacine: depth 3 is the all-versions folder.
class TInformationEssaiRc : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationEssaiRc, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationEssaiRc(UString ARacine, TypeVersion AVersion)
      : TObjetInterfacable(true), Racine(std::move(ARacine)), Version(std::move(AVersion)) {}
  UString GetNomProduit() override { return u"KIV"; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return Version; }
  // Only depth and subfolder count; the other two arguments are ignored. Depth 3 with Modeles
  // gives the folder that KModeles names, and another depth without a subfolder gives produit/
  // itself.
  UString GetRepertoire(int32_t, int32_t AProfondeur, const UString& ASousDossier,
                        uint32_t) override {
    UString r = Racine + u"/produit/";
    if (AProfondeur == 3) r += u"TOUTES VERSIONS/";
    if (!ASousDossier.empty()) r += ASousDossier + u"/";
    return r;
  }
  UString Racine;
  TypeVersion Version;
};

class RecuperateurConfiguration : public essai::DossierEssai {
 protected:
  IPtr<TRecuperateurConfiguration> Recuperateur(TypeVersion AVersion) {
    return Nouveau<TRecuperateurConfiguration>(
        Nouveau<TInformationEssaiRc>(CheminU(), std::move(AVersion)));
  }
  // The V element holds the file's own name, so a test can tell from the loaded document which
  // file was read. ARacine makes a well-formed file that is no settings document.
  void Modele(const std::string& ANom, const std::string& ARacine = "ROOT") {
    Ecrire(KModeles + ANom, "<" + ARacine + "><V>" + ANom + "</V></" + ARacine + ">");
  }
  // The mask drops the file type so that the result compares with plain octal modes. A failed stat
  // gives 0, which matches none of the expected modes.
  static mode_t Mode(const std::string& AChemin) {
    struct stat e;
    return ::stat(AChemin.c_str(), &e) == 0 ? e.st_mode & 07777 : 0;
  }
  const std::string KModeles = "produit/TOUTES VERSIONS/Modeles/";
};

// A model is read only if it is strictly older than the version asked: 5.1 skips "5- 1" and takes
// "5- 0". A minor below 10 is padded with a space, and 9 ranks below 10, so "4-10" wins over "4-
// 9".
TEST_F(RecuperateurConfiguration, ModeleLuSelonLaVersion) {
  struct TCas {
    const char* Nom;
    std::vector<std::string> Modeles;
    TypeVersion Serveur;
    const char* Attendu;  // the model read, "" for none
  } LCas[] = {
      {"plus récente antérieure", {"4- 9.mxcfg", "5- 0.mxcfg", "5- 1.mxcfg"}, {5, 1}, "5- 0.mxcfg"},
      {"même version", {"5- 0.mxcfg"}, {5, 0}, ""},
      {"noms invalides ignorés",
       {"5.mxcfg", "a- 1.mxcfg", "5-x.mxcfg", "4-1 .mxcfg", "3- 2.mxcfg", "4- 0.txt"},
       {5, 1},
       "3- 2.mxcfg"},
      {"sans espace", {"4-10.mxcfg", "4- 9.mxcfg"}, {5, 0}, "4-10.mxcfg"},
      {"aucune antérieure", {"6- 0.mxcfg"}, {5, 1}, ""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The rows share one test folder; a model left by the row before could be the one picked.
    std::filesystem::remove_all(Chemin("produit"));
    for (const std::string& m : c.Modeles) Modele(m);
    TDocumentXML d;
    const bool LTrouve = Recuperateur(c.Serveur)->ChargerModele(d);
    // An empty Attendu starts with its final zero, which stands for no model.
    EXPECT_EQ(LTrouve, *c.Attendu != 0);
    if (LTrouve) {
      EXPECT_EQ(VersUtf8(LireTexteNoeud(ChercherElementParTag(d.DocumentElement(), u"V"))),
                c.Attendu);
    }
  }
}

// The newest earlier model is the one read: when it is not a settings
// document there is no model, not an older one.
TEST_F(RecuperateurConfiguration, ModeleIllisibleCommeAucun) {
  Modele("4- 0.mxcfg");
  Modele("5- 0.mxcfg", "CONFIG");
  TDocumentXML d;
  EXPECT_FALSE(Recuperateur({5, 1})->ChargerModele(d));
  // Here the parse itself fails, where before only the root's name was wrong. The valid 4- 0.mxcfg
  // is still there and must not be used in either case.
  Ecrire(KModeles + "5- 0.mxcfg", "<ROOT><V>");
  EXPECT_FALSE(Recuperateur({5, 1})->ChargerModele(d));
}

TEST_F(RecuperateurConfiguration, SauverEcritLeModeleDeLaVersion) {
  // The third number does not enter the model's name, so 5.1.3 writes 5- 1.mxcfg.
  auto r = Recuperateur({5, 1, 3});
  TDocumentXML d;
  d.ChargerTexte(u"<ROOT><SMTP>secret chiffré</SMTP></ROOT>");
  r->SauverModele(d);
  ASSERT_TRUE(Existe(KModeles + "5- 1.mxcfg"));
  EXPECT_NE(Lire(KModeles + "5- 1.mxcfg").find("secret chiffré"), std::string::npos);
  // Settings can hold secrets such as the SMTP one, so the file is for its owner only; its folder
  // may at most be shared with the group.
  EXPECT_EQ(Mode(Chemin(KModeles + "5- 1.mxcfg")), 0600u);
  const mode_t LDossier = Mode(Chemin(KModeles));
  EXPECT_TRUE(LDossier == 0700u || LDossier == 0770u) << std::oct << LDossier;
  // Nothing left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Chemin(KModeles)),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(RecuperateurConfiguration, SansInformationNiDossierNiModele) {
  // A null information object is accepted: there is no folder, saving raises nothing and loading
  // finds no model.
  auto r = Nouveau<TRecuperateurConfiguration>(nullptr);
  EXPECT_TRUE(r->GetRepertoireModeles().empty());
  TDocumentXML d;
  d.Nouveau(u"ROOT");
  r->SauverModele(d);
  EXPECT_FALSE(r->ChargerModele(d));
}

TEST_F(RecuperateurConfiguration, AnciensModelesDeplaces) {
  Ecrire("produit/4- 0.mxcfg", "<ROOT><V>ancien</V></ROOT>");
  TDocumentXML d;
  // The old model lies directly in the product folder. Loading moves it to Modeles and still finds
  // it within the same call.
  EXPECT_TRUE(Recuperateur({5, 0})->ChargerModele(d));
  EXPECT_FALSE(Existe("produit/4- 0.mxcfg"));
  EXPECT_TRUE(Existe(KModeles + "4- 0.mxcfg"));
}

// The settings of a new version read a missing element from the earlier
// model, and each save writes this version's model.
TEST_F(RecuperateurConfiguration, AvecLaPersistanceDesParametres) {
  Ecrire(KModeles + "4- 0.mxcfg", "<ROOT><A VERSION=\"2\">modèle</A></ROOT>");
  // No config.xcfg is written in this test, so A can only come from the model. LModele reports
  // that origin, and v takes the 2 of the VERSION attribute.
  auto p = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"), Recuperateur({5, 0}));
  TNoeudXML e;
  int32_t v = 0;
  bool LModele = false;
  ASSERT_TRUE(p->ChercherElement(u"A", e, v, LModele));
  EXPECT_TRUE(LModele);
  EXPECT_EQ(v, 2);
  // Saving the settings also writes the model of 5.0, which a later version can then read as its
  // earlier one.
  ASSERT_TRUE(p->Enregistrer());
  EXPECT_TRUE(Existe(KModeles + "5- 0.mxcfg"));
}

}  // namespace recuperateur_configuration_test
}  // namespace tessaron
