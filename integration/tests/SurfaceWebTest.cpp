// The web surface of the built server program under hostile requests, over
// loopback: the console's listener on a data root that allows it
// ("ADMINISTRABLE", a free "PORTTCP"), beside a logged desktop client.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "server/ServiceBasePubliee.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace essai_surface_web {
namespace {

using essai::TServeurLanceEssai;

class SurfaceWeb : public ::testing::Test {
 protected:
  void SetUp() override {
    // A reverse proxy on this machine is trusted.
    Serveur.AjouterParametres(
        "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
        std::to_string(PortHttp) +
        "</PORTTCP><PROXYSCONFIANCE>127.0.0.1</PROXYSCONFIANCE></PARAMETRESSERVICEWEBADMIN>");
  }
  // A SOAP call of the console: APort's AOperation with the parameter
  // elements ACorps, after the headers AEntetes ("Name: value\r\n" each).
  static std::string Soap(const std::string& APort, const std::string& AOperation,
                          const std::string& ACorps = {}, const std::string& AEntetes = {}) {
    const std::string LEspace = "urn:MvSvcAdminServeurSco-Port" + APort;
    const std::string LEnveloppe =
        "<?xml version=\"1.0\"?><e:Envelope "
        "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:p=\"" +
        LEspace + "\"><e:Body><p:" + AOperation + ">" + ACorps + "</p:" + AOperation +
        "></e:Body></e:Envelope>";
    return "POST /kiv/administration/serveur/" + APort +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nSOAPAction: \"" + LEspace + "#" + AOperation +
           "\"\r\nContent-Type: text/xml\r\n" + AEntetes +
           "Content-Length: " + std::to_string(LEnveloppe.size()) + "\r\n\r\n" + LEnveloppe;
  }
  // One request's answer, sent from ASource (empty: none).
  std::string Reponse(const std::string& ARequete, const char* ASource = nullptr) {
    essai::TClient h(PortHttp, false, ASource);
    if (!h.Connecte) return {};
    h.Envoyer(ARequete);
    return h.Lire();
  }
  // Its status (0: none).
  int Statut(const std::string& ARequete, const char* ASource = nullptr) {
    const std::string r = Reponse(ARequete, ASource);
    return r.size() > 12 && r.starts_with("HTTP/1.1 ") ? std::stoi(r.substr(9, 3)) : 0;
  }
  void TearDown() override {
    if (Lance) {
      EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
    }
  }
  void Lancer() {
    ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
    Lance = true;
    ASSERT_TRUE(TServeurLanceEssai::Ecoute(PortHttp)) << Serveur.Sortie();
  }

  // Logs the desktop client on the served base.
  void Loguer(TClientProtocole& AClient) {
    AClient.EnvoyerHost(GP_Client, u"poste");
    AClient.Ouvrir(TServeurLanceEssai::KLogin, TServeurLanceEssai::KMotDePasse,
                   Serveur.ServeurDonnees);
  }

  TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
  const uint16_t PortHttp = TServeurLanceEssai::PortTcpLibre();
  bool Lance = false;
};

// 64 KB of codings in Accept-Encoding, before any credentials: answered at
// once, and the desktop client's calls go on meanwhile (the header used to
// hold the main thread for minutes).
TEST_F(SurfaceWeb, UnAcceptEncodingDeMilliersDeCodagesNeFigeRien) {
  ASSERT_NO_FATAL_FAILURE(Lancer());
  TClientProtocole LBureau(TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur.PortTcp, false));
  Loguer(LBureau);
  std::string LCodages;
  for (int i = 0; LCodages.size() < 64000; ++i) LCodages += "c" + std::to_string(i) + ",";
  essai::TClient h(PortHttp);
  ASSERT_TRUE(h.Connecte);
  const auto LDebut = std::chrono::steady_clock::now();
  h.Envoyer("GET /kiv/administration/serveur HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept-Encoding: " +
            LCodages + "\r\n\r\n");
  EXPECT_NO_THROW(LBureau.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
  const std::string LReponse = h.Lire();
  EXPECT_TRUE(LReponse.starts_with("HTTP/1.1 ")) << LReponse.substr(0, 200);
  // Not a measure: the bound only tells an answer from a frozen server.
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, std::chrono::seconds(5));
}

// With the supervisor's password set, a POST without credentials announcing
// 49 MB is refused on its headers: the 401 comes while the body was never
// sent, for the SOAP endpoint and the upload alike, and many such requests
// leave the server serving.
TEST_F(SurfaceWeb, CorpsSansIdentifiantsRefusesSurLeursEntetes) {
  Serveur.DefinirMotDePasseSuperviseur(u"Console-2026");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  for (const char* LChemin :
       {"/kiv/administration/serveur/EtatServeur", "/kiv/administration/serveur/uploadfichier"}) {
    SCOPED_TRACE(LChemin);
    for (int i = 0; i < 40; ++i) {
      essai::TClient h(PortHttp);
      ASSERT_TRUE(h.Connecte);
      h.Envoyer(std::string("POST ") + LChemin +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                "Content-Length: 51380224\r\n\r\n");
      const std::string LReponse = h.Lire();
      ASSERT_TRUE(LReponse.starts_with("HTTP/1.1 401 ")) << LReponse.substr(0, 200);
    }
  }
  TClientProtocole LBureau(TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur.PortTcp, false));
  Loguer(LBureau);
  EXPECT_NO_THROW(LBureau.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
}

// Through the trusted proxy on 127.0.0.1, a client it forwards from outside
// is remote: the log page and the SOAP administration refuse it (no
// supervisor password here: loopback alone may administer), as they answer
// the proxy's own requests.
TEST_F(SurfaceWeb, UnClientTransmisParUnProxyLocalResteDistant) {
  ASSERT_NO_FATAL_FAILURE(Lancer());
  const std::string LSoap =
      "POST /kiv/administration/serveur/EtatServeur HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "SOAPAction: \"urn:MvSvcAdminServeurSco-PortEtatServeur#GetInfosVersion\"\r\nContent-Type: "
      "text/xml\r\n";
  const std::string LEnveloppe =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:p=\"urn:MvSvcAdminServeurSco-PortEtatServeur\"><e:Body><p:GetInfosVersion/></e:Body></"
      "e:Envelope>";
  auto Soap = [&](const std::string& AEntetes) {
    return Statut(LSoap + AEntetes + "Content-Length: " + std::to_string(LEnveloppe.size()) +
                  "\r\n\r\n" + LEnveloppe);
  };
  const std::string LLog =
      "GET /kiv/administration/serveur/log.html HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  EXPECT_EQ(Statut(LLog + "\r\n"), 200);
  EXPECT_EQ(Soap(""), 200);
  for (const char* LTransmis : {"203.0.113.9", "127.0.0.1, 203.0.113.9"}) {
    SCOPED_TRACE(LTransmis);
    const std::string x = std::string("X-Forwarded-For: ") + LTransmis + "\r\n";
    EXPECT_EQ(Statut(LLog + x + "\r\n"), 403);
    EXPECT_EQ(Soap(x), 503);
  }
}

// No supervisor password yet: the console changes nothing from any address,
// this machine included; it may read the server's state from here only.
TEST_F(SurfaceWeb, SansMotDePasseDuSuperviseurLaConsoleNeFaitQueConsulter) {
  ASSERT_NO_FATAL_FAILURE(Lancer());
  auto Refuse = [&](const std::string& AReponse) {
    return AReponse.find("<faultstring>Le mot de passe du superviseur n'est pas défini") !=
           std::string::npos;
  };
  const std::string LEtat = Reponse(Soap("EtatServeur", "GetInfosEtatServeur"));
  EXPECT_TRUE(LEtat.starts_with("HTTP/1.1 200 ")) << LEtat.substr(0, 300);
  EXPECT_EQ(LEtat.find("faultstring"), std::string::npos) << LEtat;
  EXPECT_FALSE(Refuse(Reponse(Soap("ParametresSecurite", "GetModePasDeBlacklistage"))));
  struct TCas {
    const char* Port;
    const char* Operation;
    const char* Corps;
  };
  const TCas LChangements[] = {
      {"GestionUtilisateurs", "SetMotDePasseSPR", "<AMotDePasse>Pris-par-un-autre</AMotDePasse>"},
      {"ParametresSecurite", "SetModePasDeBlacklistage", "<AValeur>true</AValeur>"},
      {"GestionFichierBase", "GererRepertoire",
       "<ACode>AILLEURS</ACode><ACategorie>Bases</ACategorie><ACheminAbsolu>/tmp</ACheminAbsolu>"},
      // A read that hands out the whole base is not a read of state.
      {"GestionFichierBase", "EcrireCopieBase", ""},
  };
  for (const TCas& c : LChangements) {
    SCOPED_TRACE(c.Operation);
    const std::string r = Reponse(Soap(c.Port, c.Operation, c.Corps));
    EXPECT_TRUE(Refuse(r)) << r.substr(0, 600);
  }
  EXPECT_FALSE(Refuse(Reponse(Soap("ParametresSecurite", "GetModePasDeBlacklistage"))));
  const std::string LBlacklistage = Reponse(Soap("ParametresSecurite", "GetModePasDeBlacklistage"));
  EXPECT_NE(LBlacklistage.find(">false<"), std::string::npos) << LBlacklistage;
  // The upload of a base is a change too.
  const std::string LCorps =
      "--x\r\nContent-Disposition: form-data; name=\"fichier\"; "
      "filename=\"a.kiv\"\r\n\r\nabc\r\n--x--\r\n";
  EXPECT_EQ(Statut("POST /kiv/administration/serveur/uploadfichier HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                   "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: " +
                   std::to_string(LCorps.size()) + "\r\n\r\n" + LCorps),
            403);
  // Its refusal is one failure line of the journal.
  const std::string LJournal = TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  const std::string KLigneUpload =
      "\t2\tConsole d'administration : modification refusée (uploadfichier) : ";
  const size_t LUpload = LJournal.find(KLigneUpload);
  EXPECT_NE(LUpload, std::string::npos) << LJournal;
  if (LUpload != std::string::npos) {
    EXPECT_EQ(LJournal.find(KLigneUpload, LUpload + 1), std::string::npos) << LJournal;
  }
  // Another host is not heard at all.
  EXPECT_EQ(
      Statut(Soap("EtatServeur", "GetInfosEtatServeur", "", "X-Forwarded-For: 203.0.113.9\r\n")),
      503);
  // The supervisor's password was not taken over: it is still unset.
  EXPECT_TRUE(TServeurLanceEssai::Ecoute(PortHttp));
  EXPECT_TRUE(Refuse(
      Reponse(Soap("ParametresSecurite", "SetModePasDeBlacklistage", "<AValeur>true</AValeur>"))));
}

// Sixteen desktop clients calling without a pause do not starve the
// console: its requests are answered in turn with their calls, which go on.
TEST_F(SurfaceWeb, LaConsoleEstServieSousLaChargeDesPostes) {
  ASSERT_NO_FATAL_FAILURE(Lancer());
  constexpr int KPostes = 16;
  constexpr int KRequetes = 64;
  std::atomic<bool> LFin{false};
  std::atomic<int> LPrets{0}, LAppels{0};
  std::vector<std::string> LEchecs(KPostes);
  std::vector<std::thread> LPostes;
  for (int k = 0; k < KPostes; ++k)
    LPostes.emplace_back([&, k] {
      try {
        TClientProtocole c(TClientProtocole::ConnecterTcp(
            u"127.0.0.1", Serveur.PortTcp, false, DepuisUtf8("127.0.0." + std::to_string(20 + k))));
        c.EnvoyerHost(GP_Client, DepuisUtf8("poste" + std::to_string(k)));
        c.Ouvrir(TServeurLanceEssai::KLogin, TServeurLanceEssai::KMotDePasse,
                 Serveur.ServeurDonnees);
        auto LService = c.Service<IServiceBasePubliee>(1);
        ++LPrets;
        while (!LFin) {
          LService->IdentifiantReseauBasePubliee();
          ++LAppels;
        }
      } catch (const std::exception& e) {
        LEchecs[static_cast<size_t>(k)] = VersUtf8(MessageDe(e));
        ++LPrets;
      }
    });
  while (LPrets < KPostes) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const int LAvant = LAppels;
  const auto LDebut = std::chrono::steady_clock::now();
  int LReponses = 0;
  for (int i = 0; i < KRequetes; ++i)
    LReponses += Statut(Soap("EtatServeur", "GetInfosVersion")) == 200;
  const auto LDuree = std::chrono::steady_clock::now() - LDebut;
  const int LPendant = LAppels - LAvant;
  LFin = true;
  for (auto& t : LPostes) t.join();
  for (const std::string& e : LEchecs) EXPECT_EQ(e, "");
  EXPECT_EQ(LReponses, KRequetes);
  EXPECT_GT(LPendant, KRequetes) << "appels des postes pendant les requêtes de la console";
  // Not a measure: a starved console took half a second a request.
  EXPECT_LT(LDuree, std::chrono::seconds(20));
}

// Guessing the supervisor's password: the fourth wrong one from an address
// refuses it a while (429, the right password included) and journals it;
// another address with the right password is served.
TEST_F(SurfaceWeb, MotsDePasseFauxRefusentLAdresse) {
  const UString LLogin = Serveur.DefinirMotDePasseSuperviseur(u"Console-2026");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  const std::string LEnveloppe =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:p=\"urn:MvSvcAdminServeurSco-PortEtatServeur\"><e:Body><p:GetInfosVersion/></e:Body></"
      "e:Envelope>";
  auto Soap = [&](const char16_t* AMotDePasse) {
    return "POST /kiv/administration/serveur/EtatServeur HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "SOAPAction: "
           "\"urn:MvSvcAdminServeurSco-PortEtatServeur#GetInfosVersion\"\r\nContent-Type: "
           "text/xml\r\n"
           "Authorization: " +
           VersUtf8(EnteteAutorisationBasic(LLogin, AMotDePasse, false)) +
           "\r\nContent-Length: " + std::to_string(LEnveloppe.size()) + "\r\n\r\n" + LEnveloppe;
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Statut(Soap(u"faux"), "127.0.0.5"), 403) << i;
  EXPECT_EQ(Statut(Soap(u"Console-2026"), "127.0.0.5"), 429);
  EXPECT_EQ(Statut(Soap(u"Console-2026"), "127.0.0.6"), 200);
  const std::string LJournal = TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  EXPECT_NE(LJournal.find("l'adresse 127.0.0.5 est refusée"), std::string::npos) << LJournal;
  EXPECT_EQ(LJournal.find("l'adresse 127.0.0.6 est refusée"), std::string::npos) << LJournal;
}

// 1,005 idle connections from one host hold only that host's share: another
// host and this machine are served meanwhile.
TEST_F(SurfaceWeb, UnHoteNeTientPasToutesLesConnexions) {
  ASSERT_NO_FATAL_FAILURE(Lancer());
  std::vector<std::unique_ptr<essai::TClient>> LMuets;
  for (int i = 0; i < 1005; ++i)
    LMuets.push_back(std::make_unique<essai::TClient>(PortHttp, false, "127.0.0.2"));
  const std::string LPage =
      "GET /kiv/administration/serveur/log.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const std::string LWsdl =
      "GET /kiv/administration/serveur/AdminServeurSco.wsdl HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  EXPECT_EQ(Statut(LWsdl, "127.0.0.3"), 200);
  EXPECT_EQ(Statut(LPage, "127.0.0.1"), 200);
  EXPECT_EQ(Statut(LWsdl, "127.0.0.2"), 503);
}

// A base file that cannot be read, loaded through the console: refused, and
// the base in service is served again (the opening had closed it).
TEST_F(SurfaceWeb, UneBaseIllisibleChargeeLaisseLEcoleServie) {
  const UString LLogin = Serveur.DefinirMotDePasseSuperviseur(u"Console-2026");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  std::ofstream(Serveur.Instance / "Bases" / "Casse.kiv", std::ios::binary) << "pas une base";
  const std::string LAutorisation =
      "Authorization: " + VersUtf8(EnteteAutorisationBasic(LLogin, u"Console-2026", false)) +
      "\r\n";
  // The base's folder declared, as a hosted installation does.
  const std::string LDeclaration = Reponse(
      Soap("GestionFichierBase", "GererRepertoire",
           "<ACode>BASECOURANTE</ACode><ACategorie>CATBASECOURANTE</ACategorie><ACheminAbsolu>" +
               (Serveur.Instance / "Bases").string() + "</ACheminAbsolu>",
           LAutorisation));
  ASSERT_EQ(LDeclaration.find("faultstring"), std::string::npos) << LDeclaration;
  const std::string LFaute =
      Reponse(Soap("GestionFichierBase", "ChargerBase",
                   "<ANomBase>|BASECOURANTE|\\Casse.kiv</ANomBase>", LAutorisation));
  EXPECT_NE(LFaute.find("Fichier invalide"), std::string::npos) << LFaute;
  TClientProtocole LBureau(TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur.PortTcp, false));
  Loguer(LBureau);
  EXPECT_NO_THROW(LBureau.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
  const std::string LJournal = TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  EXPECT_NE(LJournal.find("est remise en service"), std::string::npos) << LJournal;
}

// A replacement refused through the console, the data server out of service
// as the replacement needs: a backup that is no base, an archive that cannot
// be restored. The base folder keeps its previous generation and its
// backups, and the base is served again once back in service.
TEST_F(SurfaceWeb, UnRemplacementRefuseGardeLaBaseEtSesSauvegardes) {
  namespace fs = std::filesystem;
  const UString LLogin = Serveur.DefinirMotDePasseSuperviseur(u"Console-2026");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  const fs::path LBases = Serveur.Instance / "Bases";
  const fs::path LApport = Serveur.Racine / "Apport";
  fs::create_directories(LBases / "Sauvegardes");
  fs::create_directories(LApport);
  std::ofstream(LBases / "Ecole.bak", std::ios::binary) << "generation precedente";
  std::ofstream(LBases / "Sauvegardes" / "Ecole01.sauv", std::ios::binary) << "sauvegarde";
  std::ofstream(LApport / "Casse01.sauv", std::ios::binary) << "pas une base";
  std::ofstream(LApport / "Casse.sauv.zip", std::ios::binary) << "pas une archive";
  // The files of the base folder, each with its content.
  auto LContenu = [&] {
    std::vector<std::string> r;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(LBases))
      if (e.is_regular_file())
        r.push_back(fs::relative(e.path(), LBases).string() + "=" +
                    TServeurLanceEssai::Lire(e.path()));
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::string LAutorisation =
      "Authorization: " + VersUtf8(EnteteAutorisationBasic(LLogin, u"Console-2026", false)) +
      "\r\n";
  for (auto [c, cat, d] : {std::tuple{"BASECOURANTE", "CATBASECOURANTE", LBases},
                           std::tuple{"SAUVEGARDE", "CATSAUVEGARDE", LApport}}) {
    const std::string LDeclaration =
        Reponse(Soap("GestionFichierBase", "GererRepertoire",
                     std::string("<ACode>") + c + "</ACode><ACategorie>" + cat +
                         "</ACategorie><ACheminAbsolu>" + d.string() + "</ACheminAbsolu>",
                     LAutorisation));
    ASSERT_EQ(LDeclaration.find("faultstring"), std::string::npos) << LDeclaration;
  }
  const std::string LArret = Reponse(
      Soap("PublicationServeur", "ArreterMiseEnService",
           "<AContexte xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><ForcerArret "
           "xsi:type=\"xsd:boolean\">true</ForcerArret></AContexte>",
           LAutorisation));
  ASSERT_EQ(LArret.find("faultstring"), std::string::npos) << LArret;
  const std::vector<std::string> LAvant = LContenu();
  for (const char* LSource : {"|SAUVEGARDE|\\Casse01.sauv", "|SAUVEGARDE|\\Casse.sauv.zip"}) {
    SCOPED_TRACE(LSource);
    const std::string LFaute = Reponse(Soap(
        "GestionFichierBase", "RemplacerBaseCourante",
        std::string("<ACheminRelatifBaseCourante></"
                    "ACheminRelatifBaseCourante><ACheminRelatifBaseDeRemplacement>") +
            LSource +
            "</ACheminRelatifBaseDeRemplacement><ACheminRelatifRepertoireSauvegardeBaseCourante>"
            "</ACheminRelatifRepertoireSauvegardeBaseCourante>",
        LAutorisation));
    EXPECT_NE(LFaute.find("faultstring"), std::string::npos) << LFaute;
    EXPECT_NE(LFaute.find("chec lors du traitement de la commande ("), std::string::npos) << LFaute;
    EXPECT_EQ(LContenu(), LAvant);
  }
  const std::string LJournal = TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  EXPECT_NE(LJournal.find("est refusé"), std::string::npos) << LJournal;
  const std::string LReprise = Reponse(
      Soap("PublicationServeur", "MettreEnService", "<AContexte></AContexte>", LAutorisation));
  ASSERT_EQ(LReprise.find("faultstring"), std::string::npos) << LReprise;
  ASSERT_TRUE(TServeurLanceEssai::Ecoute(Serveur.PortTcp));
  TClientProtocole LBureau(TClientProtocole::ConnecterTcp(u"127.0.0.1", Serveur.PortTcp, false));
  Loguer(LBureau);
  EXPECT_NO_THROW(LBureau.Service<IServiceBasePubliee>(1)->IdentifiantReseauBasePubliee());
}

}  // namespace
}  // namespace essai_surface_web
}  // namespace tessaron
