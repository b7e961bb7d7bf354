// The backup-folder purge on real files: of every other base's family only
// the newest backup remains, with its companion folders going with the files
// (a link among them removed, never followed), and destroying the agent while
// it purges waits for its thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "essais/DossierEssai.h"
#include "service/application/AgentPurgeRepertoireSauvegarde.h"

namespace tessaron {
namespace agent_purge_test {

namespace fs = std::filesystem;

class AgentPurge : public essai::DossierEssai {
 protected:
  // A file of the backup folder, AAge minutes old.
  void Sauvegarde(const std::string& ANom, int AAge) {
    Ecrire("sauv/" + ANom, ANom);
    fs::last_write_time(Chemin("sauv/" + ANom),
                        fs::file_time_type::clock::now() - std::chrono::minutes(AAge));
  }
  void Purger(TAgentPurgeRepertoireSauvegarde& AAgent, const std::string& ANom) {
    AAgent.SetRepertoirePurge(CheminU("sauv/"));
    AAgent.SetNomSauvegarde(DepuisUtf8(ANom));
    AAgent.LancerPurge();
    AAgent.Attendre();
  }
  static std::string Nom(const char* ARadical, int ANumero) {
    char b[64];
    std::snprintf(b, sizeof b, "%s%02d.sauv", ARadical, ANumero);
    return b;
  }
};

TEST_F(AgentPurge, SeuleLaPlusRecenteDesAutresFamillesReste) {
  for (int i = 0; i < 24; ++i) Sauvegarde(Nom("College", i), 100 - i);
  for (int i = 0; i < 6; ++i) Sauvegarde(Nom("Ancienne", i), 50 - i);
  Sauvegarde("College5.sauv", 500);         // one character after the base's name
  Sauvegarde("Seule00.sauv", 400);          // a family of one file
  Sauvegarde("ancienne99.SAUV", 300);       // the same family, any case, oldest
  Sauvegarde("Ancienne03.txt", 300);        // not a backup
  Ecrire("sauv/Ancienne03/dans.txt", "x");  // the companion of a purged backup
  Ecrire("cible/garde.txt", "x");
  fs::create_directory_symlink(Chemin("cible"), Chemin("sauv/Ancienne02"));
  fs::create_symlink(Chemin("cible/garde.txt"), Chemin("sauv/Lien00.sauv"));
  fs::create_symlink(Chemin("cible/garde.txt"), Chemin("sauv/Lien01.sauv"));
  fs::create_directory(Chemin("sauv/Dossier00.sauv"));
  fs::create_directory(Chemin("sauv/Dossier01.sauv"));

  TAgentPurgeRepertoireSauvegarde a;
  Purger(a, "College");

  for (int i = 0; i < 24; ++i) EXPECT_TRUE(Existe("sauv/" + Nom("College", i))) << i;
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Existe("sauv/" + Nom("Ancienne", i))) << i;
  EXPECT_TRUE(Existe("sauv/Ancienne05.sauv"));
  EXPECT_FALSE(Existe("sauv/ancienne99.SAUV"));
  for (const char* n : {"College5.sauv", "Seule00.sauv", "Ancienne03.txt", "Lien00.sauv",
                        "Lien01.sauv", "Dossier00.sauv", "Dossier01.sauv"})
    EXPECT_TRUE(Existe(std::string("sauv/") + n)) << n;
  EXPECT_FALSE(Existe("sauv/Ancienne03"));
  // The link went; what it pointed to did not.
  EXPECT_FALSE(Existe("sauv/Ancienne02"));
  EXPECT_TRUE(Existe("cible/garde.txt"));
}

TEST_F(AgentPurge, DossierVideOuAbsentNePurgeRien) {
  TAgentPurgeRepertoireSauvegarde a;
  Purger(a, "College");
  fs::create_directory(Chemin("sauv"));
  Purger(a, "College");
  EXPECT_TRUE(fs::is_empty(Chemin("sauv")));
  EXPECT_FALSE(a.PurgeEnCours());
}

// The walk over a sorted list: families in any case, equal times, and the
// base's own family passed over wherever it sorts.
TEST(ChoixSauvegardes, ParFamilleLaPlusRecenteGardee) {
  TListInfoSauvegarde l;
  auto Ajouter = [&](const char16_t* ANom, int64_t ADate) {
    TypeInfoSauvegarde i;
    i.SetNom(ANom);
    i.FDateModification = ADate;
    l.push_back(i);
  };
  Ajouter(u"B01.sauv", 5);
  Ajouter(u"a01.sauv", 3);
  Ajouter(u"Base00.sauv", 1);
  Ajouter(u"A02.sauv", 9);
  Ajouter(u"B02.sauv", 5);  // the same time as B01: one of them goes
  Ajouter(u"C01.sauv", 2);
  EXPECT_EQ(l[0].FRadical, u"B");
  const std::vector<UString> s = ChoisirSauvegardesASupprimer(l, u"Base");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].substr(0, 1), u"B");
  EXPECT_EQ(s[1], u"a01.sauv");
}

// The agent destroyed while its thread deletes: the destructor asks it to
// end and waits; the purge stops after the deletion under way.
TEST_F(AgentPurge, DestructionPendantUnePurgeAttendLeThread) {
  for (int i = 0; i < 6; ++i) Sauvegarde(Nom("Ancienne", i), 50 - i);
  auto a = std::make_unique<TAgentPurgeRepertoireSauvegarde>();
  std::promise<void> LEntree;
  bool LSignale = false;
  TAgentPurgeRepertoireSauvegarde* LAgent = a.get();
  a->SetCrochetEssai([&](const UString&) {
    if (LSignale) return;
    LSignale = true;
    LEntree.set_value();
    // Holds the first deletion until the destructor has asked the end.
    for (int i = 0; i < 10000 && !LAgent->FinDemandee(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  a->SetRepertoirePurge(CheminU("sauv/"));
  a->SetNomSauvegarde(u"College");
  a->LancerPurge();
  LEntree.get_future().wait();
  // A second start and new settings while it runs change nothing.
  a->LancerPurge();
  a->SetNomSauvegarde(u"Autre");
  EXPECT_EQ(a->NomSauvegarde(), u"College");
  a.reset();
  int LRestants = 0;
  for (int i = 0; i < 6; ++i) LRestants += Existe("sauv/" + Nom("Ancienne", i));
  EXPECT_EQ(LRestants, 5);  // one deleted, then it stopped
}

}  // namespace agent_purge_test
}  // namespace tessaron
