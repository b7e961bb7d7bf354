// The folders of a data root, through the console of the built server
// program: on a fresh root the base the server created itself has its
// folders, so the card, the upload, the backups tab and the rename work on
// it; a root whose backups an earlier default kept beside the base lists
// them; the folders are declared, and journalled, once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "integration/tests/ServeurLanceEssai.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace essai_dossiers_donnees {
namespace {

using essai::TServeurLanceEssai;
namespace fs = std::filesystem;

class DossiersDonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur.AjouterParametres(
        "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
        std::to_string(PortHttp) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
    Login = Serveur.DefinirMotDePasseSuperviseur(u"Console-2026");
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
  std::string Autorisation() const {
    return "Authorization: " + VersUtf8(EnteteAutorisationBasic(Login, u"Console-2026", false)) +
           "\r\n";
  }
  std::string Reponse(const std::string& ARequete) {
    essai::TClient h(PortHttp);
    if (!h.Connecte) return {};
    h.Envoyer(ARequete);
    return h.Lire();
  }
  // The console's SOAP call of APort's AOperation with the parameter elements ACorps.
  std::string Soap(const std::string& APort, const std::string& AOperation,
                   const std::string& ACorps = {}) {
    const std::string LEspace = "urn:MvSvcAdminServeurSco-Port" + APort;
    const std::string LEnveloppe =
        "<?xml version=\"1.0\"?><e:Envelope "
        "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:p=\"" +
        LEspace + "\"><e:Body><p:" + AOperation + ">" + ACorps + "</p:" + AOperation +
        "></e:Body></e:Envelope>";
    return Reponse("POST /kiv/administration/serveur/" + APort +
                   " HTTP/1.1\r\nHost: 127.0.0.1\r\nSOAPAction: \"" + LEspace + "#" + AOperation +
                   "\"\r\nContent-Type: text/xml\r\n" + Autorisation() + "Content-Length: " +
                   std::to_string(LEnveloppe.size()) + "\r\n\r\n" + LEnveloppe);
  }
  // The upload of the console: the answer's body ("1|path" or "0|message").
  std::string Deposer(const std::string& ANom, const std::string& AContenu) {
    const std::string LCorps =
        "--x\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"" + ANom +
        "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + AContenu +
        "\r\n--x\r\nContent-Disposition: form-data; name=\"NomFichier\"\r\n\r\n\r\n--x--\r\n";
    const std::string r = Reponse(
        "POST /kiv/administration/serveur/uploadfichier HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
        Autorisation() + "Content-Type: multipart/form-data; boundary=x\r\nContent-Length: " +
        std::to_string(LCorps.size()) + "\r\n\r\n" + LCorps);
    const size_t p = r.find("\r\n\r\n");
    return p == std::string::npos ? r : r.substr(p + 4);
  }
  // A manual backup run now, then the backups' listing once it shows one
  // (ten seconds at most).
  std::string SauvegardeListee() {
    const std::string LSauvegarde = Soap("ArchivageSauvegarde", "LancerSauvegardeManuelle");
    EXPECT_EQ(LSauvegarde.find("faultstring"), std::string::npos) << LSauvegarde;
    std::string LListe;
    for (int i = 0; i < 100 && LListe.find(".sauv") == std::string::npos; ++i) {
      LListe = Bases("CATSAUVEGARDE");
      if (LListe.find(".sauv") == std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return LListe;
  }
  std::string Bases(const std::string& ACategorie) {
    return Soap("GestionFichierBase", "GetBases",
                "<ACategories xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
                "xmlns:enc=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                "xmlns:d=\"http://www.w3.org/2001/XMLSchema\" "
                "x:type=\"enc:Array\" enc:arrayType=\"d:string[1]\"><item>" +
                    ACategorie + "</item></ACategories>");
  }
  static size_t Compter(const std::string& ATexte, const std::string& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1))
      ++n;
    return n;
  }

  TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
  const uint16_t PortHttp = TServeurLanceEssai::PortTcpLibre();
  UString Login;
  bool Lance = false;
};

TEST_F(DossiersDonnees, LaBaseCreeeParLeServeurSAdministre) {
  ASSERT_NO_FATAL_FAILURE(Lancer());
  EXPECT_EQ(
      Compter(TServeurLanceEssai::JournalAdmin(Serveur.Instance), "Répertoires déclarés sous"), 1u);
  // The card the console asks on every page.
  const std::string LCarte =
      Soap("GestionFichierBase", "GetCarteIdentiteBase",
           "<ANomFichierBase>|BASECOURANTE|\\Tessaron.kiv</ANomFichierBase>");
  EXPECT_EQ(LCarte.find("faultstring"), std::string::npos) << LCarte;
  // Next year's preparation finds its folder.
  const std::string LPreparation = Soap(
      "GestionFichierBase", "FabriquerZipPreparationAnneeSuivanteEx",
      "<AForcerEcrasement>true</AForcerEcrasement><ATesterContenuBase>false</ATesterContenuBase>");
  EXPECT_EQ(LPreparation.find("Configuration erron"), std::string::npos) << LPreparation;

  // The upload: a wrong file is told in words, the library's text stays in the journal.
  const std::string LRefus = Deposer("a.sco", "pas une base du tout");
  EXPECT_EQ(LRefus.rfind("0|", 0), 0u) << LRefus;
  EXPECT_NE(
      LRefus.find("Le fichier a.sco n'est pas une base : son contenu ne se lit pas comme une base"),
      std::string::npos)
      << LRefus;
  const std::string LJournal = TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  EXPECT_EQ(Compter(LJournal, "Échec lors du téléchargement de la base a.sco"), 1u) << LJournal;
  // The server's own base, under the kind the page offers for it.
  const std::string LBase = TServeurLanceEssai::Lire(Serveur.Instance / "Bases" / "Tessaron.kiv");
  ASSERT_FALSE(LBase.empty());
  const std::string LDepot = Deposer("Tessaron.sco", LBase);
  EXPECT_EQ(LDepot.rfind("1||TELECHARGEMENT|\\", 0), 0u) << LDepot;
  EXPECT_TRUE(fs::is_directory(Serveur.Instance / "Telechargements"));

  // A backup made now is listed on the backups tab, and is not deletable yet.
  const std::string LListe = SauvegardeListee();
  const size_t p = LListe.find("|SAUVEGARDE|\\");
  ASSERT_NE(p, std::string::npos) << LListe;
  const std::string LChemin = LListe.substr(p, LListe.find(".sauv", p) + 5 - p);
  const std::string LCarteSauvegarde = Soap("GestionFichierBase", "GetCarteIdentiteBase",
                                            "<ANomFichierBase>" + LChemin + "</ANomFichierBase>");
  EXPECT_EQ(LCarteSauvegarde.find("faultstring"), std::string::npos) << LCarteSauvegarde;
  EXPECT_NE(Soap("GestionFichierBase", "SupprimerBase",
                 "<ACheminRelatifBase>" + LChemin + "</ACheminRelatifBase>")
                .find("des 15 derniers jours ne sont pas supprimables"),
            std::string::npos);

  // Out of service, the base is renamed and served again under its new name.
  const std::string LArret =
      Soap("PublicationServeur", "ArreterMiseEnService",
           "<AContexte xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><ForcerArret "
           "xsi:type=\"xsd:boolean\">true</ForcerArret></AContexte>");
  ASSERT_EQ(LArret.find("faultstring"), std::string::npos) << LArret;
  // A name no folder can hold: told so, one journal line, the base left as it was.
  const size_t LEchecs = Compter(TServeurLanceEssai::JournalAdmin(Serveur.Instance), "\t2\t");
  const std::string LTropLong =
      Soap("GestionFichierBase", "Renommer",
           "<AInfos><AncienNom>|BASECOURANTE|\\Tessaron.kiv</AncienNom><NouveauNom>" +
               std::string(300, 'n') + "</NouveauNom></AInfos>");
  EXPECT_NE(LTropLong.find("<faultstring>Nom de fichier trop long (304 octets, 200 au plus"),
            std::string::npos)
      << LTropLong;
  EXPECT_EQ(Compter(TServeurLanceEssai::JournalAdmin(Serveur.Instance), "\t2\t"), LEchecs + 1);
  EXPECT_TRUE(fs::exists(Serveur.Instance / "Bases" / "Tessaron.kiv"));
  const std::string LRenommage =
      Soap("GestionFichierBase", "Renommer",
           "<AInfos><AncienNom>|BASECOURANTE|\\Tessaron.kiv</AncienNom><NouveauNom>Lycee</"
           "NouveauNom></AInfos>");
  EXPECT_EQ(LRenommage.find("faultstring"), std::string::npos) << LRenommage;
  EXPECT_TRUE(fs::exists(Serveur.Instance / "Bases" / "Lycee.kiv"));
  EXPECT_FALSE(fs::exists(Serveur.Instance / "Bases" / "Tessaron.kiv"));
  const std::string LCarteLycee =
      Soap("GestionFichierBase", "GetCarteIdentiteBase",
           "<ANomFichierBase>|BASECOURANTE|\\Lycee.kiv</ANomFichierBase>");
  EXPECT_EQ(LCarteLycee.find("faultstring"), std::string::npos) << LCarteLycee;
}

// A change the server refuses is one failure line of the journal: written by
// the service that refused it, else by the console; never two, never none.
TEST_F(DossiersDonnees, UnRefusSeJournaliseUneFois) {
  ASSERT_NO_FATAL_FAILURE(Lancer());
  const auto Echecs = [this] {
    size_t n = 0;
    const std::string j = TServeurLanceEssai::JournalAdmin(Serveur.Instance);
    for (size_t p = j.find("\t2\t"); p != std::string::npos; p = j.find("\t2\t", p + 1)) ++n;
    return n;
  };
  const struct {
    const char* Nom;
    const char* Port;
    const char* Operation;
    const char* Corps;
  } KRefus[] = {
      {"renommage d'une base absente", "GestionFichierBase", "Renommer",
       "<AInfos><AncienNom>|BASECOURANTE|\\Absente.kiv</AncienNom><NouveauNom>Autre</NouveauNom></"
       "AInfos>"},
      {"suppression d'une base absente", "GestionFichierBase", "SupprimerBase",
       "<ACheminRelatifBase>|BASECOURANTE|\\Absente.kiv</ACheminRelatifBase>"},
      {"valeur d'un type incorrect", "GestionFichierBase", "NouvelleBase",
       "<AContexte><NomFichierChoisi>X</NomFichierChoisi><ForcerEcrasementFichier>non</"
       "ForcerEcrasementFichier>"
       "</AContexte>"},
  };
  for (const auto& c : KRefus) {
    SCOPED_TRACE(c.Nom);
    const size_t LAvant = Echecs();
    const std::string r = Soap(c.Port, c.Operation, c.Corps);
    ASSERT_NE(r.find("faultstring"), std::string::npos) << r;
    EXPECT_EQ(Echecs(), LAvant + 1) << TServeurLanceEssai::JournalAdmin(Serveur.Instance);
  }
  // A read is not journalled.
  const size_t LAvant = Echecs();
  Soap("GestionFichierBase", "GetCarteIdentiteBase",
       "<ANomFichierBase>|BASECOURANTE|\\Absente.kiv</ANomFichierBase>");
  EXPECT_EQ(Echecs(), LAvant);
}

// Backups an earlier default made beside the base stay listed; a second
// start declares nothing more.
TEST_F(DossiersDonnees, UnDossierExistantGardeSesSauvegardesListees) {
  // Where backups went before folders were declared: the base's folder
  // joined with the backup set's sub-folder.
  fs::create_directories(Serveur.Instance / "Bases" / "Sauvegardes");
  fs::copy_file(Serveur.Instance / "config.xcfg",
                Serveur.Instance / "Bases" / "Sauvegardes" / "x.txt");
  ASSERT_NO_FATAL_FAILURE(Lancer());
  const std::string LListe = SauvegardeListee();
  EXPECT_NE(LListe.find("Sauvegardes\\Tessaron01.sauv"), std::string::npos) << LListe;
  EXPECT_EQ(LListe.find("Sauvegardes\\Sauvegardes"), std::string::npos) << LListe;
  EXPECT_TRUE(fs::exists(Serveur.Instance / "Bases" / "Sauvegardes" / "Tessaron01.sauv"));
  ASSERT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
  Lance = false;
  ASSERT_NO_FATAL_FAILURE(Lancer());
  EXPECT_EQ(
      Compter(TServeurLanceEssai::JournalAdmin(Serveur.Instance), "Répertoires déclarés sous"), 1u);
}

}  // namespace
}  // namespace essai_dossiers_donnees
}  // namespace tessaron
