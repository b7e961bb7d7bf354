// The browser administration console as a school's administrator first meets
// it, on the built server program: turned on with "ADMINISTRABLE" (read as
// the settings' other switches are), its address printed and journalled,
// its folder and the site's root leading to the start page, listening where
// the data server does unless its own address is set, the log page's style
// sheet served, and the start page saying that it only reads while the
// supervisor has no password.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "integration/tests/ServeurLanceEssai.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace essai_console_premiers_pas {
namespace {

using essai::TServeurLanceEssai;

constexpr const char* KRacine = "/kiv/administration/serveur";

// True when a TCP connection to AAdresse:APort is accepted.
bool Connectable(const char* AAdresse, uint16_t APort) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  ::inet_pton(AF_INET, AAdresse, &a.sin_addr);
  const bool r = ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return r;
}

class ConsolePremiersPas : public ::testing::Test {
 protected:
  // The console's element with ADMINISTRABLE's text and AAutres children.
  void Parametrer(const std::string& AAdministrable, const std::string& AAutres = {}) {
    Serveur.AjouterParametres("<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>" +
                              AAdministrable + "</ADMINISTRABLE><PORTTCP>" +
                              std::to_string(PortHttp) + "</PORTTCP>" + AAutres +
                              "</PARAMETRESSERVICEWEBADMIN>");
  }
  // Started and serving its base (the console's start comes before).
  void Lancer() {
    ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
    Lance = true;
    for (int i = 0; i < 3000 && Serveur.Sortie().find("Base en service") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(Serveur.Sortie().find("Base en service"), std::string::npos) << Serveur.Sortie();
  }
  void TearDown() override {
    if (Lance) {
      EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
    }
  }
  // A GET's answer on 127.0.0.1 (AEntetes: "Name: value\r\n" each).
  std::string Get(const std::string& AChemin, const std::string& AEntetes = {}) {
    essai::TClient h(PortHttp);
    if (!h.Connecte) return {};
    h.Envoyer("GET " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + AEntetes + "\r\n");
    return h.Lire();
  }
  static int Statut(const std::string& r) {
    return r.size() > 12 && r.starts_with("HTTP/1.1 ") ? std::stoi(r.substr(9, 3)) : 0;
  }
  static std::string Entete(const std::string& r, const std::string& ANom) {
    const size_t p = r.find("\r\n" + ANom + ": ");
    if (p == std::string::npos || p > r.find("\r\n\r\n")) return {};
    const size_t d = p + 4 + ANom.size();
    return r.substr(d, r.find("\r\n", d) - d);
  }
  static std::string Corps(const std::string& r) {
    const size_t p = r.find("\r\n\r\n");
    return p == std::string::npos ? std::string() : r.substr(p + 4);
  }
  std::string Journal() const { return TServeurLanceEssai::JournalAdmin(Serveur.Instance); }
  std::string Adresse(const char* AHote) const {
    return std::string("http://") + AHote + ":" + std::to_string(PortHttp) + KRacine + "/";
  }

  TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
  const uint16_t PortHttp = TServeurLanceEssai::PortTcpLibre();
  bool Lance = false;
};

// "true" turns it on as "1" does, in any case; "0"/"false" leave it off
// silently; a text it cannot read leaves it off with one journal line naming
// the text.
TEST_F(ConsolePremiersPas, LInterrupteurSeLitCommeLesAutres) {
  struct TCas {
    const char* Texte;
    bool Allumee;
    bool Signalee;
  } LCas[] = {
      {"true", true, false}, {"TRUE", true, false}, {"false", false, false}, {"oui", false, true}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Texte);
    TServeurLanceEssai s{essai::ProgrammeServeur()};
    const uint16_t LPort = TServeurLanceEssai::PortTcpLibre();
    s.AjouterParametres(std::string("<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>") +
                        c.Texte + "</ADMINISTRABLE><PORTTCP>" + std::to_string(LPort) +
                        "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
    ASSERT_TRUE(s.Demarrer()) << s.Sortie();
    for (int i = 0; i < 3000 && s.Sortie().find("Base en service") == std::string::npos; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string LAnnonce =
        "Console d'administration : http://127.0.0.1:" + std::to_string(LPort) + KRacine + "/";
    if (c.Allumee) {
      EXPECT_TRUE(TServeurLanceEssai::Ecoute(LPort));
      for (int i = 0; i < 500 && s.Sortie().find(LAnnonce) == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // The journal's file is written after the output: a loaded machine
      // reads it a moment later.
      for (int i = 0; i < 500 && TServeurLanceEssai::JournalAdmin(s.Instance).find(LAnnonce) ==
                                     std::string::npos;
           ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else {
      EXPECT_FALSE(Connectable("127.0.0.1", LPort));
    }
    const std::string LSortie = s.Sortie();
    const std::string LJournal = TServeurLanceEssai::JournalAdmin(s.Instance);
    EXPECT_EQ(LSortie.find(LAnnonce) != std::string::npos, c.Allumee) << LSortie;
    EXPECT_EQ(LJournal.find(LAnnonce) != std::string::npos, c.Allumee) << LJournal;
    const std::string LIllisible =
        std::string("Réglage ADMINISTRABLE de PARAMETRESSERVICEWEBADMIN illisible (« ") + c.Texte +
        " »)";
    size_t n = 0;
    for (size_t p = LJournal.find(LIllisible); p != std::string::npos;
         p = LJournal.find(LIllisible, p + 1))
      ++n;
    EXPECT_EQ(n, c.Signalee ? 1u : 0u) << LJournal;
    EXPECT_EQ(s.Arreter(), 0) << s.Sortie();
  }
}

// The folder's address with or without its "/" and the site's root lead to
// the start page.
TEST_F(ConsolePremiersPas, LeDossierEtLaRacineMenentALaPageDAccueil) {
  Parametrer("true");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  ASSERT_TRUE(TServeurLanceEssai::Ecoute(PortHttp));
  const std::string LAccueil = std::string(KRacine) + "/index.html";
  for (const std::string& LDepart :
       {std::string("/"), std::string(KRacine), std::string(KRacine) + "/"}) {
    SCOPED_TRACE(LDepart);
    std::string LChemin = LDepart;
    std::string r;
    int LSauts = 0;
    for (; LSauts < 3; ++LSauts) {
      r = Get(LChemin);
      const int s = Statut(r);
      if (s != 301 && s != 302) break;
      std::string l = Entete(r, "Location");
      // An absolute URL or a path: the path is what is asked next.
      if (const size_t p = l.find("://"); p != std::string::npos) l = l.substr(l.find('/', p + 3));
      LChemin = l;
    }
    EXPECT_EQ(LChemin, LAccueil);
    EXPECT_GE(LSauts, 1);
    EXPECT_EQ(Statut(r), 200) << r.substr(0, 300);
    EXPECT_NE(Corps(r).find("new Main().start("), std::string::npos);
  }
  // Another path outside the console is still not found.
  EXPECT_EQ(Statut(Get("/autre")), 404);
}

// With the data server on 127.0.0.1 (the settings the program is given),
// the console listens there only; its own address wins, and is the one
// printed.
TEST_F(ConsolePremiersPas, LaConsoleEcouteOuLeServeurDeDonneesEcoute) {
  {
    TServeurLanceEssai s{essai::ProgrammeServeur()};
    const uint16_t LPort = TServeurLanceEssai::PortTcpLibre();
    s.AjouterParametres(
        "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
        std::to_string(LPort) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
    ASSERT_TRUE(s.Demarrer()) << s.Sortie();
    ASSERT_TRUE(TServeurLanceEssai::Ecoute(LPort)) << s.Sortie();
    EXPECT_FALSE(Connectable("127.0.0.2", LPort));
    EXPECT_EQ(s.Arreter(), 0) << s.Sortie();
  }
  Parametrer("1", "<ADRESSEECOUTE>127.0.0.2</ADRESSEECOUTE>");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  bool LEcoute = false;
  for (int i = 0; i < 500 && !(LEcoute = Connectable("127.0.0.2", PortHttp)); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(LEcoute);
  EXPECT_FALSE(Connectable("127.0.0.1", PortHttp));
  for (int i = 0; i < 500 && Serveur.Sortie().find(Adresse("127.0.0.2")) == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_NE(Serveur.Sortie().find("Console d'administration : " + Adresse("127.0.0.2")),
            std::string::npos)
      << Serveur.Sortie();
}

// A day of the events journal names its style sheet beside the log page:
// it is served, as XSL.
TEST_F(ConsolePremiersPas, LaFeuilleDeStyleDuJournalDuJourEstServie) {
  Parametrer("1");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  ASSERT_TRUE(TServeurLanceEssai::Ecoute(PortHttp));
  const std::string LJournal = std::string(KRacine) + "/log.html?n=Console_Evenements";
  // The journal on, as its page offers, then a few answers for the day's file.
  ASSERT_EQ(Statut(Get(LJournal + "&a=activer")), 200);
  for (int i = 0; i < 3; ++i) Get(std::string(KRacine) + "/index.html");
  std::string LCle, LPage;
  for (int i = 0; i < 250 && LCle.empty(); ++i) {
    LPage = Corps(Get(LJournal));
    const size_t p = LPage.find("&d=");
    if (p != std::string::npos)
      LCle = LPage.substr(p + 3, LPage.find_first_of("&> ", p + 3) - p - 3);
    if (LCle.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(LCle.empty()) << LPage;
  const std::string LJour = Get(LJournal + "&d=" + LCle);
  ASSERT_EQ(Statut(LJour), 200) << LJour.substr(0, 300);
  const std::string KFeuille = "<?xml-stylesheet href=\"Journaux/Console_Evenements.xsl\"";
  ASSERT_NE(Corps(LJour).find(KFeuille), std::string::npos) << Corps(LJour).substr(0, 300);
  // Relative to the day's page: the log page's folder.
  const std::string r = Get(std::string(KRacine) + "/Journaux/Console_Evenements.xsl");
  EXPECT_EQ(Statut(r), 200) << r.substr(0, 300);
  EXPECT_TRUE(Entete(r, "Content-Type").starts_with("text/xsl")) << r.substr(0, 300);
  EXPECT_NE(Corps(r).find("<xsl:stylesheet"), std::string::npos);
  EXPECT_NE(Corps(r).find("xsl:for-each"), std::string::npos);
}

// Without the supervisor's password the start page carries the endpoint's
// refusal and the login to type later; with it, and its credentials, not.
TEST_F(ConsolePremiersPas, SansMotDePasseLaPageDAccueilLeDit) {
  const std::string KPhrase =
      "consultationSeule:'Le mot de passe du superviseur n\\'est pas défini : la console ne "
      "fait que consulter. Définissez-le sur le serveur avec TessaronConsole.'";
  {
    TServeurLanceEssai s{essai::ProgrammeServeur()};
    const uint16_t LPort = TServeurLanceEssai::PortTcpLibre();
    s.AjouterParametres(
        "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
        std::to_string(LPort) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
    const UString LLogin = s.DefinirMotDePasseSuperviseur(u"Superviseur-9");
    ASSERT_TRUE(s.Demarrer()) << s.Sortie();
    ASSERT_TRUE(TServeurLanceEssai::Ecoute(LPort));
    essai::TClient h(LPort);
    h.Envoyer("GET " + std::string(KRacine) +
              "/index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: " +
              VersUtf8(EnteteAutorisationBasic(LLogin, u"Superviseur-9", true)) + "\r\n\r\n");
    const std::string r = h.Lire();
    EXPECT_EQ(Statut(r), 200) << r.substr(0, 300);
    EXPECT_EQ(r.find("consultationSeule"), std::string::npos);
    EXPECT_EQ(s.Arreter(), 0) << s.Sortie();
  }
  Parametrer("1");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  ASSERT_TRUE(TServeurLanceEssai::Ecoute(PortHttp));
  const std::string r = Get(std::string(KRacine) + "/index.html");
  ASSERT_EQ(Statut(r), 200) << r.substr(0, 300);
  EXPECT_NE(r.find(KPhrase), std::string::npos) << Corps(r);
  EXPECT_NE(r.find("loginSuperviseur:'SPR'"), std::string::npos) << Corps(r);
}

}  // namespace
}  // namespace essai_console_premiers_pas
}  // namespace tessaron
