// The Live@edu port type through the SOAP engine: the parameters stored, the
// exchange folder made owner-only under the data root, a caller's path
// confined to it, and the administrator right on every operation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "server/SWVoviVev.h"
#include "server/tests/soap/EnveloppeSoapEssai.h"

namespace tessaron {
namespace test_sw_vovivev {
namespace {

using essai_soap::AppelerSoap;
using essai_soap::EstFaute;

const std::string KEspace = "urn:MvSvcAdminServeurSco-PortVoviVev";

// Classes only: the distribution export needs no people.
class TSynchroClasses : public TGestionSynchroVoviVev {
 protected:
  // The overrides that collect or report people do nothing, and those that return something return
  // false or an empty text. Only CollecterClasses supplies data.
  void CollecterUtilisateurs() override {}
  void GetNomPrenom(const TypeUtilisateur&, UString&, UString&) override {}
  void GetInfosDistribution(const TypeUtilisateur&, UString&, UString&, UString&) override {}
  void CreerCompteVoviVev(const TypeUtilisateur&, UStringView,
                          const TypeMotDePasseChiffre&) override {}
  bool IdentifierUtilisateurRapport(const TypeElementRapportVoviVev&, TypeUtilisateur&) override {
    return false;
  }
  void TraiterUtilisateurRapport(const TypeUtilisateur&,
                                 const TypeElementRapportVoviVev&) override {}
  void CollecterComptesActifs() override {}
  // "6A" is the text DossierEchangePriveSousLaRacineDeDonnees looks for in the exported file.
  void CollecterClasses() override { FListeClasses = {{u"6A", 3}}; }
  UString GetEmailVoviVev(const TypeUtilisateur&) override { return {}; }
  UString GetGuidVoviVev(const TypeUtilisateur&) override { return {}; }
};

class SWVoviVev : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // The port asks for the synchronisation object through this function, and gets the fixture's
    // own. No folder function is passed, so the exchange folder is the default one, expected at
    // donnees/VoviVev.
    EnregistrerPortSWVoviVev(FRegistre, [this] { return &FSynchro; });
    FInfos = Nouveau<TInfosVoviVev>();
    // Active, with values that all differ from those DefinirParametresStocke sends, so each field
    // it reads back proves that it was stored.
    FInfos->SetInfos({true, u"S1", u"AB", u"lycee.fr"});
    FInscription.Ajouter(IInfosVoviVev::IID, IPtr<IInterface>(FInfos.get()));
  }
  std::string Appeler(const std::string& ACorps) { return AppelerSoap(FRegistre, KEspace, ACorps); }
  std::string Distribution(const std::string& APath) {
    return Appeler("<p:GenererExportDistributionVoviVev><APath>" + APath +
                   "</APath></p:GenererExportDistributionVoviVev>");
  }

  TRegistreSoap FRegistre;
  TSynchroClasses FSynchro;
  IPtr<TInfosVoviVev> FInfos;
  TInscriptionExtensions FInscription;
};

TEST_F(SWVoviVev, DefinirParametresStocke) {
  const std::string r = Appeler(
      "<p:DefinirParametresVoviVev><AActif "
      "x:type=\"d:boolean\">false</AActif><ANomDomaine>college.fr</ANomDomaine>"
      "<AEmpreinteCertificat>0A1B</AEmpreinteCertificat><ACodeSiteID>S9</ACodeSiteID>"
      "</p:DefinirParametresVoviVev>");
  EXPECT_FALSE(EstFaute(r)) << r;
  const TypeInfosVoviVev i = FInfos->GetInfos();
  EXPECT_FALSE(i.Actif);
  EXPECT_EQ(i.NomDomaine, u"college.fr");
  EXPECT_EQ(i.EmpreinteCertificat, u"0A1B");
  EXPECT_EQ(i.CodeSiteID, u"S9");
}

// The folder is made at the first call, owner-only, and takes the file.
TEST_F(SWVoviVev, DossierEchangePriveSousLaRacineDeDonnees) {
  // The mode checked below must be the one the operation gives, which a folder already present
  // would hide.
  ASSERT_FALSE(Existe("donnees/VoviVev"));
  const std::string r = Distribution("distrib.xml");
  EXPECT_FALSE(EstFaute(r)) << r;
  struct stat e {};
  ASSERT_EQ(::stat(Chemin("donnees/VoviVev").c_str(), &e), 0);
  // The mask drops the file type bits. The comparison is exact: the usual umask of 022 alone would
  // leave 0755 and fail.
  EXPECT_EQ(e.st_mode & 0777, 0700u);
  EXPECT_NE(Lire("donnees/VoviVev/distrib.xml").find("6A"), std::string::npos);
}

// "a/../../dehors.xml" starts inside the folder and ends one level above it. "VoviVevX" begins
// with the same letters as the folder, so a check on the start of the text would let it through;
// whole path components have to be compared.
TEST_F(SWVoviVev, CheminHorsDuDossierUneFauteSansRienCreer) {
  for (const std::string& p :
       {Chemin("dehors.xml"), std::string("../dehors.xml"), std::string("a/../../dehors.xml"),
        Chemin("donnees/VoviVevX/dehors.xml")}) {
    const std::string r = Distribution(p);
    EXPECT_TRUE(EstFaute(r)) << p << "\n" << r;
  }
  // The places the requests would have written to: the relative ones, resolved from
  // donnees/VoviVev, lead to donnees/dehors.xml.
  EXPECT_FALSE(Existe("dehors.xml"));
  EXPECT_FALSE(Existe("donnees/dehors.xml"));
  EXPECT_FALSE(Existe("donnees/VoviVevX"));
}

// A file or a link in the folder's place is refused, left as it is.
TEST_F(SWVoviVev, DossierEchangeQuiNEstPasUnDossierRefuse) {
  Ecrire("donnees/VoviVev", "x");
  EXPECT_TRUE(EstFaute(Distribution("distrib.xml")));
  EXPECT_EQ(Lire("donnees/VoviVev"), "x");

  // The file has to go first, because a link cannot be created over an existing entry.
  std::filesystem::remove(Chemin("donnees/VoviVev"));
  // The target is a real folder, so the link itself is the only reason left for a refusal. The
  // last check makes sure that nothing was written through it.
  std::filesystem::create_directories(Chemin("ailleurs"));
  std::filesystem::create_directory_symlink(Chemin("ailleurs"), Chemin("donnees/VoviVev"));
  EXPECT_TRUE(EstFaute(Distribution("distrib.xml")));
  EXPECT_FALSE(Existe("ailleurs/distrib.xml"));
}

// Inactive: nothing is written, and no fault.
TEST_F(SWVoviVev, InactifRienNEstEcrit) {
  // The request is the one that writes a file in the active case; only the stored state differs.
  FInfos->SetInfos({false, u"", u"", u""});
  EXPECT_FALSE(EstFaute(Distribution("distrib.xml")));
  EXPECT_FALSE(Existe("donnees/VoviVev/distrib.xml"));
}

TEST(SWVoviVevDroits, ToutesLesOperationsPourLAdministrateur) {
  TRegistreSoap LRegistre;
  // The empty function is enough because no operation is called: only the descriptions are read.
  EnregistrerPortSWVoviVev(LRegistre, {});
  const TPortSoap* p = LRegistre.Port(U(KEspace));
  ASSERT_NE(p, nullptr);
  const std::vector<UString> KOperations = {
      u"DefinirParametresVoviVev", u"GenererExportVoviVev", u"AnalyserRapportVoviVev",
      u"GenererExportComptesVoviVevActifs", u"GenererExportDistributionVoviVev"};
  EXPECT_EQ(p->Operations.size(), KOperations.size());
  const auto& LMethodes = InterfaceInvocableDe(static_cast<ISWVoviVev*>(nullptr)).Methodes();
  // Stops the test on a different count, since the loop indexes both lists. Names are compared
  // position by position, so the order of the operations matters as well.
  ASSERT_EQ(LMethodes.size(), KOperations.size());
  for (size_t i = 0; i < KOperations.size(); ++i) {
    EXPECT_EQ(LMethodes[i].Nom, KOperations[i]);
    EXPECT_EQ(LMethodes[i].Droit, u"Administrateur") << VersUtf8(LMethodes[i].Nom);
  }
}

}  // namespace
}  // namespace test_sw_vovivev
}  // namespace tessaron
