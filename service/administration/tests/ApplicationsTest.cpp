// The applications built on the frame: the installation block, the server
// instance's service description, the installation run against our own
// service manager, and the message-only application.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/administration/ApplicationInstallationHebergee.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceControlManager.h"
#include "service/base/ApplicationCommuneCorva.h"

using namespace tessaron;

namespace applications_test {

using essai::DossierEssai;
using enum TypeGenreActionInstallationHebergee;

constexpr char16_t KGuid[] = u"{3F2504E0-4F89-11D3-9A0C-0305E82C3301}";

TypeParamInstallationHebergee Lire(UStringView ATexte) {
  TypeParamInstallationHebergee p;
  LireParamInstallationHebergee(ATexte, p);
  return p;
}

UString MessageDe(UStringView ATexte) {
  TypeParamInstallationHebergee p;
  p.ConfigAdministrationDistance.PortEcoute = u"inchangé";
  try {
    LireParamInstallationHebergee(ATexte, p);
  } catch (const EConvertError& e) {
    EXPECT_EQ(p.ConfigAdministrationDistance.PortEcoute, u"inchangé") << VersUtf8(ATexte);
    return e.Message();
  }
  return u"(accepté)";
}

TEST(BlocInstallation, LitLesChampsEtLeursEchappements) {
  struct Cas {
    UStringView Texte;
    TypeParamInstallationHebergee Attendu;
  };
  const Cas LCas[] = {
      {u"CIHB1;GAIH_Installation;{3F2504E0-4F89-11D3-9A0C-0305E82C3301};localhost;8081;",
       {{GAIH_Installation, KGuid}, {u"localhost", u"8081"}}},
      {u"CIHB1;GAIH_Desinstallation;Lycee-1;;;", {{GAIH_Desinstallation, u"Lycee-1"}, {u"", u""}}},
      {u"CIHB1;GAIH_Aucune;;a\\;b\\\\c;65535;", {{GAIH_Aucune, u""}, {u"a;b\\c", u"65535"}}},
      {u"CIHB1;GAIH_Aucune;\\L\\y;\\;;1;", {{GAIH_Aucune, u"Ly"}, {u";", u"1"}}},
  };
  for (const Cas& c : LCas) EXPECT_EQ(Lire(c.Texte), c.Attendu) << VersUtf8(c.Texte);
}

TEST(BlocInstallation, RefuseAvecLeMessageDuDefaut) {
  const UString LTronquee = Charger(RS_ChaineTronquee), LIncorrect = Charger(RS_ParametreIncorrect);
  struct Cas {
    UString Texte;
    UString Message;
  };
  const Cas LCas[] = {
      {u"CIHB1;GAIH_Installation;x;localhost;8081", LTronquee},
      {u"CIHB1;GAIH_Installation;x;localhost;8081;\\", LTronquee},
      {u"CIHB1;GAIH_Installation;x;localhost;8081;\\;", LTronquee},
      {u"", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;localhost;", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;localhost;8081;;", LIncorrect},
      {u"CIHB2;GAIH_Installation;x;localhost;8081;", LIncorrect},
      {u"cihb1;GAIH_Installation;x;localhost;8081;", LIncorrect},
      {u"CIHB1;GAIH_Inconnue;x;localhost;8081;", LIncorrect},
      {u"CIHB1;GAIH_Installation;../x;localhost;8081;", LIncorrect},
      {u"CIHB1;GAIH_Installation;a/b;localhost;8081;", LIncorrect},
      {u"CIHB1;GAIH_Installation;" + UString(65, u'a') + u";localhost;8081;", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;local\nhost;8081;", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;localhost;0;", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;localhost;65536;", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;localhost;80a;", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;localhost;-80;", LIncorrect},
      {u"CIHB1;GAIH_Installation;x;" + UString(KTailleMaxParamInstallationHebergee, u'h') +
           u";8081;",
       LIncorrect},
  };
  for (const Cas& c : LCas) EXPECT_EQ(MessageDe(c.Texte), c.Message) << VersUtf8(c.Texte);
}

TEST(BlocInstallation, EcritCeQuiSeRelitALIdentique) {
  const TypeParamInstallationHebergee LCas[] = {
      {{GAIH_Installation, KGuid}, {u"h;\\;x\\", u"8081"}},
      {{GAIH_Desinstallation, u"Lycee 1"}, {u"", u""}},
      {{GAIH_Aucune, u""}, {u"\\\\", u"1"}},
  };
  for (const auto& p : LCas) {
    const UString LTexte = EcrireParamInstallationHebergee(p);
    EXPECT_EQ(Lire(LTexte), p) << VersUtf8(LTexte);
  }
  EXPECT_EQ(EcrireParamInstallationHebergee({{GAIH_Aucune, u"A"}, {u"a;b\\", u"1"}}),
            u"CIHB1;GAIH_Aucune;A;a\\;b\\\\;1;");
}

TEST(ServiceDInstance, IdentifiantTitreEtLigneDeCommande) {
  auto p =
      Nouveau<TParametresServicesNTMultiServeur>(u"Tessaron", TypeVersion{5, 2, 0, 3}, u"Lycee-1",
                                                 u"Serveur", u"/d/", u"", std::vector<UString>{});
  // BC4822AD: CRC-32 (reflected 0xEDB88320, no inversion) of the name's UTF-16 bytes; then the data
  // root's.
  EXPECT_TRUE(p->GetIdentifiant().starts_with(u"Tessaron52BC4822AD-"))
      << VersUtf8(p->GetIdentifiant());
  EXPECT_TRUE(p->GetIdentifiant().ends_with(u"Service"));
  EXPECT_TRUE(NomInstanceValide(p->GetIdentifiant()));
  EXPECT_EQ(p->GetTitre(), u"Tessaron52 Lycee-1");
  EXPECT_EQ(p->GetParametresLigneDeCommande(), u" -Serveur \"Lycee-1\"");
  EXPECT_EQ(DecouperLigneDeCommande(p->GetParametresLigneDeCommande()),
            (std::vector<UString>{u"-Serveur", u"Lycee-1"}));
  auto q = Nouveau<TParametresServicesNTMultiServeur>(u"Tessaron", TypeVersion{5, 2, 0, 3},
                                                      u"Lycée Jean Moulin", u"", u"", u"",
                                                      std::vector<UString>{});
  EXPECT_EQ(DecouperLigneDeCommande(q->GetParametresLigneDeCommande()),
            (std::vector<UString>{u"-Serveur", u"Lycée Jean Moulin"}));
  EXPECT_NE(q->GetIdentifiant(), p->GetIdentifiant());
  EXPECT_EQ(DecouperLigneDeCommande(u"  a \"\"  \"b c\"d "),
            (std::vector<UString>{u"a", u"", u"b cd"}));
}

// The installation run against our own service manager, in a data root of its own.
class InstallationHebergee : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FTestSystemd = TServiceControlManager::DefinirTestSystemd([] { return false; });
    // The list of servers keeps only entries whose program exists: this one.
    FProgramme = DepuisUtf8(std::filesystem::read_symlink("/proc/self/exe").string());
    TLigneDeCommande::DefinirParametres({FProgramme});
  }
  void TearDown() override {
    TLigneDeCommande::DefinirParametres({});
    TServiceControlManager::DefinirTestSystemd(std::move(FTestSystemd));
    DossierEssai::TearDown();
  }
  IPtr<IParametresServicesNT> Parametres() {
    return Nouveau<TParametresServicesNTMultiServeur>(u"Tessaron", TypeVersion{5, 2}, u"Lycee-1",
                                                      u"Serveur", CheminU("instance/"), u"",
                                                      std::vector<UString>{});
  }
  int Lancer(const TypeParamInstallationHebergee& AParam, int32_t AMode,
             const TypeVersion& AVersion = {5, 2}) {
    auto a = Nouveau<TApplicationInstallationHebergee>(
        AParam, AMode, Nouveau<TInformationApplication>(u"Tessaron", AVersion),
        CheminU("instance/"), Parametres(), IPtr<IContexteExecution>(), u"Tessaron");
    return a->Run();
  }
  std::string Config() {
    std::ifstream f(Chemin("instance/config.xcfg"));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  TTestSystemd FTestSystemd;
  UString FProgramme;
};

TEST_F(InstallationHebergee, InstalleEcritLePortPuisDesinstalle) {
  const UString LIdent = Parametres()->GetIdentifiant();
  ASSERT_EQ(Lancer({{GAIH_Installation, u"Lycee-1"}, {u"localhost", u"8081"}}, 0), EXIT_SUCCESS);
  TypeEnregistrementInstance e;
  UString LErreur;
  ASSERT_TRUE(TServiceControlManager::LireEnregistrement(LIdent, e, LErreur)) << VersUtf8(LErreur);
  EXPECT_EQ(e.Titre, u"Corva - Tessaron52 Lycee-1");
  EXPECT_EQ(e.Arguments, (std::vector<UString>{FProgramme, u"-Serveur", u"Lycee-1", u"-svc"}));
  EXPECT_NE(Config().find("<ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>8081</PORTTCP>"),
            std::string::npos)
      << Config();
  // Installing again keeps the record; an empty port leaves the settings alone.
  ASSERT_EQ(Lancer({{GAIH_Installation, u""}, {u"", u""}}, 0), EXIT_SUCCESS);
  EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(LIdent));
  EXPECT_NE(Config().find("<PORTTCP>8081</PORTTCP>"), std::string::npos);

  ASSERT_EQ(Lancer({{GAIH_Desinstallation, u""}, {u"", u"9000"}}, 0), EXIT_SUCCESS);
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(LIdent));
  EXPECT_NE(Config().find("<PORTTCP>9000</PORTTCP>"), std::string::npos);
  // Nothing to remove: nothing fails.
  EXPECT_EQ(Lancer({{GAIH_Desinstallation, u""}, {u"", u""}}, 0), EXIT_SUCCESS);
}

TEST_F(InstallationHebergee, SignalementEnregistreLaVersionDuProgramme) {
  auto LInfo = Nouveau<TInformationApplication>(u"Tessaron", TypeVersion{5, 2});
  TPersistanceInfosServeursAdministres LListe(
      RepertoireComposant(u"Tessaron"),
      NomVerrouServeursAdministres(LInfo->GetTexteNommage(1), u"Tessaron", TypeVersion{5, 3},
                                   LInfo->GetTexteNommage(3)));
  TypeVersion LAncienne;
  TypeInfosServeurAdministre LEntree{u"\\\\.\\pipe\\x", u"Lycée", u"",  u"Id1",
                                     FProgramme,        {5, 1},   KGuid};
  ASSERT_TRUE(LListe.AjouterInfosServeur(LEntree, LAncienne));
  ASSERT_EQ(Lancer({{GAIH_Aucune, u""}, {u"", u""}}, KModeInstallationSignalerVersion, {5, 3}),
            EXIT_SUCCESS);
  auto LInfos = LListe.GetInfosServeursAdministres();
  ASSERT_EQ(LInfos.size(), 1u);
  EXPECT_EQ(LInfos[0].Version, (TypeVersion{5, 3}));
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(Parametres()->GetIdentifiant()));
}

TEST(ApplicationMessage, HorsServiceSansOptionDitPourquoiEtEchoue) {
  TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron"});
  const bool LOption = OptionsCommunProduits().autoriserlancementserveursansservicent;
  OptionsCommunProduits().autoriserlancementserveursansservicent = false;
  IPtr<TApplicationCorva> a;
  const bool LHorsService = ApplicationMessageSiHorsService(a);
  OptionsCommunProduits().autoriserlancementserveursansservicent = true;
  IPtr<TApplicationCorva> b;
  EXPECT_FALSE(ApplicationMessageSiHorsService(b));
  EXPECT_EQ(b, nullptr);
  OptionsCommunProduits().autoriserlancementserveursansservicent = LOption;
  TLigneDeCommande::DefinirParametres({});
  if (DebogueurPresent()) GTEST_SKIP() << "under a debugger the server may always start";
  ASSERT_TRUE(LHorsService);
  testing::internal::CaptureStderr();
  EXPECT_EQ(a->Run(), EXIT_FAILURE);
  const std::string LSortie = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(LSortie.starts_with(
      "Lancement impossible\nCette application doit fonctionner en tant que service"))
      << LSortie;
}

class TInterlocuteurEssai : public TInterlocuteur {
 public:
  TS_CLASSE(TInterlocuteurEssai, TInterlocuteur)
  TInterlocuteurEssai() : TInterlocuteur(0) {}
  void InvoquerADistance(const TGUID&, const TGUID&, TypeOctets&, bool, uint32_t, TypeOctets&&,
                         TypeOctets&&, int32_t) override {}
};

TEST(GestionnaireInterlocuteurs, UnNumeroNeDesigneQuUnInterlocuteur) {
  auto g = Nouveau<TGestionnaireInterlocuteurs>();
  IPtr<IInterlocuteur> a = Nouveau<TInterlocuteurEssai>(), b = Nouveau<TInterlocuteurEssai>(), r;
  const uint32_t LPremiers[] = {1, 2};
  g->AjouterInterlocuteur(LPremiers, a);
  struct Cas {
    std::vector<uint32_t> Numeros;
  };
  for (const Cas& c : {Cas{{4, 2}}, Cas{{8, 8}}}) {
    EXPECT_THROW(g->AjouterInterlocuteur(c.Numeros, b), EListError);
    EXPECT_FALSE(
        g->ChercherInterlocuteur(c.Numeros.front(), r));  // nothing of a refused call added
    EXPECT_EQ(r, nullptr);
  }
  ASSERT_TRUE(g->ChercherInterlocuteur(2, r));
  EXPECT_EQ(r, a);
  g->ViderInterlocuteurs();
  EXPECT_FALSE(g->ChercherInterlocuteur(1, r));
  EXPECT_EQ(GetListeProxiesInterlocuteur(1), nullptr);  // no manager registered
}

class TApplicationCommuneEssai : public TApplicationCommuneCorva {
 public:
  TS_CLASSE(TApplicationCommuneEssai, TApplicationCommuneCorva)
  TApplicationCommuneEssai() : TApplicationCommuneCorva(true) {}
  void Demarrer() override {
    TApplicationCommuneCorva::Demarrer();
    Gestionnaire = GetGestionnaireInterlocuteurs() != nullptr;
    IPtr<IModeCommit> m = GetExtensionModeCommit();
    Mode = m ? m->GetModeCommit() : TypeModeCommit::cCommitInterdit;
    Boucle().Quitter();
  }
  bool Gestionnaire = false;
  TypeModeCommit Mode = TypeModeCommit::cCommitInterdit;
};

class TModeCommitDistant : public TObjetInterfacable, public virtual IModeCommit {
 public:
  TS_CLASSE(TModeCommitDistant, TObjetInterfacable)
  TS_INTERFACES(IModeCommit)
  TModeCommitDistant() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return TypeModeCommit::cCommitDistant; }
};

TEST(ApplicationCommune, EnregistreSesExtensionsLeTempsDeSaVie) {
  for (bool LModePropre : {false, true}) {
    TInscriptionExtensions LMode;
    if (LModePropre) LMode.Ajouter(IModeCommit::IID, Nouveau<TModeCommitDistant>());
    auto a = Nouveau<TApplicationCommuneEssai>();
    EXPECT_EQ(a->Run(), EXIT_SUCCESS);
    EXPECT_TRUE(a->Gestionnaire);
    EXPECT_EQ(a->Mode, LModePropre ? TypeModeCommit::cCommitDistant : TypeModeCommit::cCommitLocal);
    EXPECT_EQ(GetGestionnaireInterlocuteurs(), nullptr);
    EXPECT_EQ(GetExtensionModeCommit(), nullptr);
  }
}

}  // namespace applications_test
