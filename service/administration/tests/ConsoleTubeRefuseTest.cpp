// The console's login on a pipe whose listening process it does not admit:
// the server is seen running, and the login names the account it runs as
// instead of saying that no server answers.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/pipes/PointDAttacheTubesNommes.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

constexpr char16_t KTube[] = u"\\\\.\\pipe\\Corvalis\\Essai\\Refus";

UString MessageConnexion() {
  try {
    TConnexionConsoleAdministration c(KTube, u"", 5s);
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(connectée)";
}

// Root runs the server as "nobody" in a forked child; the pipes' folder is
// root's, open to everyone, so that only the peer check refuses it.
TEST(ConsoleTubeRefuse, UnServeurNonAdmisEstVuEnMarcheEtSaConnexionNommeSonCompte) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a server as another account needs root";
  constexpr uid_t KPersonne = 65534;
  std::string LDossier = "/tmp/tessaron-refus-XXXXXX";
  ASSERT_NE(::mkdtemp(LDossier.data()), nullptr);
  ::chmod(LDossier.c_str(), 0755);
  struct TNettoyer {
    std::string d;
    ~TNettoyer() { std::filesystem::remove_all(d); }
  } LNettoyer{LDossier};
  essai::TVariableEnvironnement LRacine("TESSARON_HOME", LDossier + "/donnees");
  std::filesystem::create_directories(DossierTubes());
  ::chmod((LDossier + "/donnees").c_str(), 0755);
  ::chmod(DossierTubes().c_str(), 0777);
  TBoucleMessages LBoucle;

  const std::string LChemin = CheminSocketTube(KTube);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, LChemin.c_str(), LChemin.size() + 1);
  int LPret[2], LFin[2];
  ASSERT_EQ(::pipe(LPret), 0);
  ASSERT_EQ(::pipe(LFin), 0);
  const pid_t p = ::fork();
  if (p == 0) {
    // Child: system calls only.
    if (::setgid(KPersonne) != 0 || ::setuid(KPersonne) != 0) ::_exit(2);
    const int x = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(x, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(x, 4) != 0)
      ::_exit(3);
    char o = 1;
    [[maybe_unused]] ssize_t r = ::write(LPret[1], &o, 1);
    r = ::read(LFin[0], &o, 1);
    ::unlink(a.sun_path);
    ::_exit(0);
  }
  char o = 0;
  ASSERT_EQ(::read(LPret[0], &o, 1), 1);

  EXPECT_TRUE(ServeurEcouteSurTube(KTube)) << "a refused server runs all the same";
  EXPECT_EQ(VersUtf8(MessageConnexion()),
            "Le serveur du tube " + VersUtf8(KTube) +
                " tourne sous le compte « nobody », que cette console n'admet pas : lancez la "
                "console en tant que root, que nobody ou qu'un membre du groupe tessaron-admin");

  [[maybe_unused]] ssize_t r = ::write(LFin[1], &o, 1);
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
  EXPECT_TRUE(WIFEXITED(LEtat) && WEXITSTATUS(LEtat) == 0);
  for (int f : {LPret[0], LPret[1], LFin[0], LFin[1]}) ::close(f);

  // Gone: nobody answers, and the message says so.
  EXPECT_FALSE(ServeurEcouteSurTube(KTube));
  EXPECT_EQ(MessageConnexion(), u"Aucun serveur ne répond sur le tube " + UString(KTube));
}

}  // namespace
}  // namespace tessaron
