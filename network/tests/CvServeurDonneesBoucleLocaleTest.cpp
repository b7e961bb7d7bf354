// The data server over loopback with the protocol client: a logged client
// calls a service, which runs in the connection's user context; the rights a
// method declares are checked at dispatch; a request that requires the
// server's stop stops it; a school's worth of clients at once are each
// answered in their own context.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "essais/UtilisateursEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/CvServeurDonnees.h"
#include "network/InterlocuteurReseau.h"
#include "network/tests/ServicesEssaiServeur.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace {

constexpr uint32_t KInterlocuteurEssai = 5;

// The users-base manager of the tests.
class TGestionBaseEssaiBl : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseEssaiBl, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseEssaiBl(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  // Borrowed, not owned: the fixture destroys the base after the registrations have been
  // withdrawn.
  TBaseXiUTI* Base;
};

// Tells its caller's context; counts the calls that ran.
class TServiceEssaiServeur : public TServiceInvocable, public virtual IServiceEssaiServeur {
 public:
  TS_CLASSE(TServiceEssaiServeur, TServiceInvocable)
  TS_INTERFACES(IServiceEssaiServeur)
  using TServiceInvocable::TServiceInvocable;
  UString Contexte() override {
    // Counted on entry, so a call refused by the dispatcher leaves the number unchanged. The tests
    // rely on this to tell "refused" from "ran and failed".
    ++Appels;
    TypeContexteUtilisateurConnecte x;
    GetGestionUtilisateurConnecte()->GetTout(x);
    // Five fields joined by slashes: connection, status, user, kind of user, extended ident.
    // Connection 12 of user 3 would read "12/0/3/0/0".
    return U(std::to_string(x.IdentConnexion) + "/" + std::to_string(x.Statut) + "/" +
             std::to_string(x.NumeroUtilisateur) + "/" + std::to_string(x.GenreUtilisateur) + "/" +
             std::to_string(x.IdentEtendu));
  }
  // Two ways of failing: an ordinary exception, which goes back to the caller as a message, and
  // one that also requires the server to stop.
  int32_t Echouer(bool AArret) override {
    ++Appels;
    if (AArret) throw EExceptionArretServeurNecessaire(Nouveau<TErreur>(u"base perdue"));
    throw Exception(u"échec du service");
  }
  int32_t Administrer() override { return ++Appels; }
  int32_t Superviser() override { return ++Appels; }
  int32_t Modifier() override { return ++Appels; }
  int32_t SansDroit() override { return ++Appels; }
  int Appels = 0;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceEssaiServeur>(), false, KTousTypesDeClient));
  }
};

// Turns the outcome of a call into text: the exception's message, or "(rien)" when nothing was
// raised. Exceptions of types not derived from Exception pass through.
std::string Texte(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return VersUtf8(e.Message());
  }
  return "(rien)";
}

class CvServeurDonneesBoucleLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = u"DS1";
    DS = Base->ServeursDonnees()->CreerArticle(d);
    Lea = Utilisateur(u"lea", u"Modif-3", Groupe(u"Modif", GA_Modif));
    Paul = Utilisateur(u"paul", u"Admin-2", Base->Groupes()->NumeroGroupeAdministration());
    TypeMotDePasseChiffre m;
    m.SetEnClair(u"Super-4x");
    // The supervisor gets a known password here because the rights test logs in with it as SPR.
    ASSERT_TRUE(
        ModifierMotDePasseUtilisateur(Base, Base->Utilisateurs()->NumeroSuperviseur(), m, true));

    Gestion = Nouveau<TGestionUtilisateurConnecte>(Nouveau<TGestionBaseEssaiBl>(Base));
    // Gives the test's own thread a context unlike any client's, so a context left behind by a
    // request would show.
    Gestion->DefinirSuperUtilisateur();
    FInscriptions.Ajouter(IGestionUtilisateurConnecte::IID, Gestion);
    Interlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
    FInscriptions.Ajouter(IGestionnaireInterlocuteurs::IID, Interlocuteurs);

    Cv = Nouveau<TCvServeurDonnees>(nullptr, CreerCoucheSocketBoucle());
    Cv->SetBaseUtilisateurs(Base);
    Cv->SetServeurDonneesCourant(DS);
    Cv->SetAdresseLocaleTcp(u"127.0.0.1");
    Cv->SetPortTcp(u"0");
    auto LOrdres = std::make_shared<TTableOrdres>();
    // The server runs the orders found in this table, so it has to be filled and assigned before
    // activation.
    DeclarerOrdresReseauServeur(*LOrdres);
    Cv->SetTableOrdres(LOrdres);
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(KInterlocuteurEssai, IPtr<ICommuniquantReseau>(Cv.get()), TCP, i,
                                   0);
    // The service is created on the interlocutor's list of proxies, which is what lets a client
    // reach it by number. The pointer kept here lets the tests read Appels.
    Service = Nouveau<TServiceEssaiServeur>(i->GetListeProxies());
    const uint32_t LNumeros[] = {KInterlocuteurEssai};
    Interlocuteurs->AjouterInterlocuteur(LNumeros, i);
    TypeContexteActivation a;
    Cv->Activer(a, true);
    ASSERT_TRUE(Cv->EstActifTcp());
  }
  void TearDown() override {
    // The client goes while the server still exists. Then the service and interlocutors release
    // their hold on Cv before it is dropped, and the base, which the context manager uses, is
    // destroyed last.
    Client.reset();
    Service = nullptr;
    Interlocuteurs->ViderInterlocuteurs();
    Cv = nullptr;
    FInscriptions.Retirer();
    Base->Detruire();
  }
  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations) {
    return essai::CreerGroupeEssai(Base, ANom, AAutorisations);
  }
  uint32_t Utilisateur(const char16_t* ALogin, const char16_t* AMotDePasse, uint32_t AGroupe) {
    return essai::CreerUtilisateurEssai(Base, DS, ALogin, AMotDePasse, AGroupe);
  }
  // A connected client that sent its host record.
  TClientProtocole& Connecter() {
    // The new client is connected before the assignment destroys the previous one. A test that
    // needs a single connection must therefore reset Client first.
    Client = std::make_unique<TClientProtocole>(
        TClientProtocole::ConnecterTcp(u"127.0.0.1", Cv->ServeurTcp()->GetPortNum()));
    Client->EnvoyerHost(GP_Client, u"poste");
    return *Client;
  }
  // The server's record of the only connection.
  TypeClientIP Connexion() {
    TypeClientIP c;
    const TXiClientConnecte* t = Cv->GetTableClientsConnectes();
    // With no connection or several, a default record comes back, which is why the context test
    // first checks that the ident is not zero.
    if (t && t->Nombre() == 1) t->Lire(t->NumerosParIdent()[0], c);
    return c;
  }
  IPtr<IServiceEssaiServeur> ServiceDistant() {
    return Client->Service<IServiceEssaiServeur>(KInterlocuteurEssai);
  }

  TBoucleMessages Boucle;
  TBaseXiUTI* Base = nullptr;
  uint32_t DS = 0, Lea = 0, Paul = 0;
  IPtr<TGestionUtilisateurConnecte> Gestion;
  IPtr<TGestionnaireInterlocuteurs> Interlocuteurs;
  TInscriptionExtensions FInscriptions;
  IPtr<TCvServeurDonnees> Cv;
  IPtr<TServiceEssaiServeur> Service;
  std::unique_ptr<TClientProtocole> Client;
};

TEST_F(CvServeurDonneesBoucleLocale, LeServiceVoitLeContexteDeLaConnexionPuisLePrecedentRevient) {
  Connecter().Ouvrir(u"lea", u"Modif-3", DS);
  TypeContexteUtilisateurConnecte LAvant;
  // Client and server share this process, so Gestion is the same manager the dispatcher switches
  // for the time of a request.
  Gestion->GetTout(LAvant);
  const TypeClientIP c = Connexion();
  ASSERT_NE(c.IdentConnexion, 0);
  auto s = ServiceDistant();
  // Lea's number in the text proves that the method ran as the logged user and not as the
  // super-user set by the fixture.
  EXPECT_EQ(VersUtf8(s->Contexte()),
            std::to_string(c.IdentConnexion) + "/0/" + std::to_string(Lea) + "/0/0");
  TypeContexteUtilisateurConnecte LApres;
  Gestion->GetTout(LApres);
  EXPECT_EQ(LApres, LAvant);
  // A request that raises: its message comes back, the context too.
  EXPECT_EQ(Texte([&] { s->Echouer(false); }), "échec du service");
  Gestion->GetTout(LApres);
  EXPECT_EQ(LApres, LAvant);
  EXPECT_TRUE(Cv->EstActifTcp());
}

TEST_F(CvServeurDonneesBoucleLocale, LesDroitsDeclaresSontVerifiesAvantLaMethode) {
  struct TCas {
    const char16_t* Login;
    const char16_t* MotDePasse;
    uint8_t Statut;  // asked at login: 3 to modify, 5 to consult
    bool Administrer, Superviser, Modifier;
  };
  // Lea appears twice: the status asked at login takes away her right to modify when it is 5. Paul
  // logs in with 5 too and can still modify, through the administration group.
  const TCas LCas[] = {
      {u"lea", u"Modif-3", 3, false, false, true},
      {u"lea", u"Modif-3", 5, false, false, false},
      {u"paul", u"Admin-2", 5, true, false, true},
      {u"SPR", u"Super-4x", 3, true, true, true},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(VersUtf8(k.Login) + " " + std::to_string(k.Statut));
    Connecter().Ouvrir(k.Login, k.MotDePasse, DS, k.Statut);
    auto s = ServiceDistant();
    const int LAvant = Service->Appels;
    // "(rien)" means the call went through. A refusal reaches the client as an exception, so its
    // text differs.
    const bool a = Texte([&] { s->Administrer(); }) == "(rien)";
    const bool p = Texte([&] { s->Superviser(); }) == "(rien)";
    const bool m = Texte([&] { s->Modifier(); }) == "(rien)";
    EXPECT_EQ(a, k.Administrer);
    EXPECT_EQ(p, k.Superviser);
    EXPECT_EQ(m, k.Modifier);
    // Declaring no right: refused to everyone.
    EXPECT_NE(Texte([&] { s->SansDroit(); }), "(rien)");
    // Checks on the server's side that refused methods never started. For Paul, two of the three
    // calls ran, so the count rises by 2.
    EXPECT_EQ(Service->Appels, LAvant + int(k.Administrer) + int(k.Superviser) + int(k.Modifier));
    // The remote service works through Client, so it is released first.
    s = nullptr;
    Client.reset();
    // Lets the server notice the departure before the next case connects. The bound of 200
    // messages keeps a lost disconnection from hanging the test.
    for (int n = 0; n < 200 && Cv->GetTableClientsConnectes()->Nombre() > 0; ++n)
      Boucle.TraiterUnMessage();
  }
}

TEST_F(CvServeurDonneesBoucleLocale, UnClientNonLogueNExecuteAucunOrdre) {
  TClientProtocole& k = Connecter();
  // Stops one step short of the login: the identity is proven, but no session has been opened on a
  // data server.
  ASSERT_EQ(k.Identifier(u"lea", u"Modif-3"), LoginOk);
  ASSERT_EQ(k.Authentifier(), LoginOk);
  // ServiceDistant is called inside the lambda, so a refusal counts whether it comes when
  // obtaining the service or when calling it.
  EXPECT_NE(Texte([&] { ServiceDistant()->Contexte(); }), "(rien)");
  EXPECT_EQ(Service->Appels, 0);
  EXPECT_EQ(Connexion().Statut, NonAutorise);
}

TEST_F(CvServeurDonneesBoucleLocale, UneRequeteQuiExigeLArretArreteLeServeur) {
  Connecter().Ouvrir(u"lea", u"Modif-3", DS);
  auto s = ServiceDistant();
  // The text is ignored, as what the client is told does not matter here. Texte serves to keep the
  // exception from ending the test.
  Texte([&] { s->Echouer(true); });
  EXPECT_FALSE(Cv->EstActifTcp());
}

// 64 clients, each from a loopback address of its own, log in together and
// call the service a few times: each call sees its own connection, none is
// lost. The server's loop runs on the test's thread meanwhile. Run under
// ThreadSanitizer with the network's tests.
TEST_F(CvServeurDonneesBoucleLocale, SoixanteQuatreClientsEnsembleVoientChacunLeurConnexion) {
  constexpr int KClients = 64, KAppels = 5;
  std::atomic<int> LPrets{0}, LFinis{0};
  std::mutex LVerrou;
  std::vector<std::string> LEchecs;
  std::vector<std::thread> LFils;
  // Read before the threads start, so that they use a plain copy and do not touch the server
  // object.
  const uint16_t LPort = Cv->ServeurTcp()->GetPortNum();
  for (int k = 0; k < KClients; ++k)
    LFils.emplace_back([&, k] {
      std::string e;
      try {
        TClientProtocole c(TClientProtocole::ConnecterTcp(
            u"127.0.0.1", LPort, false, DepuisUtf8("127.0.0." + std::to_string(k + 2))));
        c.EnvoyerHost(GP_Client, DepuisUtf8("poste" + std::to_string(k)));
        ++LPrets;
        while (LPrets < KClients) std::this_thread::yield();
        c.Ouvrir(u"lea", u"Modif-3", DS);
        auto s = c.Service<IServiceEssaiServeur>(KInterlocuteurEssai);
        std::string LPremier;
        for (int n = 0; n < KAppels && e.empty(); ++n) {
          // The first answer becomes the reference and later ones must equal it. As it starts with
          // the connection's ident, an answer meant for another client is detected.
          const std::string x = VersUtf8(s->Contexte());
          // Connection ident first, then the status and lea's number.
          if (x.find("/0/" + std::to_string(Lea) + "/0/0") == std::string::npos)
            e = "contexte " + x;
          else if (n == 0)
            LPremier = x;
          else if (x != LPremier)
            e = "contexte " + x + " après " + LPremier;
        }
        // The proxy is released while its client is still connected.
        s = nullptr;
        c.Deconnecter();
      } catch (const std::exception& x) {
        e = VersUtf8(MessageDe(x));
      }
      // LEchecs is shared by the threads, hence the lock. Each thread adds one entry at most,
      // because its loop stops at the first error.
      if (!e.empty()) {
        std::lock_guard v(LVerrou);
        LEchecs.push_back(std::to_string(k) + " : " + e);
      }
      ++LFinis;
      // Wakes the loop after the count has been raised. The other way round, the loop could handle
      // the message, still see the old count and go back to sleep.
      Boucle.Poster([] {});
    });
  while (LFinis < KClients) Boucle.TraiterUnMessage();
  // The joins come after the loop above: the clients need the server's answers, and joining first
  // would leave nobody to give them.
  for (auto& t : LFils) t.join();
  EXPECT_TRUE(LEchecs.empty()) << LEchecs.size() << " échec(s), dont " << LEchecs.front();
  // 64 clients times 5 calls make 320. A lower number would mean a lost call, a higher one a call
  // run twice.
  EXPECT_EQ(Service->Appels, KClients * KAppels);
  // Clients have disconnected, but the server learns of it through its loop, so up to 2000
  // messages are handled before the table is checked.
  for (int n = 0; n < 2000 && Cv->GetTableClientsConnectes()->Nombre() > 0; ++n)
    Boucle.TraiterUnMessage();
  EXPECT_EQ(Cv->GetTableClientsConnectes()->Nombre(), 0u);
  EXPECT_TRUE(Cv->EstActifTcp());
}

}  // namespace
}  // namespace tessaron
