// The update service's channel: a socket that another account owns or that
// others may write, and a listener running as another account, are refused
// before anything is sent; root and the configured account are admitted.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "essais/DossierEssai.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/update/CanalSvcMaj.h"
#include "service/update/TypesSvcMaj.h"

namespace tessaron {
namespace {

constexpr uid_t KPersonne = 65534;

// A runtime folder that a child running as "nobody" can reach.
class CanalSvcMaj : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string LModele = "/tmp/tessaron-svcmaj-XXXXXX";
    ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
    FDossier = LModele;
    ::chmod(FDossier.c_str(), 0755);
    FRacine.emplace("TESSARON_HOME", FDossier + "/donnees");
    std::filesystem::create_directories(DossierTubes());
    for (const std::string& d : {FDossier + "/donnees", DossierTubes()}) ::chmod(d.c_str(), 0777);
    FChemin = CheminSocketTube(KNomTubeSvcMaj);
  }
  void TearDown() override {
    DefinirCompteServiceMaj(std::nullopt);
    FRacine.reset();
    std::error_code e;
    std::filesystem::remove_all(FDossier, e);
  }

  sockaddr_un Adresse() const {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, FChemin.c_str(), FChemin.size() + 1);
    return a;
  }
  // The fake update service's listening socket (accept never waits).
  int Ecouter() const {
    const int s = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un a = Adresse();
    if (s < 0 || ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) != 0 ||
        ::listen(s, 4) != 0)
      return -1;
    return s;
  }
  // Whether a client connected to AEcoute (the connection is dropped).
  static bool Connecte(int AEcoute) {
    const int c = ::accept4(AEcoute, nullptr, nullptr, SOCK_CLOEXEC);
    if (c < 0) return false;
    ::close(c);
    return true;
  }
  static uint32_t Ouvrir() {
    const auto p = CreerPointDAttacheClientSvcMaj();
    const uint32_t r = p->Ouvrir();
    p->Fermer();
    return r;
  }

  std::string FDossier, FChemin;
  std::optional<essai::TVariableEnvironnement> FRacine;
};

TEST(ArretPourMajAutorise, RootOuLeCompteDuServiceConfigure) {
  struct TCas {
    std::optional<uid_t> Compte;
    uid_t Uid;
    bool Autorise;
  };
  const TCas LCas[] = {
      {std::nullopt, 0, true}, {std::nullopt, 1000, false},
      {1000, 1000, true},      {1000, 1001, false},
      {1000, 0, true},         {static_cast<uid_t>(-1), static_cast<uid_t>(-1), false},
  };
  for (const TCas& c : LCas) {
    DefinirCompteServiceMaj(c.Compte);
    EXPECT_EQ(ArretPourMajAutorise(c.Uid), c.Autorise) << c.Uid;
  }
  DefinirCompteServiceMaj(std::nullopt);
}

TEST_F(CanalSvcMaj, LeFichierDuSocketEstVerifieAvantDeSeConnecter) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving the socket to another owner needs root";
  struct TCas {
    const char* Nom;
    mode_t Mode;
    uid_t Proprietaire;
    std::optional<uid_t> Compte;
    uint32_t Attendu;
  };
  const TCas LCas[] = {
      {"service sous root", 0660, 0, std::nullopt, 0},
      {"modifiable par les autres", 0662, 0, std::nullopt, EACCES},
      {"à un autre compte", 0660, KPersonne, std::nullopt, EACCES},
      {"au compte configuré", 0600, KPersonne, KPersonne, 0},
      {"au compte configuré, modifiable par les autres", 0666, KPersonne, KPersonne, EACCES},
  };
  for (const TCas& c : LCas) {
    ::unlink(FChemin.c_str());
    const int l = Ecouter();
    ASSERT_GE(l, 0) << c.Nom;
    ASSERT_EQ(::chown(FChemin.c_str(), c.Proprietaire, 0), 0);
    ASSERT_EQ(::chmod(FChemin.c_str(), c.Mode), 0);
    DefinirCompteServiceMaj(c.Compte);
    EXPECT_EQ(Ouvrir(), c.Attendu) << c.Nom;
    // A refused socket was never connected to.
    EXPECT_EQ(Connecte(l), c.Attendu == 0) << c.Nom;
    ::close(l);
  }
  ::unlink(FChemin.c_str());
  EXPECT_EQ(Ouvrir(), uint32_t(ENOENT));
  // Not a socket.
  ASSERT_EQ(::mkfifo(FChemin.c_str(), 0600), 0);
  EXPECT_EQ(Ouvrir(), uint32_t(EACCES));
}

// The socket file looks right (root's, 0660) but the process listening on it
// runs as "nobody": only the configured account lets it in.
TEST_F(CanalSvcMaj, UnServiceQuiTourneSousUnAutreCompteEstRefuse) {
  if (::geteuid() != 0) GTEST_SKIP() << "running the fake service as another user needs root";
  int LPret[2], LFin[2];
  ASSERT_EQ(::pipe(LPret), 0);
  ASSERT_EQ(::pipe(LFin), 0);
  const pid_t p = ::fork();
  if (p == 0) {
    if (::setgid(KPersonne) != 0 || ::setuid(KPersonne) != 0) ::_exit(2);
    const int l = Ecouter();
    if (l < 0) ::_exit(3);
    char o = 1;
    [[maybe_unused]] ssize_t r = ::write(LPret[1], &o, 1);
    r = ::read(LFin[0], &o, 1);
    ::_exit(0);
  }
  char o = 0;
  ASSERT_EQ(::read(LPret[0], &o, 1), 1);
  ASSERT_EQ(::chown(FChemin.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(FChemin.c_str(), 0660), 0);
  EXPECT_EQ(Ouvrir(), uint32_t(EACCES));
  DefinirCompteServiceMaj(KPersonne);
  EXPECT_EQ(Ouvrir(), 0u);
  [[maybe_unused]] ssize_t r = ::write(LFin[1], &o, 1);
  int LStatut = -1;
  ::waitpid(p, &LStatut, 0);
  EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0);
  for (int f : {LPret[0], LPret[1], LFin[0], LFin[1]}) ::close(f);
}

}  // namespace
}  // namespace tessaron
