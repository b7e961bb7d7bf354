// The server program (its path: the first argument) run on a data root of
// its own with the browser console allowed on a free loopback port and a
// super-user password, for bench/bench_console_admin. Prints
// "ready PORT LOGIN PASSWORD" once the console answers, then serves until
// its standard input closes, and stops the program.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "integration/tests/ServeurLanceEssai.h"

namespace {

bool ConsoleEcoute(uint16_t APort) {
  for (int i = 0; i < 3000; ++i) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool r = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    if (r) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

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
    s.AjouterParametres("<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
                        std::to_string(LPort) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
    if (!s.Demarrer() || !ConsoleEcoute(LPort)) {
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
