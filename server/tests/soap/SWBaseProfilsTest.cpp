// The users base taken from the next year's preparation archive through the
// SOAP port type: the "Profils" location extracted into memory, written to a
// temporary ".profils" file of the private folder handed to the users-base
// manager, and that file removed whatever the outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/NetBaseUTI.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/tests/ArchivesEssai.h"
#include "server/SWGestionFichierBase.h"
#include "server/ServicesFichiersBase.h"
#include "server/tests/soap/EnveloppeSoapEssai.h"

namespace tessaron {
namespace test_sw_base_profils {
namespace {

using essai_soap::AppelerSoap;

// Sends the same SOAP request against several preparation archives and checks the answer, what the
// users-base manager received, and that the temporary folder is as it was. TPreparationEssai tells
// the port which archive to open, and TUtilisateursEssai stands for the manager that takes the
// extracted file and accepts or refuses it. The fixture registers the users-base manager and the
// application information; the preparation manager is added during the test, after a first request
// made without it.
const std::string KEspaceNebrix = "urn:MvSvcAdminServeurSco-PortGestionFichierBaseNebrix";

// Answers the same path whatever the year, and notes the year so that the test can check both the
// value passed and the number of requests.
class TPreparationEssai : public TObjetInterfacable,
                          public virtual IGestionBasePreparationAnneeSuivante {
 public:
  TS_CLASSE(TPreparationEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBasePreparationAnneeSuivante)
  explicit TPreparationEssai(UString AFichier)
      : TObjetInterfacable(true), Fichier(std::move(AFichier)) {}
  UString GetNomFichierPreparation(int32_t AAnnee) override {
    Annees.push_back(AAnnee);
    return Fichier;
  }
  void FabriquerPreparation(TConstructeurArchivePreparationAnneeSuivante*, int32_t, bool) override {
  }
  UString Fichier;
  std::vector<int32_t> Annees;
};

// Takes the file it is handed: its name and content at the time of the call.
class TUtilisateursEssai : public TObjetInterfacable, public virtual IGestionNetBaseUtilisateurs {
 public:
  TS_CLASSE(TUtilisateursEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs, IGestionNetBaseUtilisateurs)
  TUtilisateursEssai() : TObjetInterfacable(true) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return nullptr; }
  TNetBaseUTI* GetNetBase() override { return nullptr; }
  void GetNomFichier(UString& n) override { n.clear(); }
  void SetNomFichier(const UString&) override {}
  void Initialiser() override {}
  void Liberer() override {}
  void CreerBaseUTI(TBaseXiUTI*&, IPtr<TNetBaseUTI>&) override {}
  int32_t Charger(bool) override { return 0; }
  void EcrireDansFlux(TStream*, bool) override {}
  void LireDepuisFlux(TStream*, bool) override {}
  // The content must be read during the call, because the port deletes the file afterwards. The
  // path is kept to check later that the file is gone.
  bool Remplacer(const UString& AFichier) override {
    Recu = AFichier;
    std::ifstream f(VersUtf8(AFichier), std::ios::binary);
    // Replaces the content of the previous call. A file that could not be opened gives an empty
    // string.
    Contenu.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    // The refusal comes after the file has been read, so a refused replacement still shows what
    // was handed over.
    return Accepter;
  }
  bool Ecrire() override { return true; }
  void RemplacerDonnees(IFormatter*) override {}
  TStream* GetFluxFichier() override { return nullptr; }

  bool Accepter = true;
  UString Recu;
  std::string Contenu;
};

// Builds the description stored in the archive as ContenuArchive.xml. Its version, 7 1 3, is the
// one SetUp gives to the application information, and its year is the one Recuperer asks for.
// AElements says which entry holds which content.
std::string Descriptif(const std::string& AElements) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><InfosArchive PAS_AnneeScolaire=\"2025\">"
         "<VersionLogicielEcrivain><TypeVersion><Numero>7</Numero><Numero>1</Numero><Numero>3</"
         "Numero>"
         "</TypeVersion></VersionLogicielEcrivain>" +
         AElements + "</InfosArchive>";
}

class SWBaseProfils : public essai::DossierEssai {
 protected:
  void SetUp() override {
    // The base class goes first, before CheminU and the registrations that use its path.
    DossierEssai::SetUp();
    FInscriptions.Ajouter(IInformationApplication::IID,
                          IPtr<IInterface>(Nouveau<essai::TInformationArchivesEssai>(
                              CheminU("donnees/"), TypeVersion{7, 1, 3})));
    FInscriptions.Ajouter(IGestionNetBaseUtilisateurs::IID, IPtr<IInterface>(FUtilisateurs.get()));
    EnregistrerPortSWGestionFichierBaseNebrix(FRegistre);
  }
  void TearDown() override {
    // The reverse of SetUp: the registered objects are withdrawn before the folder is torn down.
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  std::string Recuperer() {
    return AppelerSoap(FRegistre, KEspaceNebrix,
                       "<p:RecupererBaseProfilsDepuisZipPreparationAnneeSuivante><AAnneeDebut "
                       "x:type=\"d:unsignedShort\">2025</AAnneeDebut>"
                       "</p:RecupererBaseProfilsDepuisZipPreparationAnneeSuivante>");
  }
  // The ".profils" files left in the private temporary folder.
  static size_t ProfilsTemporaires() {
    // Only the extension is examined, so other files in the folder do not count.
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(VersUtf8(RepertoireTemporairePrive())))
      if (e.path().extension() == ".profils") ++n;
    return n;
  }

  IPtr<TUtilisateursEssai> FUtilisateurs = Nouveau<TUtilisateursEssai>();
  TInscriptionExtensions FInscriptions;
  TRegistreSoap FRegistre;
};

TEST_F(SWBaseProfils, RemplaceeDepuisLArchiveSansFichierRestant) {
  // The folder may already hold such files, so the test compares with this count and not with
  // zero.
  const size_t LAvant = ProfilsTemporaires();
  Ecrire("p.zip", essai::ZipEssai({{"Serveur.profils", "logins et mots de passe"},
                                   {"ContenuArchive.xml",
                                    Descriptif("<Profils Emplacement=\"Serveur.profils\"/>")}}));
  // A valid archive whose description names a base but no "Profils" location.
  Ecrire(
      "sans.zip",
      essai::ZipEssai({{"Lycee.kiv", "b"},
                       {"ContenuArchive.xml", Descriptif("<Base Emplacement=\"Lycee.kiv\"/>")}}));
  // Here the location is declared and the entry exists, but it is empty. The port must treat that
  // as an absent file and not hand an empty users base to the manager.
  Ecrire("vide.zip", essai::ZipEssai({{"Serveur.profils", ""},
                                      {"ContenuArchive.xml",
                                       Descriptif("<Profils Emplacement=\"Serveur.profils\"/>")}}));
  auto p = Nouveau<TPreparationEssai>(CheminU("p.zip"));
  const std::string KAbsence =
      "<faultstring>Absence du fichier préparation année suivante 2025</faultstring>";
  // Without the preparation manager, the archive cannot be found.
  EXPECT_NE(Recuperer().find(KAbsence), std::string::npos);
  FInscriptions.Ajouter(IGestionBasePreparationAnneeSuivante::IID, IPtr<IInterface>(p.get()));

  // "absente.zip" is never written, so its path leads to no file. The last three cases share one
  // fault, whichever step failed, while a refusal by the manager has its own.
  const struct {
    const char* Archive;
    bool Accepter;
    const char* Faute;  // nil: answered
  } cas[] = {
      {"p.zip", true, nullptr},
      {"p.zip", false, "<faultstring>Echec remplacement base profils</faultstring>"},
      {"absente.zip", true, KAbsence.c_str()},
      {"sans.zip", true, KAbsence.c_str()},
      {"vide.zip", true, KAbsence.c_str()},
  };
  for (const auto& c : cas) {
    p->Fichier = CheminU(c.Archive);
    FUtilisateurs->Accepter = c.Accepter;
    // Emptied so that, after the request, an empty path proves the manager was not called.
    FUtilisateurs->Recu.clear();
    const std::string r = Recuperer();
    if (c.Faute)
      EXPECT_NE(r.find(c.Faute), std::string::npos) << c.Archive << "\n" << r;
    else
      EXPECT_FALSE(essai_soap::EstFaute(r)) << r;
    // The manager read the users base from a private ".profils" file, gone since.
    if (std::string(c.Archive) == "p.zip") {
      EXPECT_EQ(FUtilisateurs->Contenu, "logins et mots de passe");
      EXPECT_EQ(TPath::ExtractFileExt(FUtilisateurs->Recu), u".profils");
      // rfind with position 0 can match only at the start, so this checks that the folder begins
      // with the private temporary one.
      EXPECT_EQ(TPath::ExtractFilePath(FUtilisateurs->Recu).rfind(RepertoireTemporairePrive(), 0),
                0u);
      // Checked for the refused case as well: the file must go even when the replacement fails.
      EXPECT_FALSE(TFile::Exists(FUtilisateurs->Recu));
    } else {
      // The port must find out that there is nothing to restore before it calls the manager.
      EXPECT_TRUE(FUtilisateurs->Recu.empty()) << c.Archive;
    }
    EXPECT_EQ(ProfilsTemporaires(), LAvant) << c.Archive;
  }
  // One request for each of the five cases. The first one, sent before the preparation manager was
  // registered, never reached it and adds no year.
  EXPECT_EQ(p->Annees, std::vector<int32_t>(5, 2025));
}

}  // namespace
}  // namespace test_sw_base_profils
}  // namespace tessaron
