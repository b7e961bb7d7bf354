// The built server program against peers that have not logged in: frames
// declaring 200 MB cost it no memory and close their connections, a slow
// sender of a partial frame is dropped at the deadline its settings give, a
// body that does not inflate is scored (its address blacklisted, the reason
// journalled), and a user logs in and is served all the while. Each hostile
// peer talks from an address of its own (127.0.0.x), as the blacklisting
// scores addresses.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "integration/tests/ClientConnecteEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "school/files/ModuleScoServeurDonnees.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The seconds a partial frame may wait, as the test's settings give them.
constexpr int KDelaiTramePartielle = 2;

class LimitesAvantLogin : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings the program reads, with a short partial-frame deadline.
    std::ofstream(Serveur.Instance / "config.xcfg")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><ParametresConnexionServeur "
           "VERSION=\"1\"><PortTCP>"
        << Serveur.PortTcp << "</PortTCP><PortUDP>" << Serveur.PortUdp
        << "</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute><DelaiTramePartielle>"
        << KDelaiTramePartielle << "</DelaiTramePartielle></ParametresConnexionServeur></ROOT>\n";
    ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  }

  // A socket connected to the server from 127.0.0.ADernier.
  int Connecter(uint8_t ADernier) const {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x7F000000u | ADernier);
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
    a.sin_port = htons(Serveur.PortTcp);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
    return s;
  }
  // Whether the server closed the socket within ADelai (what it sent before
  // is read and dropped).
  static bool FermeeParLeServeur(int ASocket, std::chrono::milliseconds ADelai) {
    const auto LFin = std::chrono::steady_clock::now() + ADelai;
    uint8_t b[4096];
    while (std::chrono::steady_clock::now() < LFin) {
      pollfd f{ASocket, POLLIN, 0};
      if (::poll(&f, 1, 100) != 1) continue;
      const ssize_t n = ::recv(ASocket, b, sizeof b, 0);
      if (n <= 0) return true;
    }
    return false;
  }
  static bool Envoyer(int ASocket, const std::vector<uint8_t>& AOctets) {
    return ::send(ASocket, AOctets.data(), AOctets.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(AOctets.size());
  }
  long RssKo() const {
    std::ifstream f("/proc/" + std::to_string(Serveur.Pid) + "/status");
    std::string l;
    while (std::getline(f, l))
      if (l.rfind("VmRSS:", 0) == 0) return std::stol(l.substr(6));
    return -1;
  }
  // Both journals joined once they hold ATexte (half a minute at most).
  std::string Journaux(const std::string& ATexte) const {
    std::string t;
    for (int i = 0; i < 600; ++i) {
      t = essai::TServeurLanceEssai::JournalAdmin(Serveur.Instance) +
          essai::TServeurLanceEssai::JournalEvenements(Serveur.Instance);
      if (t.find(ATexte) != std::string::npos) break;
      std::this_thread::sleep_for(50ms);
    }
    return t;
  }
  // A user's session, logged in.
  std::unique_ptr<TClientProtocole> Loguer() const {
    return std::make_unique<essai::TClientConnecte>(Serveur);
  }
  // The session runs an order and gets its answer.
  static void Servir(TClientProtocole& c) {
    auto o = Nouveau<TCommandeTestConnexion>(true);
    o->NombreValeurs = 3;
    auto [LNom, LReponse] =
        c.EnvoyerOrdre(o->GetNomOrdre(), SerialiserOrdreRequete(*o, true, nullptr), 0, 1, true);
    ASSERT_NO_THROW(LireReponseOrdre(*o, TypeChaineCourte128(LNom), LReponse.data(),
                                     static_cast<uint32_t>(LReponse.size()), nullptr));
    EXPECT_FALSE(o->Resultat() && o->Resultat()->EstErreur());
  }
  void UnUtilisateurEstServi() const {
    std::unique_ptr<TClientProtocole> c;
    ASSERT_NO_THROW(c = Loguer());
    Servir(*c);
  }

  static std::vector<uint8_t> Entete(uint32_t ALongueur) {
    std::vector<uint8_t> r{1, 1};
    for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(ALongueur >> (8 * k)));
    return r;
  }

  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
};

TEST_F(LimitesAvantLogin, CinqTramesDe200MoNeCoutentRienEtFermentLeurConnexion) {
  // A user logged in before, served during and after.
  std::unique_ptr<TClientProtocole> LSession;
  ASSERT_NO_THROW(LSession = Loguer());
  Servir(*LSession);
  const long LAvant = RssKo();
  ASSERT_GT(LAvant, 0);
  std::vector<int> LSockets;
  for (uint8_t k = 0; k < 5; ++k) LSockets.push_back(Connecter(static_cast<uint8_t>(10 + k)));
  // Each declares 200 MB and sends what the server takes of 20 MB.
  const std::vector<uint8_t> LMorceau(1 << 20, 0x5A);
  for (int s : LSockets) {
    timeval t{0, 200000};
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
    Envoyer(s, Entete(200 * 1024 * 1024));
    for (int m = 0; m < 20 && Envoyer(s, LMorceau); ++m) {
    }
    Servir(*LSession);
  }
  for (int s : LSockets) {
    EXPECT_TRUE(FermeeParLeServeur(s, 10s));
    ::close(s);
  }
  Servir(*LSession);
  UnUtilisateurEstServi();
  const long LApres = RssKo();
  RecordProperty("RssAvantKo", static_cast<int>(LAvant));
  RecordProperty("RssApresKo", static_cast<int>(LApres));
  EXPECT_LT(LApres - LAvant, 8 * 1024) << LAvant << " Ko puis " << LApres << " Ko";
  const std::string j = Journaux("127.0.0.14 fermée");
  for (int k = 10; k < 15; ++k)
    EXPECT_NE(j.find("Connexion de 127.0.0." + std::to_string(k) +
                     " fermée : Taille de trame 209715200 refusée : au plus 16384 dans l'état "
                     "de la connexion"),
              std::string::npos)
        << k << "\n"
        << j;
}

TEST_F(LimitesAvantLogin, UnEnvoiLentEstCoupeASonDelai) {
  const int s = Connecter(20);
  // A frame of 100 bytes, sent a byte a second after its header.
  ASSERT_TRUE(Envoyer(s, Entete(100)));
  const auto LDebut = std::chrono::steady_clock::now();
  bool LFermee = false;
  for (int k = 0; k < 20 && !LFermee; ++k) {
    Envoyer(s, {0});
    LFermee = FermeeParLeServeur(s, 1s);
  }
  const auto LDuree = std::chrono::steady_clock::now() - LDebut;
  ::close(s);
  ASSERT_TRUE(LFermee);
  RecordProperty(
      "DureeMs",
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(LDuree).count()));
  // Dropped at its deadline, long before the identification deadline (30 s).
  EXPECT_GE(LDuree, std::chrono::seconds(KDelaiTramePartielle) - 500ms);
  EXPECT_LT(LDuree, 15s);
  const std::string j = Journaux("127.0.0.20 fermée");
  EXPECT_NE(j.find("Connexion de 127.0.0.20 fermée : trame incomplète depuis plus de " +
                   std::to_string(KDelaiTramePartielle) + " s"),
            std::string::npos)
      << j;
  UnUtilisateurEstServi();
}

TEST_F(LimitesAvantLogin, UnCorpsQuiNeSeDecompressePasEstCompte) {
  const int s = Connecter(30);
  std::vector<uint8_t> t = Entete(64);
  for (int k = 0; k < 64; ++k) t.push_back(static_cast<uint8_t>(k * 37 + 11));
  ASSERT_TRUE(Envoyer(s, t));
  // The address is blacklisted for it, with the reason in the journal.
  const std::string j = Journaux("non décompressable");
  EXPECT_NE(j.find("Corps de trame de 64 octets non décompressable (ceci concerne le poste"),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("127.0.0.30"), std::string::npos) << j;
  ::close(s);
  // The address is refused now; another one is served.
  const int r = Connecter(30);
  EXPECT_TRUE(FermeeParLeServeur(r, 10s));
  ::close(r);
  UnUtilisateurEstServi();
}

}  // namespace
}  // namespace tessaron
