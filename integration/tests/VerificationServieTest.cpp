// The verifiers of the served base through the built server program. The
// base the server made at its first start is given, at table level, a fault
// of each family the verifiers look for (tests/BaseAbimeeEssai.h) and served
// again, its browser console on and the test orders allowed. The SOAP
// monitoring operation answers the report, which an administrator's test
// order repeats word for word; a modifying user's order and a call without
// the supervisor's credentials are refused. The report names every fault,
// and the base the server holds is the same before and after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include "integration/tests/BaseAbimeeEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/OrdresClientEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/files/OrdresBaseTests.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace verification_servie {
namespace {

using essai::TServeurLanceEssai;
namespace fs = std::filesystem;

constexpr const char16_t* KMotDePasseSuperviseur = u"Console-2026";

// The text of the first element named "return" in a SOAP answer, its line
// ends as sent; empty when there is none.
std::string Retour(const std::string& AReponse) {
  const size_t p = AReponse.find("\r\n\r\n");
  pugi::xml_document d;
  if (p == std::string::npos || !d.load_buffer(AReponse.data() + p + 4, AReponse.size() - p - 4,
                                               pugi::parse_default & ~pugi::parse_eol))
    return {};
  const pugi::xml_node r = d.find_node([](const pugi::xml_node& n) {
    const std::string LNom = n.name();
    return LNom == "return" || (LNom.size() > 7 && LNom.ends_with(":return"));
  });
  return r.child_value();
}

class VerificationServie : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur.AjouterParametres(
        "<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>" +
        std::to_string(PortHttp) + "</PORTTCP></PARAMETRESSERVICEWEBADMIN>");
    Login = Serveur.DefinirMotDePasseSuperviseur(KMotDePasseSuperviseur);
    // The test orders, off in a school's server.
    std::ofstream(Serveur.Racine / "HKEY_LOCAL_MACHINE.xml", std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registre><Cle Nom=\"Software\"><Cle "
           "Nom=\"Tessaron\"><Cle Nom=\"Options\"><Valeur "
           "Nom=\"autoriserlancementserveursansservicent\" Type=\"REG_DWORD\" "
           "Donnee=\"1\"/><Valeur Nom=\"ordresbasetests\" Type=\"REG_DWORD\" "
           "Donnee=\"1\"/></Cle></Cle></Cle></Registre>\n";
    // The first start makes the base that the faults go into.
    ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
    ASSERT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
    // The writer lets go of the file (its lock) before the server opens it.
    ASSERT_NO_THROW(Fautes = essai::TBaseAbimee(Fichier()).Fautes);
    ASSERT_TRUE(Serveur.Demarrer()) << Serveur.Sortie();
    Lance = true;
    ASSERT_TRUE(TServeurLanceEssai::Ecoute(PortHttp)) << Serveur.Sortie();
  }
  void TearDown() override {
    if (Lance) {
      EXPECT_EQ(Serveur.Arreter(), 0) << Serveur.Sortie();
    }
  }
  fs::path Fichier() const { return Serveur.Instance / "Bases/Tessaron.kiv"; }

  // The whole HTTP answer to the monitoring port's AOperation, with the
  // supervisor's credentials unless AAvecIdentifiants is false.
  std::string Soap(const std::string& AOperation, bool AAvecIdentifiants = true) {
    const std::string LEspace = "urn:MvSvcAdminServeurSco-PortSurveillanceServeur";
    const std::string LEnveloppe =
        "<?xml version=\"1.0\"?><e:Envelope "
        "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:p=\"" +
        LEspace + "\"><e:Body><p:" + AOperation + "/></e:Body></e:Envelope>";
    const std::string LAutorisation =
        AAvecIdentifiants
            ? "Authorization: " +
                  VersUtf8(EnteteAutorisationBasic(Login, KMotDePasseSuperviseur, false)) + "\r\n"
            : std::string();
    essai::TClient h(PortHttp);
    if (!h.Connecte) return {};
    h.Envoyer(
        "POST /kiv/administration/serveur/SurveillanceServeur HTTP/1.1\r\nHost: "
        "127.0.0.1\r\nSOAPAction: \"" +
        LEspace + "#" + AOperation + "\"\r\nContent-Type: text/xml\r\n" + LAutorisation +
        "Content-Length: " + std::to_string(LEnveloppe.size()) + "\r\n\r\n" + LEnveloppe);
    return h.Lire();
  }
  std::string Rapport() { return Retour(Soap("GetRapportVerificateurBase")); }

  // The test order's verification text for the user, or "refus: <message>".
  std::string OrdreVerifier(const char16_t* ALogin, const char16_t* AMotDePasse) {
    essai::TClientBaseServie c(Serveur, ALogin, AMotDePasse);
    auto o = Nouveau<TOrdreVerifierBase>(true);
    const std::string e = essai::Envoyer(c.Client, *o);
    return e.empty() ? VersUtf8(o->Texte) : "refus: " + e;
  }
  // The content of the base the server holds, as the administrator's test
  // order streams it (mode 1: the base written from memory).
  std::string Contenu() {
    essai::TClientBaseServie c(Serveur, TServeurLanceEssai::KLoginAdministrateur,
                               TServeurLanceEssai::KMotDePasseAdministrateur);
    auto o = Nouveau<TOrdreGetStreamBase>(true);
    o->Mode = CModeFluxBaseContenu;
    const std::string e = essai::Envoyer(c.Client, *o);
    if (!e.empty() || !o->Flux()) return "refus: " + e;
    return std::string(o->Flux()->Octets().begin(), o->Flux()->Octets().end());
  }

  TServeurLanceEssai Serveur{essai::ProgrammeServeur()};
  const uint16_t PortHttp = TServeurLanceEssai::PortTcpLibre();
  UString Login;
  essai::TFautesBase Fautes;
  bool Lance = false;
};

TEST_F(VerificationServie, LeRapportSoapEstCeluiDeLOrdreDeTestDeLAdministrateur) {
  const std::string LRapport = Rapport();
  // The references' table, then the checks', each with its faults (not only
  // the two titles).
  ASSERT_EQ(LRapport.rfind("DETECTION PROBLEMES !!\r\n\r\nDétail :\r\n"
                           "DETECTION DE PROBLEMES DE REFERENCEMENTS\r\n"
                           "---------------------------\r\n"
                           "TABLE TXiLettreType\r\n"
                           "---------------------------\r\n"
                           "Article numéro " +
                               std::to_string(Fautes.LettreCassee) + " : ",
                           0),
            0u)
      << LRapport;
  EXPECT_NE(LRapport.find("\r\nDETECTION PROBLEMES VERIFICATIONS METIERS\r\n"), std::string::npos)
      << LRapport;
  EXPECT_EQ(OrdreVerifier(TServeurLanceEssai::KLoginAdministrateur,
                          TServeurLanceEssai::KMotDePasseAdministrateur),
            LRapport);
  // Refused to a modifying user, and without the supervisor's credentials.
  EXPECT_EQ(
      OrdreVerifier(TServeurLanceEssai::KLogin, TServeurLanceEssai::KMotDePasse),
      "refus: Ordre TOrdreVerifierBase refusé : droit AdministrateurOuSuperviseur non accordé");
  const std::string LSans = Soap("GetRapportVerificateurBase", false);
  EXPECT_EQ(LSans.rfind("HTTP/1.1 401", 0), 0u) << LSans;
  EXPECT_EQ(Retour(LSans), "");
}

// The school life's lines of the report, in the order of their tables.
std::string LignesVieScolaire(const essai::TFautesBase& f) {
  const auto n = [](uint32_t x) { return std::to_string(x); };
  const std::string a = n(f.AbsencesEleve[0]), b = n(f.AbsencesEleve[1]);
  return "TVerificateurPlaceDeRencontreSiPlace>TXiRencontre>" + n(f.Rencontre) +
         "> Place incorrecte pour la rencontre placée numéro " + n(f.Rencontre) +
         "¤\r\n"
         "TVerificateurSuivisDAbsenceEleve>TXiAbsenceEleve>" +
         a +
         "> Suivi Absence manquant¤\r\n"
         "TVerificateurChevauchementAbsenceEleve>TXiAbsenceEleve>" +
         a +
         "> 1 absence(s) chevauche(nt) l'absence courante.¤\r\n"
         "TVerificateurSuivisDAbsenceEleve>TXiAbsenceEleve>" +
         b +
         "> Suivi Absence manquant¤\r\n"
         "TVerificateurProgrammationMultipleDePunition>TXiPunition>" +
         n(f.Punition) +
         "> La punition possède plusieurs programmations sans être une retenue multiple¤";
}

TEST_F(VerificationServie, LeRapportNommeChaqueFauteEtLaBaseNeChangePas) {
  const std::string LAvant = Contenu();
  ASSERT_EQ(LAvant.rfind("refus: ", 0), std::string::npos) << LAvant;
  const std::string LRapport = Rapport();
  const auto n = [](uint32_t x) { return std::to_string(x); };
  for (const std::string& LFaute : std::vector<std::string>{
           // Courses: the zero length, the clash of the teacher's two courses.
           "TVerificateurDureeNulleDeCours>TXiCours>" + n(Fautes.CoursSansDuree) + "> Duree 0¤",
           "**** SUPERPOSITION DE COURS\r\n"
           "** Cours d'enseignement normal en superposition sur l'KIV annuel.\r\n"
           "   Ignore les superposition entre parties à cause des liens élèves\r\n"
           "   (Pour information, aucune correction envisagée)\r\n"
           "Cours " +
               n(Fautes.CoursSuperposes[0]) + " sur le domaine [2..5]\r\nCours " +
               n(Fautes.CoursSuperposes[1]) + " sur le domaine [2..5]\r\n",
           // The timetable's reference data.
           "**** SUPERPOSITION D'ABSENCES RESSOURCE\r\n"
           "Des absences de même motif de la salle B12  sont superposées ou non regroupées.",
           "TVerificateurCodeEtLibelleMatiereSansTrim>TXiMatiere>" + n(Fautes.Matiere) +
               "> La matiere numéro " + n(Fautes.Matiere) + " existe déjà sans espace¤",
           "TVerificateurClesUniquesSansTrimDeSalle>TXiSalle>" + n(Fautes.Salle) +
               "> Le nom de la salle numéro " + n(Fautes.Salle) + " contient des espaces¤",
           "TVerificateurDateDebutDeJourFerie>TXiJourFerie>" + n(Fautes.Ferie) +
               "> DateDebut incorrect pour le JourFerie numéro " + n(Fautes.Ferie) + "¤",
           // The photo whose path names the pupil.
           "TVerificateurPhotos>TXiFichierExterne>" + n(Fautes.Photo) + "> La photo  " +
               n(Fautes.Photo) + " n'est plus reliée à l'élève MARTIN Léa¤",
       })
    EXPECT_NE(LRapport.find(LFaute), std::string::npos) << LFaute << "\n---\n" << LRapport;
  // The school life's tables come last.
  const std::string LVieScolaire = LignesVieScolaire(Fautes);
  ASSERT_GE(LRapport.size(), LVieScolaire.size()) << LRapport;
  EXPECT_EQ(LRapport.substr(LRapport.size() - LVieScolaire.size()), LVieScolaire) << LRapport;
  // A check-only pass: the base the server holds is as it was.
  EXPECT_EQ(Contenu(), LAvant);
}

}  // namespace
}  // namespace verification_servie
}  // namespace tessaron
