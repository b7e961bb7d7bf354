// The school server's browser console in process, over loopback, on the
// tests' declaration (web/tests/fichiers_internet packed as "EssaiConsole"):
// which port it listens on, when it does not start and how that is
// reported, a listener failing on a port held elsewhere, Stop then Start,
// the routes (WSDL with the port types in order, log page, SOAP as the
// default POST), the credentials setting, and what destruction gives back.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "database/OptionsCommunProduits.h"
#include "database/OptionsLibrairies.h"
#include "essais/DossierEssai.h"
#include "essais/PortsLibres.h"
#include "essais/ReglagesEssai.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "server/AdministrationHttpServeurSco.h"
#include "service/administration/NotifieurMessagesServeur.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceCorva.h"
#include "web/AiguilleurHttp.h"
#include "web/ConsultationJournalHttp.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionAdminServeur.h"
#include "web/ServeurConnexionHttp.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/tests/ClientHttpEssai.h"

namespace tessaron {
namespace test_console_sco {
namespace {

using namespace std::chrono_literals;

// Runs the console against fakes that the fixture publishes under their interface IDs: settings
// the tests write, and a journal and a message subscriber that record what they are told. A test
// sets the fakes and the command line, builds the console with Creer, starts it, then sends raw
// HTTP through Get or Post and compares responses, routes and recordings. The test thread has to
// run the message loop while it waits, so client exchanges go to another thread and Pomper turns
// the loop until they end. The fakes outlive the console, so a test that builds several in turn
// sees earlier recordings unless it clears them.
const UString KRacine = u"/kiv/administration/serveur";

// Serves resources out of a map the tests may alter. The views returned point into the map's
// strings, so an entry must not be erased or changed while something still reads a view of it. An
// unknown name gives nullopt, which is distinct from a resource that exists but is empty.
class TSourceEssai : public ISourceRessourcesWeb {
 public:
  std::optional<std::string_view> Ressource(const UString& ANom) const override {
    auto e = FRessources.find(ANom);
    if (e == FRessources.end()) return std::nullopt;
    return std::string_view(e->second);
  }
  std::map<UString, std::string> FRessources;
};

// Settings kept in public fields, written by a test before Start. The trusted proxies and the
// HTTPS requirement are fixed at empty and false, and their setters discard the value.
class TParametresWebAdminEssai : public TObjetInterfacable,
                                 public virtual IGestionParametresServiceWebAdmin,
                                 public virtual IParametresConsoleWebAdmin {
 public:
  TS_CLASSE(TParametresWebAdminEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionParametresServiceWebAdmin, IParametresConsoleWebAdmin)
  TParametresWebAdminEssai() : TObjetInterfacable(true) {}
  UString GetPortTCP() override { return PortTCP; }
  void SetPortTCP(const UString& v) override { PortTCP = v; }
  bool GetAdministrable() override { return Administrable; }
  void SetAdministrable(bool v) override { Administrable = v; }
  bool GetAuthentificationRequise() override { return Authentification; }
  void SetAuthentificationRequise(bool v) override { Authentification = v; }
  UString GetPortTLS() override { return PortTLS; }
  void SetPortTLS(const UString& v) override { PortTLS = v; }
  UString GetProxysConfiance() override { return {}; }
  void SetProxysConfiance(const UString&) override {}
  bool GetHttpsRequis() override { return false; }
  void SetHttpsRequis(bool) override {}
  UString GetAdresseEcoute() override { return AdresseEcoute; }
  void SetAdresseEcoute(const UString& v) override { AdresseEcoute = v; }
  // Reading does not empty the list, so a second console started on the same fake gets the same
  // errors again until the test clears them.
  std::vector<UString> GetErreursLecture() override { return Erreurs; }
  UString PortTCP;
  UString AdresseEcoute;
  std::vector<UString> Erreurs;
  UString PortTLS;
  // Allowed by default, so a test that sets nothing gets a console that listens.
  bool Administrable = true;
  bool Authentification = true;
};

// Keeps text events in order of arrival. Events carrying an object are dropped, so no assertion
// here can see them.
class TJournalAdminEssai : public TObjetInterfacable, public virtual IAdminJournalEvenement {
 public:
  TS_CLASSE(TJournalAdminEssai, TObjetInterfacable)
  TS_INTERFACES(IAdminJournalEvenement)
  TJournalAdminEssai() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, int32_t AStatut,
                        const UString& AMessage) override {
    // One string per event makes whole lists comparable: category "HIST", status 2 and message "x"
    // are kept as "HIST|2|x".
    Evenements.push_back(ACategorie + u"|" + DepuisUtf8(std::to_string(AStatut)) + u"|" + AMessage);
  }
  void AjouterEvenementObjet(const UString&, int32_t, const IPtr<IInterface>&) override {}
  UString GetJournalXML(const std::vector<UString>&, int32_t) override { return {}; }
  UString GetJournal(const std::vector<UString>&, int32_t) override { return {}; }
  UString MarquerTexte(const UString& t) override { return t; }
  std::vector<UString> Evenements;
};

class TAbonneMessagesEssai : public TObjetInterfacable,
                             public virtual INotificationMessagesServeur {
 public:
  TS_CLASSE(TAbonneMessagesEssai, TObjetInterfacable)
  TS_INTERFACES(INotificationMessagesServeur)
  TAbonneMessagesEssai() : TObjetInterfacable(true) {}
  void SurAjoutMessage(const UString& AMessage, const UString& ATitre) override {
    // The title comes first here although it is the second argument, so expected values read
    // "title|message".
    Recus.push_back(ATitre + u"|" + AMessage);
  }
  std::vector<UString> Recus;
};

// A loopback port nobody listens on now.
uint16_t PortLibre() {
  return essai::PortBoucleLibre(SOCK_STREAM);
}

// Returns what follows the first blank line, skipping its four characters CR LF CR LF. A response
// whose headers never ended gives an empty string.
std::string Corps(const std::string& AReponse) {
  const size_t p = AReponse.find("\r\n\r\n");
  return p == std::string::npos ? std::string() : AReponse.substr(p + 4);
}

// In "HTTP/1.1 200 OK" the code starts at offset 9, after "HTTP/1.1 ", and takes three characters.
// The size check keeps substr within range, and an empty or truncated response gives 0, which
// matches no expected status.
int Statut(const std::string& AReponse) {
  return AReponse.size() > 12 ? std::atoi(AReponse.substr(9, 3).c_str()) : 0;
}

class ConsoleSco : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    // The packed resources are copied as strings, so a test can erase or alter one without
    // touching the program's own.
    for (std::string_view LNom : TRessourcesNommees::Noms())
      if (LNom.starts_with("ESSAICONSOLE_"))
        FSource.FRessources[DepuisUtf8(LNom)] =
            std::string(TRessourcesNommees::Trouver(LNom)->Contenu());
    // Without this check a build that did not embed the package would fail later, in less obvious
    // ways.
    ASSERT_FALSE(FSource.FRessources.empty());
    Notifieur->GetNotification()->Abonner(IPtr<INotificationMessagesServeur>(Abonne));
    // A program name alone: no "-Port" left by another test can influence the port.
    TLigneDeCommande::DefinirParametres({u"essai"});
  }
  void TearDown() override {
    // The console is destroyed first, while the command line, the timer and the base fixture are
    // still in place.
    Console.reset();
    TLigneDeCommande::DefinirParametres({});
    FBoucle.LibererTimer(FTimer);
    essai::DossierEssai::TearDown();
  }

  // Builds a console without starting it. The translation manager keeps working with the
  // declaration's raw pointer because moving a unique_ptr changes the owner and not the object's
  // address. Assigning to Console builds the new console before destroying the old one, so tests
  // that loop call Console.reset() before coming back here.
  void Creer() {
    auto d = std::make_unique<TDeclarationFichiersHttp>(u"DeclarationAdministration\\main.xml",
                                                        CheminU("base"), u"EssaiConsole", &FSource);
    auto t = std::make_unique<TGestionnaireTraductionAdminServeurKIV>(d.get(), nullptr);
    Console = std::make_unique<TAdministrationHttpServeurSco>(
        KRacine, CheminU("J/TracesICS/.txt"), CheminU("J/Traces/.txt"),
        CheminU("J/Evenements/.log"), u"AdminServeurSco.wsdl", u"WsdlAdminServeurSco", std::move(t),
        Fournisseurs, std::move(d));
  }

  // Turns the message loop until the condition holds, or returns false once 20 seconds have
  // passed. The condition is tested first, so one that is already true processes no message. The
  // deadline is looked at between turns only, which is why the wait below must not last
  // indefinitely.
  bool Pomper(const std::function<bool()>& ACondition) {
    const auto LFin = std::chrono::steady_clock::now() + 20s;
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() > LFin) return false;
      // FTimer gives the loop something to wake up for even when no connection is active, so the
      // condition and the deadline are examined again.
      FBoucle.AttendreMessage();
      while (FBoucle.TraiterMessage()) {
      }
      // Idle work runs once per turn, after the queue has been drained.
      TServicesApplication::Invoquer(dsiIdle);
    }
    return true;
  }
  // The journal's events but the announcements of the listening address.
  std::vector<UString> Signalements() const {
    std::vector<UString> r;
    // The prefix includes status 0, so a failure such as "HIST|2|..." is kept even when its text
    // speaks of the console.
    for (const UString& e : Journal->Evenements)
      if (!e.starts_with(u"HIST|0|Console d'administration : ")) r.push_back(e);
    return r;
  }
  // Starts and waits for the listener; its port, 0 when it did not listen.
  uint16_t Demarrer(const UString& APortDefaut) {
    Console->Start(false, APortDefaut);
    // A refused start leaves no server, so 0 is returned at once instead of after the full wait.
    if (!Console->Serveur()) return 0;
    // The port reads 0 until the listener is bound. A report also ends the wait, so a failed bind
    // does not cost 20 seconds; a report left in the journal by an earlier start would end it
    // immediately too.
    if (!Pomper([&] { return Console->Serveur()->PortEcoute() != 0 || !Signalements().empty(); }))
      return 0;
    return Console->Serveur()->PortEcoute();
  }
  // The client blocks on its socket in another thread because this one must keep the loop turning
  // for the server to answer. Capturing by reference is valid since f.get() returns only after the
  // client has finished. On a timeout the expectation fails, but f.get() still waits for the
  // client.
  std::string Appel(uint16_t APort, const std::string& ARequete) {
    auto f = std::async(std::launch::async, [&] {
      essai::TClient k(APort);
      k.Envoyer(ARequete);
      return k.Lire();
    });
    EXPECT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
    return f.get();
  }
  // The path is relative to the root: "log.html" requests /kiv/administration/serveur/log.html.
  // The Host header carries the port, which the WSDL test expects to find again in the service
  // addresses.
  std::string Get(uint16_t APort, const std::string& AChemin) {
    return Appel(APort, "GET " + VersUtf8(KRacine) + "/" + AChemin +
                            " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(APort) +
                            "\r\nConnection: close\r\n\r\n");
  }
  // Content-Length is the body's size in bytes, taken from the UTF-8 string as it is sent.
  std::string Post(uint16_t APort, const std::string& AChemin, const std::string& AAction,
                   const std::string& ACorps) {
    return Appel(APort, "POST " + VersUtf8(KRacine) + "/" + AChemin +
                            " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + "SOAPAction: \"" + AAction +
                            "\"\r\nContent-Type: text/xml; charset=utf-8\r\n" +
                            "Content-Length: " + std::to_string(ACorps.size()) +
                            "\r\nConnection: close\r\n\r\n" + ACorps);
  }

  // Declared first, so it is built before and destroyed after the members that follow, the console
  // included.
  TBoucleMessages FBoucle{HorlogeReelle()};
  // The callback is empty on purpose: the timer exists only to wake the loop for Pomper.
  TBoucleMessages::TIdTimer FTimer = FBoucle.CreerTimer(10, [] {});
  essai::TReglageTemporaire<TypeOptionsCommunProduitsFichiersInternet> FOptions{
      OptionsCommunProduitsFichiersInternet(), {}};
  TSourceEssai FSource;
  IPtr<TParametresWebAdminEssai> Parametres = Nouveau<TParametresWebAdminEssai>();
  IPtr<TJournalAdminEssai> Journal = Nouveau<TJournalAdminEssai>();
  IPtr<TNotifieurMessagesServeur> Notifieur = Nouveau<TNotifieurMessagesServeur>();
  IPtr<TAbonneMessagesEssai> Abonne = Nouveau<TAbonneMessagesEssai>();
  IPtr<IListeFournisseurLogStatistiques> Fournisseurs =
      Nouveau<TListeFournisseurLogStatistiques>(CheminU("donnees/"), u"Stats");
  // Optional so that a test can withdraw the settings before the fixture ends, as if no one
  // provided them.
  std::optional<TInscriptionExtensions> FInscriptionParametres{
      std::in_place, IGestionParametresServiceWebAdmin::IID, IPtr<IInterface>(Parametres)};
  TInscriptionExtensions FInscriptionJournal{IAdminJournalEvenement::IID,
                                             IPtr<IInterface>(Journal)};
  TInscriptionExtensions FInscriptionNotifieur{INotifieurMessagesServeur::IID,
                                               IPtr<IInterface>(Notifieur)};
  // Declared last, so it would be destroyed before the fakes and their registrations even if
  // TearDown had not already released it.
  std::unique_ptr<TAdministrationHttpServeurSco> Console;
};

// The command line's "Port" over the default, the parameters' "PORTTCP"
// over both.
TEST_F(ConsoleSco, PortDeLaLigneDeCommandeEtDesParametres) {
  // A separate port for each source shows which one won. In the third row the default is p3, the
  // command line says p1 and the setting p2, and the console must listen on p2.
  const uint16_t p1 = PortLibre(), p2 = PortLibre(), p3 = PortLibre();
  const struct {
    const char* Nom;
    std::optional<uint16_t> LigneDeCommande;
    std::optional<uint16_t> PortTCP;
    uint16_t Attendu;
  } LCas[] = {
      {"défaut", std::nullopt, std::nullopt, p3},
      {"ligne de commande", p1, std::nullopt, p1},
      {"PORTTCP gagne", p1, p2, p2},
      {"PORTTCP sans ligne de commande", std::nullopt, p2, p2},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::vector<UString> LLigne = {u"essai"};
    if (c.LigneDeCommande)
      LLigne.insert(LLigne.end(), {u"-Port", DepuisUtf8(std::to_string(*c.LigneDeCommande))});
    TLigneDeCommande::DefinirParametres(LLigne);
    // An empty string stands for a setting that is absent, which leaves the choice to the command
    // line or the default.
    Parametres->PortTCP = c.PortTCP ? DepuisUtf8(std::to_string(*c.PortTCP)) : UString();
    Creer();
    EXPECT_EQ(Demarrer(DepuisUtf8(std::to_string(p3))), c.Attendu);
    EXPECT_EQ(Console->PrefixeHttp(),
              u"http://127.0.0.1:" + DepuisUtf8(std::to_string(c.Attendu)) + KRacine + u"/");
    EXPECT_EQ(Statut(Get(c.Attendu, "AdminServeurSco.wsdl")), 200);
    // Once listening, its address is journalled.
    EXPECT_EQ(Journal->Evenements.back(), u"HIST|0|Console d'administration : http://127.0.0.1:" +
                                              DepuisUtf8(std::to_string(c.Attendu)) + KRacine +
                                              u"/");
    // Destroyed here so that the next row's console is not built while this one still listens.
    Console.reset();
  }
  EXPECT_TRUE(Signalements().empty());
}

// Not allowed, or no parameters: nothing listens, no SOAP route, nothing
// reported.
TEST_F(ConsoleSco, SansAutorisationRienNEstEnregistre) {
  // The order matters: withdrawing the parameters cannot be undone within the test, so that case
  // comes last.
  for (bool LSansParametres : {false, true}) {
    SCOPED_TRACE(LSansParametres);
    if (LSansParametres) FInscriptionParametres.reset();
    Parametres->Administrable = false;
    Creer();
    Console->Start(false, DepuisUtf8(std::to_string(PortLibre())));
    // This is the console's own Demarrer, not the fixture's: asking again after the refused Start
    // must still answer false.
    EXPECT_FALSE(Console->Demarrer());
    EXPECT_EQ(Console->Serveur(), nullptr);
    EXPECT_EQ(Console->Aiguilleur()->GetTraitementParDefaut(GRH_Post), nullptr);
    Console.reset();
  }
  EXPECT_TRUE(Signalements().empty());
  EXPECT_TRUE(Abonne->Recus.empty());
}

// Each unreadable setting is one line of the administration journal
// ("HIST", 2); an address that is no host keeps the console off.
TEST_F(ConsoleSco, ReglagesIllisiblesJournalises) {
  // The console is not allowed to run here, yet the reading error must still be journalled: the
  // report does not depend on the authorisation.
  Parametres->Administrable = false;
  Parametres->Erreurs = {u"ADMINISTRABLE illisible"};
  Creer();
  Console->Start(false, DepuisUtf8(std::to_string(PortLibre())));
  EXPECT_EQ(Console->Serveur(), nullptr);
  EXPECT_EQ(Journal->Evenements, std::vector<UString>{u"HIST|2|ADMINISTRABLE illisible"});
  Console.reset();
  // The journal outlives the console, so the first half's line is removed before the second half
  // counts its own.
  Journal->Evenements.clear();
  Parametres->Administrable = true;
  Parametres->Erreurs.clear();
  // Allowed this time, so the address alone keeps the console off.
  Parametres->AdresseEcoute = u"127.0.0.1/x";
  Creer();
  Console->Start(false, DepuisUtf8(std::to_string(PortLibre())));
  EXPECT_EQ(Console->Serveur(), nullptr);
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  EXPECT_EQ(Journal->Evenements[0],
            u"HIST|2|" + Format(RS_AdresseConsoleIllisible, {u"127.0.0.1/x"}));
}

// The console's host: its own address, else the data server's, else
// loopback; every address as "+"; IPv6 in brackets; no host refused.
TEST(HoteEcouteConsole, SelonLesAdresses) {
  // An empty input means that the address is not set, while an empty result means refusal. Two
  // empty inputs therefore give loopback, but "a/b" gives an empty host.
  struct TCas {
    const char16_t* Console;
    const char16_t* ServeurDonnees;
    const char16_t* Hote;
  } LCas[] = {
      {u"", u"", u"127.0.0.1"},
      {u"", u"192.0.2.4", u"192.0.2.4"},
      {u"10.0.0.1", u"192.0.2.4", u"10.0.0.1"},
      {u"", u"0.0.0.0", u"+"},
      {u"*", u"", u"+"},
      {u"::1", u"", u"[::1]"},
      {u"poste-admin", u"", u"poste-admin"},
      {u"a/b", u"", u""},
      {u"", u"a b", u""},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(UString(c.Console)) + "|" + VersUtf8(UString(c.ServeurDonnees)));
    EXPECT_EQ(TAdministrationADistanceHttp::HoteEcoute(c.Console, c.ServeurDonnees), c.Hote);
  }
  // A browser cannot open the host "+", so the address meant for it names loopback instead.
  EXPECT_EQ(TAdministrationADistanceHttp::AdresseNavigateur(u"+", 8080, u"/kiv"),
            u"http://127.0.0.1:8080/kiv/");
}

// A declared file missing or altered: no start, the report to the
// administration journal ("HIST", 2) and to the subscribers.
TEST_F(ConsoleSco, FichiersIncorrectsArretSignale) {
  // A declared script (a declaration altered would not parse).
  const UString LUn = u"ESSAICONSOLE_SCRIPT_MAIN_JS";
  // Were the script absent, erase would change nothing and the operator[] below would create an
  // empty string, whose index 3 is out of range.
  ASSERT_TRUE(FSource.FRessources.contains(LUn));
  for (bool LSupprime : {false, true}) {
    SCOPED_TRACE(LSupprime);
    TSourceEssai LAvant = FSource;
    // The altered case flips one bit of the fourth byte. The script keeps its name and its length,
    // so only a check of its contents can notice.
    if (LSupprime)
      FSource.FRessources.erase(LUn);
    else
      FSource.FRessources[LUn][3] ^= 0x20;
    Journal->Evenements.clear();
    Abonne->Recus.clear();
    Creer();
    // Available before Start, because it comes from the declaration. The same text is then
    // expected in both reports.
    const UString LMessage = Console->DeclarationFichiers()->GetMessageFichiersIncorrects();
    EXPECT_FALSE(LMessage.empty());
    Console->Start(false, DepuisUtf8(std::to_string(PortLibre())));
    // The second attempt must fail without reporting again: the comparisons below allow exactly
    // one journal line and one message.
    EXPECT_FALSE(Console->Demarrer());
    EXPECT_EQ(Console->Serveur(), nullptr);
    EXPECT_EQ(Console->Aiguilleur()->GetTraitementParDefaut(GRH_Post), nullptr);
    const UString LTitre = u"La console d'administration s'est arretée.";
    EXPECT_EQ(Journal->Evenements, std::vector<UString>{u"HIST|2|" + LTitre + u" - " + LMessage});
    EXPECT_EQ(Abonne->Recus, std::vector<UString>{LTitre + u"|" + LMessage});
    Console.reset();
    // Restored only after the console is gone, since the source hands out views into these
    // strings.
    FSource = LAvant;
  }
}

// A port held by another socket: the listener's failure is reported through
// the exception listener; the console stays running until Stop.
TEST_F(ConsoleSco, PortTenuAilleursSignaleParLEcouteur) {
  // The address leaves the port at 0, so the system picks one and getsockname reads it back. On
  // Linux a socket on the IPv6 any-address also covers IPv4 by default, so the console's loopback
  // bind collides with it.
  const int s = ::socket(AF_INET6, SOCK_STREAM, 0);
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_any;
  socklen_t n = sizeof a;
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(s, 1), 0);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  const uint16_t LPort = ntohs(a.sin6_port);
  Creer();
  Console->Start(false, DepuisUtf8(std::to_string(LPort)));
  // Start itself does not show the failure; it arrives while the loop turns. The wait uses the
  // whole journal and not Signalements, so the count of one below also proves that no listening
  // address was announced.
  ASSERT_TRUE(Pomper([&] { return !Journal->Evenements.empty(); }));
  ::close(s);
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  EXPECT_TRUE(
      Journal->Evenements[0].starts_with(u"HIST|2|La console d'administration s'est arretée. - "))
      << VersUtf8(Journal->Evenements[0]);
  EXPECT_NE(Journal->Evenements[0].find(u"0x00000020"), UString::npos)
      << VersUtf8(Journal->Evenements[0]);
  ASSERT_EQ(Abonne->Recus.size(), 1u);
  EXPECT_TRUE(Console->EnCours());
  // The route stays registered although nothing listens, and it takes Stop to remove it.
  EXPECT_NE(Console->Aiguilleur()->GetTraitementParDefaut(GRH_Post), nullptr);
  Console->Stop();
  EXPECT_FALSE(Console->EnCours());
  EXPECT_EQ(Console->Aiguilleur()->GetTraitementParDefaut(GRH_Post), nullptr);
}

// Stop, then Start: the same routes served again; the SOAP handler is the
// default POST only while running.
TEST_F(ConsoleSco, StopPuisStartServentDeNouveau) {
  // A fixed port rather than "0", so that the second start has to take back the very port that
  // Stop released.
  const uint16_t LPort = PortLibre();
  Creer();
  ASSERT_EQ(Demarrer(DepuisUtf8(std::to_string(LPort))), LPort);
  EXPECT_EQ(Console->Aiguilleur()->GetTraitementParDefaut(GRH_Post),
            Console->TraitementRequeteSoap());
  Console->Stop();
  EXPECT_EQ(Console->Aiguilleur()->GetTraitementParDefaut(GRH_Post), nullptr);
  // Connecting directly shows that the listening socket is closed, not merely that the routes are
  // gone.
  essai::TClient LRefuse(LPort);
  EXPECT_FALSE(LRefuse.Connecte);
  ASSERT_EQ(Demarrer(DepuisUtf8(std::to_string(LPort))), LPort);
  EXPECT_EQ(Statut(Get(LPort, "AdminServeurSco.wsdl")), 200);
  EXPECT_EQ(Statut(Get(LPort, "log.html")), 200);
  EXPECT_TRUE(Signalements().empty());
}

// The WSDL at root + "/AdminServeurSco.wsdl": the request's host and the
// root in every address, the port types in the service's order.
TEST_F(ConsoleSco, WsdlEtPortsDansLOrdre) {
  Creer();
  // With "0" the system chooses the port, and Demarrer returns the one actually bound.
  const uint16_t LPort = Demarrer(u"0");
  ASSERT_NE(LPort, 0);
  const std::string r = Get(LPort, "AdminServeurSco.wsdl");
  ASSERT_EQ(Statut(r), 200) << r;
  pugi::xml_document d;
  // load_string parses its own copy of the text, so the temporary body may disappear after the
  // call.
  ASSERT_TRUE(d.load_string(Corps(r).c_str())) << r;
  std::vector<std::string> LTypes, LAdresses;
  // Compares the end of the element name, so whatever namespace prefix the WSDL uses is accepted.
  for (pugi::xml_node n : d.document_element().children())
    if (std::string(n.name()).ends_with("portType")) LTypes.push_back(n.attribute("name").value());
  const std::vector<std::string> LAttendus = {"ISWInfosHebergement",
                                              "ISWAntiVirus",
                                              "ISWVoviVev",
                                              "ISWHistoriqueAdministration",
                                              "ISWGestionStatistiques",
                                              "ISWParametresSecurite",
                                              "ISWGestionUtilisateurs",
                                              "ISWDebogage",
                                              "ISWGestionFichierBase",
                                              "ISWSurveillanceServeur",
                                              "ISWPublicationServeur",
                                              "ISWArchivageSauvegarde",
                                              "ISWEtatServeur",
                                              "ISWGestionFichierBaseNebrix",
                                              "ISWParametresMiseAJourAutomatique"};
  EXPECT_EQ(LTypes, LAttendus);
  const std::string LHote = "http://127.0.0.1:" + std::to_string(LPort) + VersUtf8(KRacine) + "/";
  size_t LNombre = 0;
  // Each search resumes one character past the previous match. The 10 added below is the length of
  // location=" and leads to the start of the address.
  for (size_t p = Corps(r).find("location=\""); p != std::string::npos;
       p = Corps(r).find("location=\"", p + 1)) {
    ++LNombre;
    EXPECT_EQ(Corps(r).substr(p + 10, LHote.size()), LHote);
  }
  // Without the count, a WSDL with no address at all would pass the loop above unnoticed.
  EXPECT_EQ(LNombre, LAttendus.size());
}

// A POST to any console path but the upload reaches the SOAP handler (an
// envelope, here the engine's refusal of an unknown operation).
TEST_F(ConsoleSco, PostAilleursQueLUploadVaAuSoap) {
  Creer();
  const uint16_t LPort = Demarrer(u"0");
  ASSERT_NE(LPort, 0);
  const std::string LEnveloppe =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<p:Rien xmlns:p=\"urn:MvSvcAdminServeurSco-PortEtatServeur\"/></e:Body></e:Envelope>";
  // The action and the envelope are the same for the three paths, so only the path varies, and the
  // last one is an arbitrary path.
  for (const char* LChemin : {"EtatServeur", "Journal", "n/importe/ou"}) {
    SCOPED_TRACE(LChemin);
    const std::string r =
        Post(LPort, LChemin, "urn:MvSvcAdminServeurSco-PortEtatServeur#Rien", LEnveloppe);
    EXPECT_NE(r.find("Envelope"), std::string::npos) << r;
    // The fault shows that the engine read the envelope and refused the operation, which a plain
    // HTTP error page would not.
    EXPECT_NE(r.find("faultstring"), std::string::npos) << r;
  }
  // The upload is a change: refused without the supervisor's password.
  const std::string u = Post(LPort, "uploadfichier", "x", "rien");
  EXPECT_EQ(Statut(u), 403) << u;
  EXPECT_TRUE(Corps(u).starts_with("Le mot de passe du superviseur n'est pas défini")) << u;
}

// The credentials setting reaches the SOAP handler (on when absent).
TEST_F(ConsoleSco, AuthentificationRequiseDuReglage) {
  for (bool LRequise : {true, false}) {
    Parametres->Authentification = LRequise;
    Creer();
    // Before the start the handler requires credentials whatever the setting says. In the false
    // case the value goes from true here to false below, which shows that starting applies the
    // setting.
    EXPECT_TRUE(Console->TraitementRequeteSoap()->AuthentificationRequise());
    ASSERT_NE(Demarrer(u"0"), 0);
    EXPECT_EQ(Console->TraitementRequeteSoap()->AuthentificationRequise(), LRequise);
    Console.reset();
  }
}

// The log page lists the three journals; the events journal is a
// statistics provider from construction to destruction.
TEST_F(ConsoleSco, JournauxEtFournisseursDeStatistiques) {
  Creer();
  // Counted before any start: construction alone registers the provider.
  ASSERT_EQ(Fournisseurs->GetNombreFournisseurs(), 1);
  EXPECT_EQ(Fournisseurs->GetFournisseur(0)->GetSousRepertoire(), u"EvenementsConsole");
  std::vector<UString> LNoms;
  for (const auto& j : Console->ListeJournaux()->GetListeJournaux()) LNoms.push_back(j->GetNom());
  EXPECT_EQ(LNoms,
            (std::vector<UString>{u"Console_Evenements", u"Console_Traces", u"Console_TracesICS"}));
  const uint16_t LPort = Demarrer(u"0");
  ASSERT_NE(LPort, 0);
  const std::string r = Get(LPort, "log.html");
  for (const char* n : {"Console_Evenements", "Console_Traces", "Console_TracesICS"})
    EXPECT_NE(r.find(n), std::string::npos) << r;
  // The fixture holds its own reference to the list, so it can still be queried once the console
  // is gone.
  Console.reset();
  EXPECT_EQ(Fournisseurs->GetNombreFournisseurs(), 0);
}

// With "PORTTLS" the console also answers over https (the certificate of
// the data root's store), and the WSDL's addresses then use https.
TEST_F(ConsoleSco, PortTlsEnHttps) {
  // Set before the console is created, so that its certificate is looked up under the test's
  // folder.
  essai::TVariableEnvironnement LRacine("TESSARON_HOME", Chemin("racine"));
  std::filesystem::create_directories(Chemin("racine/certificats/MY"));
  const std::string LPem = Chemin("racine/certificats/MY/ConsoleAdministration.pem");
  // The first command writes the key to the .pem and the certificate to the .crt; the second
  // appends the certificate, so the .pem holds both. The .crt stays on its own for curl to use as
  // its authority, and the subject is the host that curl contacts. The && makes a failure of
  // either command visible in the result.
  ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                         "-batch -keyout '" +
                         LPem + "' -out '" + LPem + ".crt' 2>/dev/null && cat '" + LPem +
                         ".crt' >> '" + LPem + "'")
                            .c_str()),
            0);
  const uint16_t LPortTls = PortLibre();
  Parametres->PortTLS = DepuisUtf8(std::to_string(LPortTls));
  Creer();
  ASSERT_NE(Demarrer(u"0"), 0);
  ASSERT_NE(Console->ServeurTls(), nullptr);
  EXPECT_EQ(Console->PrefixeHttps(), u"https://127.0.0.1:" + Parametres->PortTLS + KRacine + u"/");
  // Demarrer waited for the plain listener only, so the TLS one needs its own wait.
  ASSERT_TRUE(
      Pomper([&] { return Console->ServeurTls()->PortEcoute() != 0 || !Signalements().empty(); }));
  EXPECT_TRUE(Signalements().empty());
  const std::string LSortie = Chemin("wsdl.xml");
  // curl runs in another thread for the same reason as the client in Appel: the loop must turn
  // while it waits. Its --cacert option makes it check the certificate instead of accepting
  // whatever is presented.
  auto f = std::async(std::launch::async, [&] {
    return std::system(("curl -sS --max-time 20 --cacert '" + LPem + ".crt' -o '" + LSortie +
                        "' https://127.0.0.1:" + std::to_string(LPortTls) + VersUtf8(KRacine) +
                        "/AdminServeurSco.wsdl")
                           .c_str());
  });
  ASSERT_TRUE(Pomper([&] { return f.wait_for(0s) == std::future_status::ready; }));
  ASSERT_EQ(f.get(), 0);
  const std::string LWsdl = Lire("wsdl.xml");
  const std::string LAdresse =
      "location=\"https://127.0.0.1:" + std::to_string(LPortTls) + VersUtf8(KRacine) + "/";
  EXPECT_NE(LWsdl.find(LAdresse + "EtatServeur\""), std::string::npos) << LWsdl.substr(0, 400);
  // No address may remain on plain HTTP, even though the console listens there as well.
  EXPECT_EQ(LWsdl.find("location=\"http:"), std::string::npos);
}

}  // namespace
}  // namespace test_console_sco
}  // namespace tessaron
