// The console's model of the machine's servers against a real server of the
// project installed with the service manager (tests/ServeurEssai.h): the
// list, the manager's commands, the announcement, the supervisor's login and
// the administration calls, the loss of a channel, and the secrets that no
// file of the data root may hold afterwards.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "console/shell/ServeursConsole.h"
#include "console/shell/tests/ServeurEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Guid.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/ServiceControlManager.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {
namespace {

using essai::TServeurEssai;

constexpr char16_t KMotDePasse[] = u"Sécurité-Console-4217";

std::string Lire(const std::string& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The message of what AAppel raises; empty when it raises nothing.
template <class F>
UString MessageDe(F AAppel) {
  try {
    AAppel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"";
}

class ServeursConsoleServeurReel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TServeurEssai::Programme().empty())
        << "TESSARON_PROGRAMME_SERVEUR names the server program";
    if (!TServeursConsole::EstAdministrateur())
      GTEST_SKIP() << "installing an instance needs root or the administrators group";
    FServeur = std::make_unique<TServeurEssai>();
    FConsole = std::make_unique<TServeursConsole>(
        Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron()));
    FConsole->SurChangement = [this] { ++FChangements; };
  }
  void TearDown() override {
    FConsole.reset();
    FServeur.reset();
  }
  const TypeServeurConsole& Instance() const {
    const TypeServeurConsole* s = FConsole->Serveur(TServeurEssai::Ident());
    if (s == nullptr) throw Exception(u"instance absente de la liste");
    return *s;
  }

  std::unique_ptr<TServeurEssai> FServeur;
  std::unique_ptr<TServeursConsole> FConsole;
  int FChangements = 0;
};

TEST_F(ServeursConsoleServeurReel, LaListeEtLesCommandesDuGestionnaireSansServeurEnMarche) {
  FConsole->Rafraichir();
  EXPECT_EQ(FChangements, 1);
  // The server whose program is gone is dropped, from the file too.
  ASSERT_EQ(FConsole->Serveurs().size(), 1u);
  EXPECT_EQ(FConsole->Serveur(TServeurEssai::IdentDisparu()), nullptr);
  EXPECT_EQ(Lire(FServeur->FichierListe()).find(VersUtf8(TServeurEssai::IdentDisparu())),
            std::string::npos);
  UString LAutreCasse = TServeurEssai::Ident();
  for (char16_t& c : LAutreCasse)
    if (c >= u'a' && c <= u'z')
      c = static_cast<char16_t>(c - u'a' + u'A');
    else if (c >= u'A' && c <= u'Z')
      c = static_cast<char16_t>(c - u'A' + u'a');
  const TypeServeurConsole* s = FConsole->Serveur(LAutreCasse);
  ASSERT_NE(s, nullptr) << "identifiers compare without case";
  EXPECT_TRUE(s->Installe);
  EXPECT_EQ(s->Etat, SERVICE_STOPPED);
  EXPECT_EQ(s->LibelleEtat, u"Arrêté");
  EXPECT_EQ(s->LibelleModeDemarrage, u"Automatique");
  EXPECT_FALSE(s->Connecte);
  EXPECT_EQ(s->RaisonArret, u"") << "never ran: no reason";

  // Nobody answers on a stopped server's pipe; the password is cleared all the same.
  UString LMotDePasse = KMotDePasse;
  EXPECT_NE(MessageDe([&] {
              FConsole->Connecter(TServeurEssai::Ident(), LMotDePasse);
            }).find(u"Aucun serveur ne répond"),
            UString::npos);
  EXPECT_TRUE(LMotDePasse.empty());
  EXPECT_FALSE(Instance().Connecte);
  EXPECT_EQ(MessageDe([&] {
              UString n, d;
              FConsole->GetLibelles(TServeurEssai::Ident(), n, d);
            }),
            u"La console n'est pas connectée au serveur Lycee-1");
  EXPECT_EQ(MessageDe([&] { FConsole->Demarrer(TServeurEssai::IdentDisparu()); }),
            u"Serveur inconnu : " + TServeurEssai::IdentDisparu());

  // Removed, then installed back from the list's entry through the manager.
  FConsole->Desinstaller(TServeurEssai::Ident());
  EXPECT_FALSE(Instance().Installe);
  EXPECT_EQ(Instance().Etat, 0u);
  EXPECT_EQ(Instance().LibelleEtat, u"");
  EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(TServeurEssai::Ident()));
  EXPECT_EQ(MessageDe([&] { FConsole->Demarrer(TServeurEssai::Ident()); }),
            u"Le serveur Lycee-1 n'est pas installé comme service")
      << "named by its instance";
  FConsole->Installer(TServeurEssai::Ident());
  EXPECT_TRUE(Instance().Installe);
  EXPECT_EQ(Instance().Etat, SERVICE_STOPPED);
  TypeEnregistrementInstance E;
  UString LErreur;
  ASSERT_TRUE(TServiceControlManager::LireEnregistrement(TServeurEssai::Ident(), E, LErreur))
      << VersUtf8(LErreur);
  EXPECT_EQ(E.Titre, u"Corva - KIV Serveur240  (BC4822AD)");
  EXPECT_EQ(E.Arguments, (std::vector<UString>{DepuisUtf8(TServeurEssai::Programme()), u"-Serveur",
                                               u"Lycee-1", u"-svc"}));
  EXPECT_EQ(MessageDe([&] { FConsole->Installer(TServeurEssai::Ident()); }),
            u"Le serveur Lycee-1 est déjà installé comme service");
}

// The road of a session: start, login refused then accepted, labels and
// journal, stop; a start by someone else seen through the announcement; a
// server that stops drops the channel; no secret left in a file.
TEST_F(ServeursConsoleServeurReel, DemarrerSeConnecterAdministrerEtArreter) {
  FConsole->EcouterAnnonces();
  FConsole->Rafraichir();
  const UString LIdent = TServeurEssai::Ident();

  // The manager starts it; meanwhile its announcement refreshes the list
  // (the command itself refreshes only once the manager answered).
  bool LPendantDemarrer = false;
  std::vector<uint32_t> LEtatsAnnonces;
  FConsole->SurChangement = [&] {
    ++FChangements;
    if (LPendantDemarrer) LEtatsAnnonces.push_back(Instance().Etat);
  };
  LPendantDemarrer = true;
  FConsole->Demarrer(LIdent);
  LPendantDemarrer = false;
  ASSERT_FALSE(LEtatsAnnonces.empty()) << "no refresh on the announcement";
  EXPECT_NE(LEtatsAnnonces.front(), SERVICE_STOPPED);
  // A start the manager stopped waiting for is followed to its end.
  ASSERT_TRUE(TServeurEssai::Attendre([&] { return Instance().Etat == SERVICE_RUNNING; }))
      << VersUtf8(Instance().LibelleEtat);
  EXPECT_EQ(Instance().LibelleEtat, u"Démarré");
  EXPECT_EQ(Instance().RaisonArret, u"");

  // A wrong password: the server's refusal, nothing connected, the text cleared.
  TServeurEssai::DefinirMotDePasseSuperviseur(KMotDePasse);
  UString LFaux = u"pas-le-bon-mot-de-passe";
  EXPECT_EQ(MessageDe([&] { FConsole->Connecter(LIdent, LFaux); }), u"Authentification refusée");
  EXPECT_TRUE(LFaux.empty());
  EXPECT_FALSE(Instance().Connecte);

  UString LBon = KMotDePasse;
  FConsole->Connecter(LIdent, LBon);
  EXPECT_TRUE(LBon.empty()) << "the password is not kept after the login";
  EXPECT_TRUE(Instance().Connecte);
  UString LNom, LDescriptif;
  FConsole->GetLibelles(LIdent, LNom, LDescriptif);
  EXPECT_EQ(LNom, u"KIV");
  EXPECT_EQ(LDescriptif, u"");
  FConsole->AffecterLibelles(LIdent, u"Lycée JM", u"Salle B");
  FConsole->GetLibelles(LIdent, LNom, LDescriptif);
  EXPECT_EQ(LNom, u"Lycée JM");
  EXPECT_EQ(LDescriptif, u"Salle B");
  EXPECT_EQ(Instance().Infos.Nom, u"Lycée JM") << "the list as the server recorded it";
  const UString LJournal = FConsole->GetJournal(LIdent, {u"HIST"});
  EXPECT_NE(LJournal.find(u"<MESSAGE>Redémarrage du serveur</MESSAGE>"), UString::npos)
      << VersUtf8(LJournal);
  EXPECT_EQ(LJournal.find(u"<CATEGORIE>TRACE</CATEGORIE>"), UString::npos);

  // Stopped from the console: followed to its end without a refresh asked.
  FConsole->Stopper(LIdent);
  EXPECT_FALSE(Instance().Connecte);
  ASSERT_TRUE(TServeurEssai::Attendre([&] { return Instance().Etat == SERVICE_STOPPED; }))
      << VersUtf8(Instance().LibelleEtat);
  EXPECT_EQ(Instance().LibelleEtat, u"Arrêté");
  EXPECT_EQ(Instance().RaisonArret, u"Arrêt normal");

  // Started by another program: the announcement alone turns it started.
  ASSERT_TRUE(FServeur->Demarrer());
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return Instance().Etat == SERVICE_RUNNING; }))
      << VersUtf8(Instance().LibelleEtat);

  // A session of the test's own on the same road gives a session key as the
  // console's; it works on the channel.
  TGUID LCle;
  {
    TConnexionConsoleAdministration c(TServeurEssai::Tube(), KMotDePasse, std::chrono::seconds(10));
    ASSERT_TRUE(ObtenirCleSessionAS(c.Authentification().get(), u"SPR", KMotDePasse, LCle));
    c.Interlocuteur()->SetCle(LCle);
    c.Administration()->GetLibelles(LNom, LDescriptif);
    EXPECT_EQ(LNom, u"Lycée JM");
  }

  // Stopped by the manager behind the console's back: the channel drops.
  LBon = KMotDePasse;
  FConsole->Connecter(LIdent, LBon);
  ASSERT_TRUE(Instance().Connecte);
  FChangements = 0;
  ASSERT_TRUE(FServeur->Arreter());
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return !Instance().Connecte; }));
  EXPECT_GT(FChangements, 0);
  // Between the server's last report and its supervisor's end the manager
  // shows a restart pending: the list follows it to the end.
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return Instance().Etat == SERVICE_STOPPED; }));
  EXPECT_NE(MessageDe([&] { FConsole->GetLibelles(LIdent, LNom, LDescriptif); }), u"");
  EXPECT_EQ(Instance().RaisonArret, u"Arrêt normal");

  // A server that dies: the manager's report of it gives the reason.
  ASSERT_TRUE(FServeur->Demarrer());
  LBon = KMotDePasse;
  FConsole->Connecter(LIdent, LBon);
  ASSERT_GT(FServeur->PidServeur(), 0);
  // The supervisor held back: the channel drops while the manager still
  // says running, and the list follows the state once the supervisor records
  // the end.
  const pid_t LSuperviseur = FServeur->PidSuperviseur();
  ASSERT_GT(LSuperviseur, 0);
  ASSERT_EQ(::kill(LSuperviseur, SIGSTOP), 0);
  ASSERT_EQ(::kill(FServeur->PidServeur(), SIGKILL), 0);
  EXPECT_TRUE(TServeurEssai::Attendre([&] { return !Instance().Connecte; }));
  EXPECT_EQ(Instance().Etat, SERVICE_RUNNING);
  ASSERT_EQ(::kill(LSuperviseur, SIGCONT), 0);
  EXPECT_TRUE(TServeurEssai::Attendre([&] {
    return !Instance().Connecte && Instance().Etat == SERVICE_STOPPED;
  })) << VersUtf8(Instance().LibelleEtat);
  EXPECT_EQ(Instance().RaisonArret, u"Arrêt inattendu du processus");

  // No file of the data root holds the password or a session key; the
  // console's debug log holds the session's commands.
  const std::string LJournalDebug =
      VersUtf8(RepertoireComposant(UString(KIdComposantConsole))) + "DebugConsole.txt";
  FConsole.reset();
  EXPECT_NE(Lire(LJournalDebug).find("Connecté à " + VersUtf8(LIdent)), std::string::npos)
      << Lire(LJournalDebug);
  EXPECT_EQ(FServeur->FichiersContenant(TServeurEssai::Formes(KMotDePasse)),
            std::vector<std::string>{});
  std::vector<std::string> LFormesCle = TServeurEssai::Formes(LCle.VersTexte());
  const auto LOctets = LCle.Octets();
  LFormesCle.emplace_back(LOctets.begin(), LOctets.end());
  EXPECT_EQ(FServeur->FichiersContenant(LFormesCle), std::vector<std::string>{});
}

}  // namespace
}  // namespace tessaron
