// The built server program run as a child process on a data root of its own:
// leave to run outside the service manager, loopback and free ports in its
// connection settings, a users base holding one data server, the user "lea"
// (password "Modif-3") who may modify and connect from the timetable product,
// and the user "marc" of the same group. For the whole-system tests and the
// benchmarks; failures raise std::runtime_error. The data root is removed on
// destruction, after the program is killed if it still runs.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "database/BaseXiUTI.h"
#include "essais/PortsLibres.h"
#include "essais/ProgrammesEssai.h"
#include "essais/UtilisateursEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"
#include "network/CommunicationUdp.h"
#include "network/EnvoiHost.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "service/application/InformationApplicationTessaron.h"

namespace tessaron::essai {

#ifdef TESSARON_PROGRAMME_SERVEUR
// The build's server program, for the programs given its path (the
// whole-system tests; the benchmarks find it otherwise).
inline std::string ProgrammeServeur() {
  return CheminDepuisProgramme(TESSARON_PROGRAMME_SERVEUR);
}
#endif

class TServeurLanceEssai {
 public:
  static constexpr const char* KInstance = "Lycee";
  static constexpr const char16_t* KLogin = u"lea";
  static constexpr const char16_t* KMotDePasse = u"Modif-3";
  // An administrator of the data server.
  static constexpr const char16_t* KLoginAdministrateur = u"paul";
  static constexpr const char16_t* KMotDePasseAdministrateur = u"Admin-2";

  // AProgramme: the server program's path.
  explicit TServeurLanceEssai(std::string AProgramme) : FProgramme(std::move(AProgramme)) {
    if (const char* h = std::getenv("TESSARON_HOME")) FHomeAvant = h;
    char LModele[] = "/tmp/tessaron-lance-XXXXXX";
    if (!::mkdtemp(LModele)) throw std::runtime_error("mkdtemp");
    Racine = LModele;
    Instance = Racine / "Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs" / KInstance;
    PortTcp = PortLibre(SOCK_STREAM);
    PortUdp = PortLibre(SOCK_DGRAM);
    if (!PortTcp || !PortUdp) throw std::runtime_error("aucun port libre");
    std::filesystem::create_directories(Instance);
    std::ofstream(Racine / "HKEY_LOCAL_MACHINE.xml")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre><Cle Nom=\"Software\"><Cle "
           "Nom=\"Tessaron\"><Cle Nom=\"Options\"><Valeur "
           "Nom=\"autoriserlancementserveursansservicent\" Type=\"REG_DWORD\" "
           "Donnee=\"1\"/></Cle></Cle></Cle></Registre>\n";
    std::ofstream(Instance / "config.xcfg")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><ParametresConnexionServeur "
           "VERSION=\"1\"><PortTCP>"
        << PortTcp << "</PortTCP><PortUDP>" << PortUdp
        << "</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute></ParametresConnexionServeur></"
           "ROOT>\n";
    PreparerBaseUtilisateurs();
  }
  ~TServeurLanceEssai() {
    if (Pid > 0) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
    std::error_code e;
    std::filesystem::remove_all(Racine, e);
    if (FHomeAvant.empty())
      ::unsetenv("TESSARON_HOME");
    else
      ::setenv("TESSARON_HOME", FHomeAvant.c_str(), 1);
  }
  TServeurLanceEssai(const TServeurLanceEssai&) = delete;
  TServeurLanceEssai& operator=(const TServeurLanceEssai&) = delete;

  // Starts the program; true once it accepts connections (a minute at most).
  bool Demarrer() {
    if (!Lancer()) return false;
    // Looked at every 10 ms: the start-up benchmarks time this wait.
    for (int i = 0; i < 6000; ++i) {
      if (ConnexionPossible()) return true;
      if (::waitpid(Pid, nullptr, WNOHANG) == Pid) {
        Pid = -1;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Starts the program without waiting for it to serve (a base that fails to
  // open leaves it serving nothing); false when it cannot be forked.
  bool Lancer() {
    // Everything the child needs is made before the fork: it only redirects
    // its output and runs the program.
    const std::string LSortie = (Racine / "sortie.txt").string();
    const std::string LHome = "TESSARON_HOME=" + Racine.string();
    std::vector<char*> LEnvironnement;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).substr(0, 14) != "TESSARON_HOME=") LEnvironnement.push_back(*e);
    LEnvironnement.push_back(const_cast<char*>(LHome.c_str()));
    LEnvironnement.push_back(nullptr);
    char* const LArguments[] = {const_cast<char*>(FProgramme.c_str()),
                                const_cast<char*>("-Serveur"), const_cast<char*>(KInstance),
                                nullptr};
    Pid = ::fork();
    if (Pid < 0) return false;
    if (Pid == 0) {
      const int f = ::open(LSortie.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (f >= 0) {
        ::dup2(f, 1);
        ::dup2(f, 2);
      }
      ::execve(FProgramme.c_str(), LArguments, LEnvironnement.data());
      ::_exit(127);
    }
    return true;
  }
  void Signaler(int ASignal) const {
    if (Pid > 0) ::kill(Pid, ASignal);
  }
  // SIGTERM, then the exit status (128 + signal when killed, -1 when it does
  // not end within a minute).
  int Arreter() {
    Signaler(SIGTERM);
    for (int i = 0; i < 1200; ++i) {
      int LStatut = 0;
      if (::waitpid(Pid, &LStatut, WNOHANG) == Pid) {
        Pid = -1;
        return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  // The exit status once the program ended by itself (-1: still running
  // after a minute).
  int AttendreFin() {
    for (int i = 0; i < 1200; ++i) {
      int LStatut = 0;
      if (::waitpid(Pid, &LStatut, WNOHANG) == Pid) {
        Pid = -1;
        return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  // The answer to a presence request sent to the UDP port, its datagrams
  // joined (empty: none).
  std::vector<uint8_t> DemanderPresence() const {
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in a = Boucle(PortUdp);
    const auto p = ConstruirePresenceDemande(GP_Client, u"poste");
    const std::vector<uint8_t> LTrame = TCommunicationIp::ConstruireTrame(
        CM_DEMANDER_PRESENCE, 0, {}, std::vector<uint8_t>(p.begin(), p.end()));
    std::vector<uint8_t> r, b(65536);
    for (int i = 0; i < 10 && r.empty(); ++i) {
      ::sendto(s, LTrame.data(), LTrame.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
      // The first datagram within a second, the others shortly after it.
      for (int LDelai = 1000;; LDelai = 300) {
        pollfd f{s, POLLIN, 0};
        if (::poll(&f, 1, LDelai) != 1) break;
        const ssize_t n = ::recv(s, b.data(), b.size(), 0);
        if (n <= 0) break;
        r.insert(r.end(), b.begin(), b.begin() + n);
      }
    }
    ::close(s);
    return r;
  }

  // The host record of a presence answer (false: none that reads).
  static bool HostDePresence(const std::vector<uint8_t>& AReponse, TEnvoiHostServeur& AHost) {
    TDecodeurTrames d;
    TBufferDynamique q;
    q.Put(AReponse.data(), AReponse.size());
    TOrdreDecode o;
    TypeVersionHostServeur v;
    while (d.DecoderTrameOrdre(q, sockaddr_in{}, {}, u"", o))
      if (o.OrdreID == CM_ENVOYER_HOST) return AHost.Deserialiser(o.Parametres, v);
    return false;
  }

  static std::string Lire(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }
  std::string Sortie() const { return Lire(Racine / "sortie.txt"); }
  // The instance's administration journal, one line an event:
  // "DATE\tCATEGORIE\tSTATUT\tMESSAGE"; empty when it cannot be read.
  static std::string JournalAdmin(const std::filesystem::path& AInstance) {
    pugi::xml_document d;
    if (!d.load_string(Lire(AInstance / "JournauxAdmin/JournalAdmin.xml").c_str())) return {};
    std::string r;
    for (pugi::xml_node e : d.child("ROOT").child("EVENTS").children("EVENT"))
      r += std::string(e.child_value("DATE")) + "\t" + e.child_value("CATEGORIE") + "\t" +
           e.child_value("STATUT") + "\t" + e.child_value("MESSAGE") + "\n";
    return r;
  }
  // The instance's event journal, one line an event, its script values
  // decoded: "date heure\tcategory\tpriority\tinformation\tdetail".
  static std::string JournalEvenements(const std::filesystem::path& AInstance) {
    const std::string t = Lire(AInstance / "JournalEvenements/Journal.log");
    std::string r;
    const std::string KDebut = "<SCRIPT>AjouterEvenement (";
    for (size_t p = t.find(KDebut); p != std::string::npos; p = t.find(KDebut, p + 1)) {
      std::vector<std::string> v;
      size_t i = p + KDebut.size();
      while (i < t.size() && t[i] != ')') {
        if (t[i] != '"') {
          ++i;
          continue;
        }
        std::string x;
        for (++i; i < t.size() && t[i] != '"'; ++i) {
          if (t[i] != '\\' || i + 1 >= t.size()) {
            x += t[i];
            continue;
          }
          const char c = t[++i];
          if (c == 'n')
            x += '\n';
          else if (c == 'r')
            x += '\r';
          else if (c == 'x' && i + 2 < t.size()) {
            x += static_cast<char>(std::stoi(t.substr(i + 1, 2), nullptr, 16));
            i += 2;
          } else if (c == 'u' && i + 4 < t.size()) {
            x += "?";
            i += 4;
          } else
            x += c;
        }
        v.push_back(x);
        ++i;
      }
      if (v.size() == 7)
        r += v[5] + " " + v[6] + "\t" + v[1] + "\t" + v[2] + "\t" + v[3] + "\t" + v[4] + "\n";
    }
    return r;
  }

  // Gives the users base's super-user the password (before the program
  // runs: it holds the base) and answers his login.
  UString DefinirMotDePasseSuperviseur(const UString& AMotDePasse) {
    UString LLogin;
    AvecBaseUtilisateurs([&](TGestionBaseUtilisateurs& g) {
      TBaseXiUTI* b = g.GetBaseUtilisateurs();
      const uint32_t LNumero = b->Utilisateurs()->NumeroSuperviseur();
      TypeMotDePasseChiffre m;
      m.SetEnClair(AMotDePasse);
      if (!ModifierMotDePasseUtilisateur(b, LNumero, m, true) || !g.Ecrire())
        throw std::runtime_error("mot de passe du superviseur non écrit");
      LLogin = b->Utilisateurs()->Article(LNumero).LoginUtilisateur.GetEnClair();
    });
    return LLogin;
  }
  // Adds an element (XML text) under the root of the instance's settings file.
  void AjouterParametres(const std::string& AElement) {
    std::string t = Lire(Instance / "config.xcfg");
    t.insert(t.rfind("</ROOT>"), AElement);
    std::ofstream(Instance / "config.xcfg", std::ios::trunc) << t;
  }
  // A loopback port nobody uses now.
  static uint16_t PortTcpLibre() { return PortLibre(SOCK_STREAM); }
  // True once something accepts connections on the loopback port (a minute
  // at most).
  static bool Ecoute(uint16_t APort) {
    for (int i = 0; i < 3000; ++i) {
      if (Connectable(APort)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::filesystem::path Racine, Instance;
  uint16_t PortTcp = 0, PortUdp = 0;
  // The data server of the users base, which the user logs in to.
  uint32_t ServeurDonnees = 0;
  // The users-base numbers (identities) of "lea" and "marc".
  uint32_t NumeroUtilisateur = 0, NumeroAutreUtilisateur = 0;
  pid_t Pid = -1;

 private:
  // Only decodes frames.
  class TDecodeurTrames : public TCommunicationIp {
   public:
    TDecodeurTrames() { Activer(true); }
    UString PortServeur() const override { return u"0"; }
  };

  static sockaddr_in Boucle(uint16_t APort) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
  }
  // A loopback port nobody uses now.
  static uint16_t PortLibre(int AType) { return essai::PortBoucleLibre(AType); }
  static bool Connectable(uint16_t APort) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = Boucle(APort);
    const bool r = ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return r;
  }
  bool ConnexionPossible() const { return Connectable(PortTcp); }

 public:
  // The users base of the instance opened with its manager, given to
  // AAction, then released (not while the program runs: it holds the file).
  template <class F>
  void AvecBaseUtilisateurs(F&& AAction) {
    ::setenv("TESSARON_HOME", Racine.c_str(), 1);
    IPtr<IInformationApplication> LInformation =
        Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
    LInformation->SetRepertoireDonnees(DepuisUtf8(Instance.string() + "/"));
    TInscriptionExtensions LInscription(IInformationApplication::IID, LInformation);
    TGestionnaireInvocateursMultiples LNotifications;
    {
      auto g = Nouveau<TGestionBaseUtilisateurs>(
          Nouveau<TInstanciateurBaseUTI>(&LNotifications, PCV_KIV, 0, false, true),
          u"KiV2013.profils");
      g->Initialiser();
      g->Charger(true);
      AAction(*g);
      g->Liberer();
    }
    LInscription.Retirer();
  }

 private:
  // Written with the users-base manager of the instance's data folder, then
  // released (the program opens it exclusively).
  void PreparerBaseUtilisateurs() {
    ::setenv("TESSARON_HOME", Racine.c_str(), 1);
    IPtr<IInformationApplication> LInformation =
        Nouveau<TInformationApplicationKIV>(PCV_KIV, TypeVersion{}, KGenreServeur);
    LInformation->SetRepertoireDonnees(DepuisUtf8(Instance.string() + "/"));
    TInscriptionExtensions LInscription(IInformationApplication::IID, LInformation);
    TGestionnaireInvocateursMultiples LNotifications;
    bool LEcrite = false;
    {
      auto g = Nouveau<TGestionBaseUtilisateurs>(
          Nouveau<TInstanciateurBaseUTI>(&LNotifications, PCV_KIV, 0, false, true),
          u"KiV2013.profils");
      g->Initialiser();
      if (g->Charger(true) == CBU_Cree) {
        // The users' groups on the data server the new base names, the
        // server's own.
        TBaseXiUTI* b = g->GetBaseUtilisateurs();
        ServeurDonnees = b->ServeursDonnees()->GetServeurDonneesUnique();
        const uint32_t LGroupe = essai::CreerGroupeEssai(b, u"Modif", GA_Modif);
        // The identity of the user created, the number the server knows him by.
        auto LCreerUtilisateur = [&](const char16_t* ALogin) {
          return b->Utilisateurs()->GetIdentExistant(
              essai::CreerUtilisateurEssai(b, ServeurDonnees, ALogin, KMotDePasse, LGroupe));
        };
        NumeroUtilisateur = LCreerUtilisateur(KLogin);
        NumeroAutreUtilisateur = LCreerUtilisateur(u"marc");
        essai::CreerUtilisateurEssai(b, ServeurDonnees, KLoginAdministrateur,
                                     KMotDePasseAdministrateur,
                                     b->Groupes()->NumeroGroupeAdministration());
        LEcrite = g->Ecrire();
      }
      g->Liberer();
    }
    LInscription.Retirer();
    if (!LEcrite) throw std::runtime_error("base des utilisateurs non écrite");
  }

  std::string FProgramme;
  std::string FHomeAvant;
};

}  // namespace tessaron::essai
