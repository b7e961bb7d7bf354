// The pilot registered by the real server application, on the real base it
// serves: a change of base runs through the server's own queue and
// displayed-base manager, and a damaged archive leaves the served file as it
// was with the base back in memory; with the real transport, a change cuts the
// clients with the administrator's reason and puts the server back in
// service.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/PortsLibres.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/ClientProtocole.h"
#include "network/CommunicationIp.h"
#include "network/CvServeur.h"
#include "school/base/I_PilotageServeur.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/HorlogeModele.h"
#include "server/ApplicationServeurKIV.h"
#include "service/application/InstancesApplication.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceCorva.h"
#include "service/application/TraitementDiffere.h"

namespace tessaron {
namespace test_pilotage_serveur_reel {
namespace {

// The transport stays closed: the activation of the start-up base is noted.
struct TPiloteReseauEssai : TPiloteServeurDonnees {
  bool Actif = false;
  bool EstActif() override { return Actif; }
  void Activer() override { Actif = true; }
  void Desactiver(bool) override { Actif = false; }
};

class TServeurEssai : public TApplicationServeurKiV {
 public:
  TS_CLASSE(TServeurEssai, TApplicationServeurKiV)

 protected:
  ~TServeurEssai() override = default;
  // No users base: its file is not this test's subject.
  int32_t ChargerBaseUtilisateurs() override { return 1; }
};

class PilotageServeurReel : public essai::DossierEssai {
 protected:
  // The served base is written in full before it closes, with the moment of
  // that write (the identity card's and the properties' dates): a fixed
  // clock keeps a rewrite of the same base byte for byte the same.
  TSourceHeureCouranteModele FHorloge{[] { return TDateTime(46000.5); }};
  static constexpr const char* KDossier =
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-2/";

  void SetUp() override {
    ASSERT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"");
    essai::DossierEssai::SetUp();
    TServicesApplication::Finaliser();
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycee-2"});
    Serveur = Nouveau<TServeurEssai>();
    if (AvecReseau()) {
      // The real transport, on loopback and free ports.
      PortTcp = PortLibre(SOCK_STREAM);
      const uint16_t LPortUdp = PortLibre(SOCK_DGRAM);
      Ecrire(std::string(KDossier) + "config.xcfg",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><ParametresConnexionServeur "
             "VERSION=\"1\"><PortTCP>" +
                 std::to_string(PortTcp) + "</PortTCP><PortUDP>" + std::to_string(LPortUdp) +
                 "</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute></ParametresConnexionServeur>"
                 "</ROOT>\n");
    } else {
      Serveur->SetPiloteServeurDonnees(std::make_unique<TPiloteReseauEssai>());
    }
    Serveur->Initialiser();
    Serveur->Demarrer();
  }
  void TearDown() override {
    Serveur->Arreter();
    Serveur->Finaliser();
    Serveur = nullptr;
    LibererInstancesReservees();
    TSingletonDictionnaireExtensions::ViderExtensions();
    TLigneDeCommande::DefinirParametres({});
    TServicesApplication::Finaliser();
    essai::DossierEssai::TearDown();
  }
  virtual bool AvecReseau() const { return false; }
  static uint16_t PortLibre(int AType) { return essai::PortBoucleLibre(AType); }
  std::string Base() const { return std::string(KDossier) + "Bases/Tessaron.kiv"; }
  void ToutExecuter() {
    IPtr<IGestionTraitementDiffere> g = GetGestionTraitementDiffere();
    ASSERT_TRUE(g);
    for (int i = 0; i < 10 && g->TraitementsEnAttente(); ++i)
      TServicesApplication::Invoquer(dsiIdle);
    EXPECT_FALSE(g->TraitementsEnAttente());
  }
  bool BaseChargee() {
    IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
    return l && l->BaseChargee(0);
  }
  std::string JournalAdmin() const {
    return Lire(std::string(KDossier) + "JournauxAdmin/JournalAdmin.xml");
  }

  TBoucleMessages FBoucle;
  IPtr<TServeurEssai> Serveur;
  uint16_t PortTcp = 0;
};

TEST_F(PilotageServeurReel, UnChangementDeBasePasseParLaFileEtLeGestionnaireDeBase) {
  ASSERT_TRUE(BaseChargee());
  IPtr<IPilotageServeur> p = ExtensionPilotageServeur();
  ASSERT_TRUE(p);
  // Another base: a copy of the served one, taken under its own name.
  std::filesystem::copy_file(Chemin(Base()), Chemin(std::string(KDossier) + "Bases/Autre.kiv"));
  ASSERT_TRUE(
      p->ChangerDeBase(CheminU(std::string(KDossier) + "Bases/Autre.kiv"), u"Copie.kiv", 0));
  ToutExecuter();
  EXPECT_TRUE(BaseChargee());
  EXPECT_TRUE(Existe(std::string(KDossier) + "Bases/Copie.kiv"));
  EXPECT_EQ(ExtensionListeNetBases()->GetNetBase(0)->GetChemin(),
            CheminU(std::string(KDossier) + "Bases/Copie.kiv"));
  EXPECT_NE(JournalAdmin().find("Chargement de Autre.kiv du "), std::string::npos);
  EXPECT_NE(JournalAdmin().find(" en base Copie"), std::string::npos);
}

TEST_F(PilotageServeurReel, UneArchiveEndommageeLaisseLeFichierServiIntact) {
  ASSERT_TRUE(BaseChargee());
  const std::string LAvant = Lire(Base());
  Ecrire(std::string(KDossier) + "Import/Sauvegarde.zip", "PK\x03\x04 pas une archive");
  IPtr<IPilotageServeur> p = ExtensionPilotageServeur();
  ASSERT_TRUE(p->ChangerDeBase(CheminU(std::string(KDossier) + "Import/Sauvegarde.zip"), u"", 0));
  ToutExecuter();
  EXPECT_EQ(Lire(Base()), LAvant);
  EXPECT_TRUE(BaseChargee());
  EXPECT_EQ(ExtensionListeNetBases()->GetNetBase(0)->GetChemin(), CheminU(Base()));
  EXPECT_NE(JournalAdmin().find("Chargement archive Sauvegarde.zip du "), std::string::npos);
  // Nothing left of the extraction beside the base.
  for (const auto& e : std::filesystem::directory_iterator(Chemin(std::string(KDossier) + "Bases")))
    EXPECT_FALSE(e.path().filename().string().starts_with(".extraction")) << e.path();
}

class PilotageServeurReelEnReseau : public PilotageServeurReel {
 protected:
  bool AvecReseau() const override { return true; }
};

// Stop, change and go live in three idle passes: a connected client is told
// that the administrator stops the server before a restart.
TEST_F(PilotageServeurReelEnReseau, UnChangementCoupeLesClientsPuisRemetEnService) {
  ASSERT_TRUE(Serveur->ServeurReseau() && Serveur->ServeurReseau()->EstActif());
  TClientProtocole LClient(TClientProtocole::ConnecterTcp(u"127.0.0.1", PortTcp, true));
  LClient.EnvoyerHost(GP_Client, u"poste");
  std::filesystem::copy_file(Chemin(Base()), Chemin(std::string(KDossier) + "Bases/Autre.kiv"));
  IPtr<IPilotageServeur> p = ExtensionPilotageServeur();
  ASSERT_TRUE(p->ChangerDeBase(CheminU(std::string(KDossier) + "Bases/Autre.kiv"), u"", 0));
  IPtr<IGestionTraitementDiffere> g = GetGestionTraitementDiffere();
  int LPasses = 0;
  while (g->TraitementsEnAttente() && LPasses < 10) {
    TServicesApplication::Invoquer(dsiIdle);
    ++LPasses;
    if (LPasses == 1) {
      EXPECT_FALSE(Serveur->ServeurReseau()->EstActif());
    }
  }
  EXPECT_EQ(LPasses, 3);
  std::vector<uint8_t> LAvis;
  ASSERT_TRUE(LClient.Attendre(CM_DECONNEXION, LAvis, 10000));
  ASSERT_FALSE(LAvis.empty());
  EXPECT_EQ(LAvis[0], MDA_DeconnexionParAdministrateurAvantRedemarrage);
  EXPECT_TRUE(Serveur->ServeurReseau()->EstActif());
  EXPECT_TRUE(BaseChargee());
  EXPECT_NE(JournalAdmin().find("Chargement de Autre.kiv du "), std::string::npos);
}

}  // namespace
}  // namespace test_pilotage_serveur_reel
}  // namespace tessaron
