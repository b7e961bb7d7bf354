// The built server program with a school's worth of clients at once: 64
// clients, each from a loopback address of its own (127.0.0.x) as the
// machines of a school would be, exchange host records, log in and run a
// few orders together; every one succeeds. A machine that opens more
// connections than the security levels let one address hold is refused, and
// the refusal is journalled with its reason while the other machines go on.
// The same clients are served on the base of a realistic school written by
// the project's writer.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "integration/tests/EcrivainEcoleEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "network/TraitementOrdreReseau.h"
#include "school/files/ModuleScoServeurDonnees.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

constexpr int KNombreClients = 64;
constexpr int KOrdresParClient = 5;

UString AdresseClient(int k) {
  return DepuisUtf8("127.0.0." + std::to_string(k + 2));
}

class ClientsNombreux : public ::testing::Test {
 protected:
  // ABase: the base file the program serves (copied into its data root and
  // recorded as its start-up base); empty for the default base it creates.
  explicit ClientsNombreux(fs::path ABase = {}) : FBase(std::move(ABase)) {}

  void SetUp() override {
    if (!FBase.empty()) {
      const fs::path LCopie = Serveur.Instance / "Bases" / FBase.filename();
      fs::create_directories(LCopie.parent_path());
      fs::copy_file(FBase, LCopie);
      std::string LConfig = Serveur.Lire(Serveur.Instance / "config.xcfg");
      const size_t LFin = LConfig.rfind("</ROOT>");
      ASSERT_NE(LFin, std::string::npos);
      LConfig.insert(LFin,
                     "<ParametresBaseDemarrage VERSION=\"1\"><ChargementBase>true"
                     "</ChargementBase><NomBase>" +
                         LCopie.lexically_relative(Serveur.Racine).string() +
                         "</NomBase></ParametresBaseDemarrage>");
      std::ofstream(Serveur.Instance / "config.xcfg") << LConfig;
    }
    ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
  }

  // Connects from AAdresse, logs in and runs KOrdresParClient orders; the
  // failure's message, empty on success.
  std::string Client(const UString& AAdresse, const UString& APoste) {
    try {
      TClientProtocole c(
          TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur.PortTcp, false, AAdresse));
      c.EnvoyerHost(GP_Client, APoste);
      c.Ouvrir(essai::TServeurLanceEssai::KLogin, essai::TServeurLanceEssai::KMotDePasse,
               Serveur.ServeurDonnees);
      auto o = Nouveau<TCommandeTestConnexion>(true);
      o->NombreValeurs = 1;
      const std::vector<uint8_t> LRequete = SerialiserOrdreRequete(*o, true, nullptr);
      for (int k = 0; k < KOrdresParClient; ++k) {
        const auto [LNom, LReponse] = c.EnvoyerOrdre(o->GetNomOrdre(), LRequete, 0, 1, true);
        if (LNom != o->GetNomOrdre()) return "réponse " + VersUtf8(LNom);
      }
      c.Deconnecter();
      return {};
    } catch (const std::exception& e) {
      return VersUtf8(MessageDe(e));
    }
  }

  // Runs ANombre clients together, client k from AAdresse(k); the failures.
  template <class FAdresse>
  std::vector<std::string> Ensemble(int ANombre, FAdresse AAdresse) {
    std::vector<std::string> LEchecs;
    std::mutex LVerrou;
    std::atomic<int> LPrets{0};
    std::vector<std::thread> LClients;
    for (int k = 0; k < ANombre; ++k)
      LClients.emplace_back([&, k] {
        // All start together, as a class logging in at the bell.
        ++LPrets;
        while (LPrets < ANombre) std::this_thread::yield();
        const std::string e = Client(AAdresse(k), DepuisUtf8("poste" + std::to_string(k)));
        if (e.empty()) return;
        std::lock_guard v(LVerrou);
        LEchecs.push_back(VersUtf8(AAdresse(k)) + " : " + e);
      });
    for (auto& t : LClients) t.join();
    return LEchecs;
  }

  std::string Evenements() const {
    return essai::TServeurLanceEssai::JournalEvenements(Serveur.Instance);
  }

  const fs::path FBase;
  essai::TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
};

TEST_F(ClientsNombreux, SoixanteQuatrePostesSeConnectentEnsembleEtSontTousServis) {
  const std::vector<std::string> LEchecs = Ensemble(KNombreClients, AdresseClient);
  EXPECT_TRUE(LEchecs.empty()) << LEchecs.size() << " échec(s), dont " << LEchecs.front() << "\n"
                               << Serveur.Sortie();
  // Served again right after, all of them gone: nothing was left behind.
  EXPECT_EQ(Client(AdresseClient(0), u"poste0"), "");
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

// The program serves the realistic school that the project's writer wrote
// to a folder of the fixture's own.
class ClientsNombreuxEcoleRealiste : public ClientsNombreux {
 protected:
  ClientsNombreuxEcoleRealiste() : ClientsNombreux(EcrireEcoleRealiste()) {}
  ~ClientsNombreuxEcoleRealiste() override {
    std::error_code e;
    fs::remove_all(FBase.parent_path(), e);
  }

 private:
  static fs::path EcrireEcoleRealiste() {
    char LModele[] = "/tmp/tessaron-ecole-XXXXXX";
    if (!::mkdtemp(LModele)) return "/nonexistent/Ecole.kiv";
    const fs::path LFichier = fs::path(LModele) / "Ecole.kiv";
    essai::EcrireEcole({LFichier.string(), "--taille", "realiste"},
                       fs::path(LModele) / "ecriture.txt");
    return LFichier;
  }
};

TEST_F(ClientsNombreuxEcoleRealiste, SoixanteQuatrePostesSontServisSurLaBaseDUneEcole) {
  const std::vector<std::string> LEchecs = Ensemble(KNombreClients, AdresseClient);
  EXPECT_TRUE(LEchecs.empty()) << LEchecs.size() << " échec(s), dont " << LEchecs.front() << "\n"
                               << Serveur.Sortie();
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
}

TEST_F(ClientsNombreux, UnPosteAuxConnexionsTropNombreusesEstRefuseEtJournaliseLesAutresServis) {
  // One machine holds many connections without a word; the server refuses
  // it once its address is over the limit.
  const UString LIntrus = u"127.0.0.250";
  std::vector<int> LConnexions;
  sockaddr_in LServeur{};
  LServeur.sin_family = AF_INET;
  LServeur.sin_port = htons(Serveur.PortTcp);
  LServeur.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (int k = 0; k < 40; ++k) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.250", &a.sin_addr);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&LServeur), sizeof LServeur), 0);
    LConnexions.push_back(s);
  }
  // Some of its connections are closed by the server.
  int LFermees = 0;
  for (int s : LConnexions) {
    pollfd p{s, POLLIN, 0};
    char c;
    if (::poll(&p, 1, 2000) == 1 && ::recv(s, &c, 1, MSG_DONTWAIT) == 0) ++LFermees;
  }
  EXPECT_GT(LFermees, 0);
  // The other machines are served meanwhile.
  const std::vector<std::string> LEchecs = Ensemble(8, AdresseClient);
  EXPECT_TRUE(LEchecs.empty()) << LEchecs.front();
  for (int s : LConnexions) ::close(s);
  EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  const std::string LJournal = Evenements();
  EXPECT_NE(LJournal.find("Connexion tcp de " + VersUtf8(LIntrus) + " refusée : "),
            std::string::npos)
      << LJournal;
}

}  // namespace
}  // namespace tessaron
