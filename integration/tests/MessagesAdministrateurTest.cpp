// The built server program with an active backup model (a backup a second)
// whose first backup file is taken by a folder: the failed backup leaves a
// message for the super-user in the settings file, and the message is still
// there after a restart of the program.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "integration/tests/ServeurLanceEssai.h"

namespace tessaron {
namespace {

TEST(MessagesAdministrateur, EchecDeSauvegardeConserveApresRedemarrage) {
  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
  const std::filesystem::path LParametres = Serveur.Instance / "config.xcfg";
  std::string LTexte = essai::TServeurLanceEssai::Lire(LParametres);
  const size_t LFin = LTexte.rfind("</ROOT>");
  ASSERT_NE(LFin, std::string::npos) << LTexte;
  LTexte.insert(LFin,
                "<CONFIGSAUVEGARDEARCHIVAGE VERSION=\"2\"><MODELEACTIF>true</MODELEACTIF>"
                "<SAUVEGARDE><FREQUENCE>86400</FREQUENCE><POINTINITIAL>0</POINTINITIAL>"
                "</SAUVEGARDE></CONFIGSAUVEGARDEARCHIVAGE>");
  std::ofstream(LParametres, std::ios::trunc) << LTexte;
  // Every name the first backups of the default base may take is a folder
  // (the instance's backup folder joined with the backup set's own).
  const std::filesystem::path LSauvegardes = Serveur.Instance / "Sauvegardes/Sauvegardes";
  for (const char* n : {"00", "01", "02", "03", "001", "0001", "00001"})
    std::filesystem::create_directories(LSauvegardes / (std::string("Tessaron") + n + ".sauv"));

  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie()
                                  << essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance)
                                  << essai::TServeurLanceEssai::JournalEvenements(Serveur.Instance);
  bool LMessage = false;
  for (int i = 0; i < 300 && !LMessage; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    LMessage = essai::TServeurLanceEssai::Lire(LParametres).find("TMESSAGEECHECSAUVEGARDE") !=
               std::string::npos;
  }
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  ASSERT_TRUE(LMessage) << essai::TServeurLanceEssai::Lire(LParametres)
                        << essai::TServeurLanceEssai::JournalEvenements(Serveur.Instance);

  ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  const std::string LApres = essai::TServeurLanceEssai::Lire(LParametres);
  EXPECT_NE(LApres.find("<MESSAGES>"), std::string::npos) << LApres;
  EXPECT_NE(LApres.find("TMESSAGEECHECSAUVEGARDE"), std::string::npos) << LApres;
}

}  // namespace
}  // namespace tessaron
