// The server program (its path: the first argument) run on a data root of
// its own with the browser console allowed on a free loopback port and a
// super-user password, for bench/bench_console_admin. Prints
// "ready PORT LOGIN PASSWORD" once the console answers, then serves until
// its standard input closes, and stops the program.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "integration/tests/ServeurLanceEssai.h"

int main(int argc, char** argv) {
  using namespace tessaron;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s TESSARON\n", argv[0]);
    return 2;
  }
  try {
    essai::TServeurLanceEssai s(argv[1]);
    const UString LMotDePasse = u"Banc-Console-1";
    const std::string LLogin = VersUtf8(s.DefinirMotDePasseSuperviseur(LMotDePasse));
    const uint16_t LPort = essai::TServeurLanceEssai::PortTcpLibre();
    s.AjouterParametres(
        "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
        std::to_string(LPort) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
    if (!s.Demarrer() || !essai::TServeurLanceEssai::Ecoute(LPort)) {
      std::fprintf(stderr, "the server did not start:\n%s\n", s.Sortie().c_str());
      return 1;
    }
    std::printf("ready %d %s %s\n", int(LPort), LLogin.c_str(), VersUtf8(LMotDePasse).c_str());
    std::fflush(stdout);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    s.Arreter();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
