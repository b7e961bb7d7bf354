// The pilot registered by the real server application, on the real base it
// serves: a change of base runs through the server's own queue and
// displayed-base manager, and a damaged archive leaves the served file as it
// was with the base back in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "school/base/I_PilotageServeur.h"
#include "school/files/ListeNetBases.h"
#include "server/ApplicationServeurKIV.h"
#include "service/InstancesApplication.h"
#include "service/LigneDeCommande.h"
#include "service/ServiceCorva.h"
#include "service/TraitementDiffere.h"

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
  static constexpr const char* KDossier =
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-2/";

  void SetUp() override {
    ASSERT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"");
    essai::DossierEssai::SetUp();
    TServicesApplication::Finaliser();
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycee-2"});
    Serveur = Nouveau<TServeurEssai>();
    Serveur->SetPiloteServeurDonnees(std::make_unique<TPiloteReseauEssai>());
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
  std::string Base() const { return std::string(KDossier) + "Bases/Tessaron.kiv"; }
  void ToutExecuter() {
    IPtr<IGestionTraitementDiffere> g = GetGestionTraitementDiffere();
    ASSERT_TRUE(g);
    for (int i = 0; i < 10 && g->TraitementsEnAttente(); ++i) TServicesApplication::Invoquer(dsiIdle);
    EXPECT_FALSE(g->TraitementsEnAttente());
  }
  bool BaseChargee() {
    IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
    return l && l->BaseChargee(0);
  }
  std::string JournalAdmin() const { return Lire(std::string(KDossier) + "JournauxAdmin/JournalAdmin.xml"); }

  TBoucleMessages FBoucle;
  IPtr<TServeurEssai> Serveur;
};

TEST_F(PilotageServeurReel, UnChangementDeBasePasseParLaFileEtLeGestionnaireDeBase) {
  ASSERT_TRUE(BaseChargee());
  IPtr<IPilotageServeur> p = GetExtensionTypee<IPilotageServeur>();
  ASSERT_TRUE(p);
  // Another base: a copy of the served one, taken under its own name.
  std::filesystem::copy_file(Chemin(Base()), Chemin(std::string(KDossier) + "Bases/Autre.kiv"));
  ASSERT_TRUE(p->ChangerDeBase(CheminU(std::string(KDossier) + "Bases/Autre.kiv"), u"Copie.kiv", 0));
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
  IPtr<IPilotageServeur> p = GetExtensionTypee<IPilotageServeur>();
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

}  // namespace
}  // namespace test_pilotage_serveur_reel
}  // namespace tessaron
