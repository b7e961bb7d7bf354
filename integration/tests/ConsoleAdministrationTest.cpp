// The browser administration console of the built server program: on a data
// root whose settings allow it ("ADMINISTRABLE", a free "PORTTCP") and
// whose super-user has a password, the program serves the console on
// 127.0.0.1; tests/console_suds.py drives it as an administrator's SOAP
// client would (WSDL, one call per port type, refusals, routes, log page),
// over http and, with "PORTTLS" and a certificate openssl makes, over https;
// its last call stops the program, which ends cleanly.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "essais/ProgrammesEssai.h"
#include "integration/tests/ServeurLanceEssai.h"

extern char** environ;

namespace tessaron {
namespace {

using essai::TServeurLanceEssai;

constexpr const char16_t* KMotDePasseSuperviseur = u"Console-2026";

// Runs a program to its end; its exit status (-1 when it cannot run).
int Executer(const std::vector<std::string>& AArguments) {
  std::vector<char*> v;
  for (const std::string& a : AArguments) v.push_back(const_cast<char*>(a.c_str()));
  v.push_back(nullptr);
  pid_t p = 0;
  if (::posix_spawnp(&p, v[0], nullptr, nullptr, v.data(), environ) != 0) return -1;
  int s = 0;
  ::waitpid(p, &s, 0);
  return WIFEXITED(s) ? WEXITSTATUS(s) : 128 + WTERMSIG(s);
}

std::string Script() {
  return essai::CheminDepuisProgramme(TESSARON_SCRIPT_CONSOLE_SUDS);
}

class ConsoleAdministration : public ::testing::TestWithParam<bool> {};

TEST_P(ConsoleAdministration, LeProgrammeServantLaConsole) {
  const bool LTls = GetParam();
  TServeurLanceEssai s(essai::ProgrammeServeur());
  const std::string LLogin = VersUtf8(s.DefinirMotDePasseSuperviseur(KMotDePasseSuperviseur));
  const uint16_t LPort = TServeurLanceEssai::PortTcpLibre();
  const uint16_t LPortTls = LTls ? TServeurLanceEssai::PortTcpLibre() : 0;
  std::string LParametres =
      "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
      std::to_string(LPort) + "</PORTTCP>";
  const std::string LCertificat = (s.Racine / "certificats/MY/ConsoleAdministration.pem").string();
  if (LTls) {
    LParametres += "<PORTTLS>" + std::to_string(LPortTls) + "</PORTTLS>";
    std::filesystem::create_directories(s.Racine / "certificats/MY");
    ASSERT_EQ(
        Executer({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                  "/CN=127.0.0.1", "-keyout", LCertificat, "-out", LCertificat + ".crt", "-batch"}),
        0);
    ASSERT_EQ(Executer({"sh", "-c", "cat '" + LCertificat + ".crt' >> '" + LCertificat + "'"}), 0);
  }
  s.AjouterParametres(LParametres + "</PARAMETRESSERVICEWEBADMIN>");
  ASSERT_TRUE(s.Demarrer()) << s.Sortie();
  ASSERT_TRUE(TServeurLanceEssai::Ecoute(LPort)) << s.Sortie();
  if (LTls) {
    ASSERT_TRUE(TServeurLanceEssai::Ecoute(LPortTls)) << s.Sortie();
  }

  const std::string LRacine =
      "http://127.0.0.1:" + std::to_string(LPort) + "/kiv/administration/serveur";
  std::vector<std::string> LArguments = {"/usr/bin/python3", Script(), LRacine, LLogin,
                                         VersUtf8(KMotDePasseSuperviseur)};
  if (LTls)
    LArguments.insert(LArguments.end(), {"https://127.0.0.1:" + std::to_string(LPortTls) +
                                             "/kiv/administration/serveur",
                                         LCertificat + ".crt"});
  EXPECT_EQ(Executer(LArguments), 0) << s.Sortie();
  EXPECT_EQ(s.AttendreFin(), 0) << s.Sortie();
  EXPECT_EQ(
      TServeurLanceEssai::JournalAdmin(s.Instance).find("La console d'administration s'est arret"),
      std::string::npos)
      << TServeurLanceEssai::JournalAdmin(s.Instance);
}

INSTANTIATE_TEST_SUITE_P(HttpEtHttps, ConsoleAdministration, ::testing::Values(false, true),
                         [](const auto& i) {
                           return i.param ? std::string("https") : std::string("http");
                         });

}  // namespace
}  // namespace tessaron
