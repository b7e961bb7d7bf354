// The server state services of the users base: the state machine of a
// data server's and a secondary server's registration as one table (the
// report, who makes it, the state it starts from, the state reached or the
// refusal), the binding to the host machine, and through the dispatch the
// refusals of a client that names another connection, passes the server's
// own identifier or is no server peer. The request's connection is the
// context's, as the network server installs it; the network server's
// connections are a fake registered under its GUID.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/NetBaseUTI.h"
#include "database/NotificationBaseUtilisateurs.h"
#include "essais/CanalDroitsEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/hosting/ClientsServeursEtat.h"
#include "service/hosting/IntfServiceEtatServeur.h"
#include "service/hosting/IntfServiceServeurDonnees.h"
#include "service/hosting/ProxiesServicesLocauxUTI.h"

namespace tessaron {
namespace test_etats_serveurs {

// Short name for the identifier by which a report names the server itself. It is only a claim made
// in an argument: who really asks is read from the context's connection.
constexpr int32_t K = KIdentConnexionServeurLuiMeme;
// The network server's connections: two logged server peers and a desktop
// client; 0 stands for the server's own work.
constexpr int32_t KPair = 7, KAutrePair = 8, KPoste = 9, KPairPlus = 10;

// The fake network server is registered under this GUID in SetUp. One test swaps the entry for an
// object that lacks the expected interface.
const TGUID KGuidServeurReseau = TGUID::Depuis("{4BB83311-72B8-4400-A065-56720087C40D}");

// The connection whose request runs.
class TConnexionEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TConnexionEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TConnexionEssai() : TObjetInterfacable(true) {}
  // The tests write Connexion just before a call and put it back to 0 after it, so preparation and
  // checks run as the server's own work.
  int32_t GetIdentConnexion() override { return Connexion; }
  bool EstSuperUtilisateur() override { return Connexion == 0; }
  int32_t Connexion = 0;
};

// The network server's records of its connections and the bindings it is told.
class TServeurReseauEssai : public TObjetInterfacable, public virtual IClientsServeursEtat {
 public:
  TS_CLASSE(TServeurReseauEssai, TObjetInterfacable)
  TS_INTERFACES(IClientsServeursEtat)
  TServeurReseauEssai() : TObjetInterfacable(true) {
    // The flag marks a server peer. KPair and KPoste have the same addresses and differ by this
    // flag alone, so a launch refused to KPoste can't be due to its machine. KPairPlus has both of
    // KPair's addresses, in another order, and one more.
    Clients[KPair] = {{u"10.0.0.1", u"192.168.1.5"}, true};
    Clients[KAutrePair] = {{u"10.0.0.9"}, true};
    Clients[KPoste] = {{u"10.0.0.1", u"192.168.1.5"}, false};
    Clients[KPairPlus] = {{u"192.168.1.5", u"172.16.0.2", u"10.0.0.1"}, true};
  }
  // An identifier absent from the map, such as 42 in the table below, gives false and leaves
  // AClient untouched.
  bool LireClientConnecte(int32_t AIdent, TypeClientServeurEtat& AClient) override {
    const auto it = Clients.find(AIdent);
    if (it == Clients.end()) return false;
    AClient = it->second;
    return true;
  }
  // Only notes the call: KPair bound to the data server of Ident 12 gives "D7:12". The secondary's
  // method does the same with "S", so a binding sent to the wrong kind of server shows in the
  // text.
  void AssocierServeurDonnees(int32_t AIdent, uint32_t AServeur) override {
    Associations.push_back("D" + std::to_string(AIdent) + ":" + std::to_string(AServeur));
  }
  void AssocierServeurSecondaire(int32_t AIdent, uint32_t AServeur) override {
    Associations.push_back("S" + std::to_string(AIdent) + ":" + std::to_string(AServeur));
  }
  // Public because a test rewrites a machine's addresses between two launches.
  std::map<int32_t, TypeClientServeurEtat> Clients;
  std::vector<std::string> Associations;
};

// The changes the two servers' tables tell, as "D kind:Ident" / "S kind:Ident".
class TEcoute {
 public:
  // Both subscriptions hold a pointer to this object. That is why it can't be copied and why the
  // destructor must cancel the two of them with the same methods.
  TEcoute() {
    AbonnerChangementServeursDonnees(PtrMethode<&TEcoute::Donnees>(this));
    AbonnerChangementServeursSecondaires(PtrMethode<&TEcoute::Secondaire>(this));
  }
  ~TEcoute() {
    DesabonnerChangementServeursDonnees(PtrMethode<&TEcoute::Donnees>(this));
    DesabonnerChangementServeursSecondaires(PtrMethode<&TEcoute::Secondaire>(this));
  }
  TEcoute(const TEcoute&) = delete;
  TEcoute& operator=(const TEcoute&) = delete;
  void Donnees(TypeGenreModifBU g, uint32_t i, TXiServeurDonnees*) { Noter("D", g, i); }
  void Secondaire(TypeGenreModifBU g, uint32_t i, TXiServeurSecondaire*) { Noter("S", g, i); }
  std::vector<std::string> Entendus;

 private:
  // Builds the table's letter, the kind's number, a colon and the Ident, with no space between the
  // letter and the number. The expected texts in the tests are put together the same way.
  void Noter(const char* t, TypeGenreModifBU g, uint32_t i) {
    Entendus.push_back(std::string(t) + std::to_string(g) + ":" + std::to_string(i));
  }
};

// A users base with its list of services, its data server "MonoServeur"
// and one secondary server of it.
class TBaseEssai {
 public:
  TBaseEssai() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    // Net is given the address of FNotifications, a member. The destructor's body releases Net, so
    // it is gone before the members are destroyed.
    Net = Nouveau<TNetBaseUTI>(0u, Base, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &FNotifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    // Handed over to Net by the next call; the raw pointer kept here is for access only and must
    // not be deleted.
    Liste = new TProxiesServicesLocauxUTI(Base);
    Net->SetListeProxies(Liste);
    EtatDonnees = Liste->GetService<IServiceEtatServeurDonnees>();
    EtatSecondaire = Liste->GetService<IServiceEtatServeurSecondaire>();
    Serveur = Base->ServeursDonnees()->GetServeurDonneesUnique();
    // 0 means that the new base has no single data server yet. One is then created from the
    // table's defaults and declared as the single one; otherwise the existing record is used.
    if (Serveur == 0) {
      TypeServeurDonnees s;
      Base->ServeursDonnees()->ValeursParDefaut(s);
      s.NomSysteme = CNomSystemeMonoServeur;
      s.GUID = u"{mono}";
      Serveur = Base->ServeursDonnees()->CreerArticle(s);
      Base->ServeursDonnees()->SetServeurDonneesUnique(Serveur);
    }
    TypeServeurSecondaire w;
    Base->ServeursSecondaires()->ValeursParDefaut(w);
    w.GUID = u"{web}";
    w.NomPublie = u"Web";
    // The secondary refers to its data server by record number, so that record must exist first.
    w.NumeroServeurDonnees = Serveur;
    Secondaire = Base->ServeursSecondaires()->CreerArticle(w);
  }
  // The service pointers came from the list, which Net owns, so they are released first, then the
  // list is detached, then Net goes. Base isn't reference counted and is destroyed last, once
  // nothing above it remains.
  ~TBaseEssai() {
    EtatDonnees = nullptr;
    EtatSecondaire = nullptr;
    Net->SetListeProxies(nullptr);
    Net = nullptr;
    Base->Detruire();
  }
  TBaseEssai(const TBaseEssai&) = delete;
  TBaseEssai& operator=(const TBaseEssai&) = delete;

  // The state and host binding of a record, set directly in its table.
  void Poser(bool ASecondaire, TypeEtatServeur AEtat, std::vector<UString> AAdresses,
             const char16_t* AHote = u"") {
    // Generic because the two tables have different record types with the same field names. It
    // edits a copy and writes it back with Modifier. The addresses are moved out, so it can run
    // only once per call of Poser.
    auto Changer = [&](auto* t, uint32_t n) {
      auto r = t->Article(n);
      r.Etat = AEtat;
      r.ParametresPublication.AdressesIPLocale = std::move(AAdresses);
      r.ParametresPublication.NomMachineLocal = AHote;
      t->Modifier(n, r);
    };
    if (ASecondaire)
      Changer(Base->ServeursSecondaires(), Secondaire);
    else
      Changer(Base->ServeursDonnees(), Serveur);
  }
  TypeEtatServeur Etat(bool ASecondaire) const {
    // The flag picks the table and the record number together, here as in the two methods below,
    // so a test row can be written once for either kind of server.
    return ASecondaire ? Base->ServeursSecondaires()->Article(Secondaire).Etat
                       : Base->ServeursDonnees()->Article(Serveur).Etat;
  }
  const TypeParametresPublication& Parametres(bool ASecondaire) const {
    return ASecondaire ? Base->ServeursSecondaires()->Article(Secondaire).ParametresPublication
                       : Base->ServeursDonnees()->Article(Serveur).ParametresPublication;
  }
  // The services take record numbers, but notifications and network bindings carry the Ident, so
  // expected texts must be built from this value.
  uint32_t Ident(bool ASecondaire) const {
    return ASecondaire ? Base->ServeursSecondaires()->GetIdent(Secondaire)
                       : Base->ServeursDonnees()->GetIdent(Serveur);
  }
  // The record's state and binding, as one comparable text.
  std::string Contenu(bool ASecondaire) const {
    const TypeParametresPublication& p = Parametres(ASecondaire);
    std::string t = std::to_string(Etat(ASecondaire)) + "|" + VersUtf8(p.NomMachineLocal);
    for (const UString& a : p.AdressesIPLocale) t += "|" + VersUtf8(a);
    return t;
  }

  TBaseXiUTI* Base = nullptr;
  IPtr<TNetBaseUTI> Net;
  TProxiesServicesLocauxUTI* Liste = nullptr;  // owned by Net
  IPtr<IServiceEtatServeurDonnees> EtatDonnees;
  IPtr<IServiceEtatServeurSecondaire> EtatSecondaire;
  // Record numbers in their own tables, to be passed to the services. They aren't Idents.
  uint32_t Serveur = 0, Secondaire = 0;

 private:
  TGestionnaireInvocateursMultiples FNotifications;
};

// Each value stands for one method of either service; Rapporter makes the link.
enum class TypeRapport { Arrete, Lance, EnService };

// One report on one of the two records, in a transaction as a remote call
// runs; the message it raised, empty when accepted.
UString Rapporter(TBaseEssai& b, bool ASecondaire, TypeRapport ARapport, int32_t AArgument,
                  const char16_t* AHote) {
  // Opened before the report so that a refusal raised halfway can be undone as a whole. Each path
  // below ends the transaction, by Commit or by Rollback, before the checks read the tables.
  IPtr<ITransactionBase> t = b.Base->DebuterTransaction(0);
  try {
    const uint32_t n = ASecondaire ? b.Secondaire : b.Serveur;
    switch (ARapport) {
      case TypeRapport::Arrete:
        // Only a launch carries a host name: for a stop, as for a putting in service, AHote is
        // ignored and callers may pass an empty one.
        ASecondaire ? b.EtatSecondaire->ServeurSecondaireArrete(n, AArgument)
                    : b.EtatDonnees->ServeurDonneesArrete(n, AArgument);
        break;
      case TypeRapport::Lance:
        ASecondaire ? b.EtatSecondaire->ServeurSecondaireLance(n, AArgument, AHote)
                    : b.EtatDonnees->ServeurDonneesLance(n, AArgument, AHote);
        break;
      case TypeRapport::EnService:
        ASecondaire ? b.EtatSecondaire->ServeurSecondaireEnService(n, AArgument)
                    : b.EtatDonnees->ServeurDonneesEnService(n, AArgument);
        break;
    }
    t->Commit();
    // An empty message stands for acceptance. The tests rely on every refusal having a text of its
    // own.
    return {};
  } catch (const Exception& e) {
    t->Rollback();
    return e.Message();
  }
}

// The messages are compared whole, punctuation included, so a changed wording in the services must
// be changed here too. KArret refuses a stop; KArrete, below, refuses to put a stopped server in
// service.
const UString KArret = u"Impossible d'arrêter ce Serveur depuis ce poste !?!?!?";
const UString KInconnu = u"Émetteur inconnu";
const UString KDonneesLance = u"Serveur données déjà lancé";
const UString KSecondaireLance = u"Serveur secondaire déjà lancé";
// The refusal of a launch from a machine other than the bound one. The final underscore keeps it
// apart from KPoste, the desktop client's connection.
const UString KPoste_ = u"Impossible de charger ce planning depuis ce poste !";
const UString KArrete = u"Impossible de mettre en service un Serveur arrêté";
const UString KMiseEnService = u"Impossible de mettre en service ce Serveur depuis ce poste !?!?!?";

class EtatsServeursTest : public ::testing::Test {
 protected:
  // The services reach the request's connection and the network server through these two entries,
  // so they must be in place before a report is made.
  void SetUp() override {
    FInscription.Ajouter(IGestionUtilisateurConnecte::IID, Connexion);
    FInscription.Ajouter(KGuidServeurReseau, Reseau);
  }
  IPtr<TConnexionEssai> Connexion = Nouveau<TConnexionEssai>();
  IPtr<TServeurReseauEssai> Reseau = Nouveau<TServeurReseauEssai>();
  // Declared after the two objects it registers, so it is destroyed before the fixture lets go of
  // them.
  TInscriptionExtensions FInscription;
};

TEST_F(EtatsServeursTest, LaMachineDEtatsDesDeuxGenresDeServeurs) {
  using enum TypeRapport;
  // Requete is who really asks and Argument whom the report names; the forged cases are rows where
  // they disagree. In a refused row Vers is left empty and never read. A row that gives no host or
  // addresses uses "poste" and a record with no address bound.
  const struct {
    const char* Nom;
    bool Secondaire;
    TypeRapport Rapport;
    int32_t Requete;   // the request's connection; 0 the server's own work
    int32_t Argument;  // the connection the report names
    TypeEtatServeur De;
    TypeEtatServeur Vers;  // when accepted
    UString Message;       // empty: accepted
    const char16_t* Hote = u"poste";
    std::vector<UString> Enregistrees{};  // addresses bound before
  } LCas[] = {
      // The data server.
      {"stopped by the server itself", false, Arrete, 0, K, ES_Lance, ES_Arrete, {}},
      {"stopped twice: nothing told", false, Arrete, 0, K, ES_Arrete, ES_Arrete, {}},
      {"stopped by its peer", false, Arrete, KPair, KPair, ES_Lance, {}, KArret},
      {"stopped by a client passing the server's number",
       false,
       Arrete,
       KPoste,
       K,
       ES_EnService,
       {},
       KArret},
      {"stopped by a peer passing the server's number",
       false,
       Arrete,
       KPair,
       K,
       ES_Lance,
       {},
       KArret},
      {"launched by its peer", false, Lance, KPair, KPair, ES_Arrete, ES_Lance, {}},
      {"launched again from service", false, Lance, KPair, KPair, ES_EnService, ES_Lance, {}},
      {"launched twice", false, Lance, KPair, KPair, ES_Lance, {}, KDonneesLance},
      {"a launch naming another connection",
       false,
       Lance,
       KPair,
       KAutrePair,
       ES_Arrete,
       {},
       KInconnu},
      {"a launch by a desktop client", false, Lance, KPoste, KPoste, ES_Arrete, {}, KInconnu},
      {"a launch by a client passing the server's number",
       false,
       Lance,
       KPoste,
       K,
       ES_Arrete,
       {},
       KInconnu},
      {"a launch by the server itself: no connection", false, Lance, 0, K, ES_Arrete, {}, KInconnu},
      {"a launch by the server naming an unknown connection",
       false,
       Lance,
       0,
       42,
       ES_Arrete,
       {},
       KInconnu},
      {"a launch by the server naming a connection",
       false,
       Lance,
       0,
       KPair,
       ES_Arrete,
       ES_Lance,
       {}},
      {"a launch from another host",
       false,
       Lance,
       KAutrePair,
       KAutrePair,
       ES_Arrete,
       {},
       KPoste_,
       u"poste",
       {u"10.0.0.1"}},
      {"put in service by its peer", false, EnService, KPair, KPair, ES_Lance, ES_EnService, {}},
      {"put in service when stopped", false, EnService, KPair, KPair, ES_Arrete, {}, KArrete},
      {"put in service twice", false, EnService, KPair, KPair, ES_EnService, {}, KArrete},
      {"put in service by a desktop client",
       false,
       EnService,
       KPoste,
       KPoste,
       ES_Lance,
       {},
       KInconnu},
      {"put in service naming another connection",
       false,
       EnService,
       KPair,
       KAutrePair,
       ES_Lance,
       {},
       KInconnu},
      // The secondary server.
      {"secondary stopped by the server itself", true, Arrete, 0, K, ES_EnService, ES_Arrete, {}},
      {"secondary stopped by its peer", true, Arrete, KPair, KPair, ES_Lance, {}, KArret},
      {"secondary launched by the server itself, no binding",
       true,
       Lance,
       0,
       K,
       ES_Arrete,
       ES_Lance,
       {},
       u""},
      {"secondary launched twice by the server itself",
       true,
       Lance,
       0,
       K,
       ES_Lance,
       {},
       KSecondaireLance,
       u""},
      {"secondary launched by its peer",
       true,
       Lance,
       KPair,
       KPair,
       ES_EnService,
       ES_Lance,
       {},
       u"web"},
      {"secondary launch by a client passing the server's number",
       true,
       Lance,
       KPoste,
       K,
       ES_Arrete,
       {},
       KInconnu},
      {"secondary launch naming another connection",
       true,
       Lance,
       KPair,
       KAutrePair,
       ES_Arrete,
       {},
       KInconnu},
      {"secondary launch from another host",
       true,
       Lance,
       KPair,
       KPair,
       ES_Arrete,
       {},
       KPoste_,
       u"web",
       {u"10.0.0.9"}},
      {"secondary put in service by the server itself",
       true,
       EnService,
       0,
       K,
       ES_Lance,
       ES_EnService,
       {}},
      {"secondary put in service by its peer",
       true,
       EnService,
       KPair,
       KPair,
       ES_Lance,
       {},
       KMiseEnService},
      {"secondary put in service by a client passing the server's number",
       true,
       EnService,
       KPoste,
       K,
       ES_Lance,
       {},
       KMiseEnService},
      {"secondary put in service when stopped", true, EnService, 0, K, ES_Arrete, {}, KArrete},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A new base for each row, so no state or binding passes from one row to the next. Reseau and
    // Connexion belong to the fixture and are shared, so they are reset by hand.
    TBaseEssai b;
    b.Poser(c.Secondaire, c.De, c.Enregistrees);
    const std::string LAvant = b.Contenu(c.Secondaire);
    Reseau->Associations.clear();
    Connexion->Connexion = c.Requete;
    // Subscribed after Poser, so that Entendus holds only what the report itself causes.
    TEcoute LEcoute;
    const UString LMessage = Rapporter(b, c.Secondaire, c.Rapport, c.Argument, c.Hote);
    Connexion->Connexion = 0;
    // Also checks the accepted rows, whose expected message is empty.
    EXPECT_EQ(VersUtf8(LMessage), VersUtf8(c.Message));
    if (!c.Message.empty()) {
      EXPECT_EQ(b.Contenu(c.Secondaire), LAvant) << "a refusal changes nothing";
      EXPECT_TRUE(LEcoute.Entendus.empty()) << "a refusal tells nobody";
      EXPECT_TRUE(Reseau->Associations.empty());
      continue;
    }
    EXPECT_EQ(b.Etat(c.Secondaire), c.Vers);
    const std::string LTable = c.Secondaire ? "S" : "D";
    const std::string LChangement =
        LTable + std::to_string(GM_Modification) + ":" + std::to_string(b.Ident(c.Secondaire));
    // A stop of a server already stopped is accepted but changes nothing, so nobody is told. This
    // is the one accepted case where De equals Vers.
    EXPECT_EQ(LEcoute.Entendus,
              c.De == c.Vers ? std::vector<std::string>{} : std::vector<std::string>{LChangement});
    // Only a launch tells the network server of a binding. The secondary launched by the server
    // itself is told too, under K, although no host is bound to its record. A data server launched
    // by KPair gives "D7:" and its Ident.
    EXPECT_EQ(Reseau->Associations,
              c.Rapport == Lance
                  ? std::vector<std::string>{LTable + std::to_string(c.Argument) + ":" +
                                             std::to_string(b.Ident(c.Secondaire))}
                  : std::vector<std::string>{});
  }
}

// The first launch binds the record to the client's machine; afterwards a
// machine must have every bound address, and its whole list replaces them.
TEST_F(EtatsServeursTest, LeLancementLieLeServeurASonPosteHote) {
  // One base serves the whole test: each launch meets the binding that the previous steps left.
  TBaseEssai b;
  // Launches the data server as the very connection the report names. After a success the server
  // itself stops it, since a second launch from ES_Lance would be refused for its state and hide
  // the host check. The stop leaves the binding in place.
  const auto Lancer = [&](int32_t AConnexion, const char16_t* AHote) {
    Connexion->Connexion = AConnexion;
    const UString m = Rapporter(b, false, TypeRapport::Lance, AConnexion, AHote);
    Connexion->Connexion = 0;
    if (m.empty()) {
      EXPECT_EQ(Rapporter(b, false, TypeRapport::Arrete, K, u""), u"");
    }
    return m;
  };
  using V = std::vector<UString>;
  // No address is bound yet, so the launch is accepted and both of KPair's addresses are recorded
  // with the host name.
  EXPECT_EQ(Lancer(KPair, u"poste"), u"");
  EXPECT_EQ(b.Parametres(false).AdressesIPLocale, (V{u"10.0.0.1", u"192.168.1.5"}));
  EXPECT_EQ(b.Parametres(false).NomMachineLocal, u"poste");
  EXPECT_EQ(Lancer(KAutrePair, u"autre"), KPoste_);
  EXPECT_EQ(b.Parametres(false).NomMachineLocal, u"poste");
  // A machine with every bound address and one more, its addresses written
  // otherwise (as IPv4 addresses they are the same); no host name keeps the
  // bound one.
  Reseau->Clients[KPairPlus].AdressesIpLocales = {u"192.168.1.5", u"172.16.0.2", u" 10.0.0.1"};
  EXPECT_EQ(Lancer(KPairPlus, u""), u"");
  // The list is stored as the client wrote it, space and order included: the addresses are only
  // compared by value, not rewritten.
  EXPECT_EQ(b.Parametres(false).AdressesIPLocale, (V{u"192.168.1.5", u"172.16.0.2", u" 10.0.0.1"}));
  EXPECT_EQ(b.Parametres(false).NomMachineLocal, u"poste");
  // Three addresses are bound now and KPair has two of them. The machine that made the first
  // binding is thus refused, because the wider list replaced it.
  EXPECT_EQ(Lancer(KPair, u"poste"), KPoste_);  // lacks 172.16.0.2 now
  // Unbound, any machine launches it.
  b.Liste->GetService<IServiceServeurDonnees>()->SupprimerAssociationPosteHote(b.Serveur);
  // The same machine was refused above; with the binding removed, its single address becomes the
  // new one.
  EXPECT_EQ(Lancer(KAutrePair, u"autre"), u"");
  EXPECT_EQ(b.Parametres(false).AdressesIPLocale, (V{u"10.0.0.9"}));
  // An unknown record.
  EXPECT_THROW(b.EtatDonnees->ServeurDonneesArrete(999, K), EExceptionArticleInexistant);
  // Called without Rapporter, which would keep only the message, because the exception's type is
  // what matters here. Connexion is 0 at this point, so the request is the server's own.
  EXPECT_THROW(b.EtatSecondaire->ServeurSecondaireLance(999, K, u""), EExceptionArticleInexistant);
}

// Without a network server no connection is known: a launch's emitter is
// unknown, the server's own reports still go through.
TEST_F(EtatsServeursTest, SansServeurReseauAucunEmetteurNEstConnu) {
  // The server registered lacks the interface, as a server without TCP would.
  FInscription.Retirer(KGuidServeurReseau);
  // TConnexionEssai is registered but doesn't implement IClientsServeursEtat, so an object is
  // found under the GUID and yet no connection can be read from it.
  FInscription.Ajouter(KGuidServeurReseau, IPtr<IInterface>(Nouveau<TConnexionEssai>()));
  TBaseEssai b;
  Connexion->Connexion = KPair;
  // The same launch is accepted in the table above, where the fake knows KPair as a server peer.
  EXPECT_EQ(Rapporter(b, false, TypeRapport::Lance, KPair, u"poste"), KInconnu);
  Connexion->Connexion = 0;
  // The server's own work may launch for a named connection, but that connection must still be
  // found.
  EXPECT_EQ(Rapporter(b, false, TypeRapport::Lance, KPair, u"poste"), KInconnu);
  // The secondary launched under K depends on no connection record, so it succeeds without a
  // network server.
  EXPECT_EQ(Rapporter(b, true, TypeRapport::Lance, K, u""), u"");
  EXPECT_EQ(b.Etat(true), ES_Lance);
}

// A client joined back to back to the users base's list; the request runs
// for the connection the context names, the channel grants "Base.Modifier"
// (or not).
TEST_F(EtatsServeursTest, ParLaDistributionLeClientNeParleQuePourLuiMeme) {
  // Faire gets the proxies fetched by the client, not the local services. The last two rows make
  // the same call from the same peer and differ only by Droit, so the right alone decides between
  // them.
  const struct {
    const char* Nom;
    int32_t Requete;
    std::function<void(IServiceEtatServeurDonnees&, IServiceEtatServeurSecondaire&, TBaseEssai&)>
        Faire;
    bool Accepte;
    bool Droit = true;
  } LCas[] = {
      {"a client's stop with the server's number", KPoste,
       [](auto& d, auto&, TBaseEssai& b) { d.ServeurDonneesArrete(b.Serveur, K); }, false},
      {"a peer's stop with the server's number", KPair,
       [](auto& d, auto&, TBaseEssai& b) { d.ServeurDonneesArrete(b.Serveur, K); }, false},
      {"a launch naming another connection", KPair,
       [](auto& d, auto&, TBaseEssai& b) { d.ServeurDonneesLance(b.Serveur, KAutrePair, u"p"); },
       false},
      {"a launch by a client that is no server peer", KPoste,
       [](auto& d, auto&, TBaseEssai& b) { d.ServeurDonneesLance(b.Serveur, KPoste, u"p"); },
       false},
      {"a secondary launched by a client with the server's number", KPoste,
       [](auto&, auto& s, TBaseEssai& b) { s.ServeurSecondaireLance(b.Secondaire, K, u""); },
       false},
      {"a secondary put in service by a client", KPair,
       [](auto&, auto& s, TBaseEssai& b) { s.ServeurSecondaireEnService(b.Secondaire, K); }, false},
      {"a peer's launch of its own", KPair,
       [](auto& d, auto&, TBaseEssai& b) { d.ServeurDonneesLance(b.Serveur, KPair, u"p"); }, true},
      {"a peer's launch without the right to modify", KPair,
       [](auto& d, auto&, TBaseEssai& b) { d.ServeurDonneesLance(b.Serveur, KPair, u"p"); }, false,
       false},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TBaseEssai b;
    // The secondary starts launched, so putting it in service can't be refused for being stopped:
    // only the requester is at stake.
    b.Poser(true, ES_Lance, {});
    Reseau->Associations.clear();
    IPtr<TInterlocuteurBoucle> LServeur = Nouveau<TInterlocuteurBoucle>(0);
    IPtr<TInterlocuteurBoucle> LClient =
        Nouveau<TInterlocuteurBoucle>(KTypesDeClientBaseUtilisateurs);
    LServeur->Relier(LClient.get());
    LClient->Relier(LServeur.get());
    LServeur->RecenserListeProxies(b.Liste);
    // Both ends share one serialisation context, so a record number such as b.Serveur, sent by the
    // client, reaches the same record on the server side.
    LServeur->SetContexteSerialisation(b.Net->GetContexteSerialisation());
    LClient->SetContexteSerialisation(b.Net->GetContexteSerialisation());
    // The channel is built with false and grants the listed rights only, unlike one that holds
    // them all. "Connexion" is in every row, so the proxies can be fetched even where
    // "Base.Modifier" is withheld.
    std::vector<UString> LDroits{u"Connexion"};
    if (c.Droit) LDroits.push_back(u"Base.Modifier");
    LServeur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>(false, LDroits));
    TListeProxiesServicesInvocables LRecus;
    // The proxies are fetched while Connexion is still 0; the requester under test is set only
    // around the call itself.
    RecupererProxiesDistants(&LRecus,
                             Nouveau<TNetInvocateurService>(LClient, KTypesDeClientBaseUtilisateurs,
                                                            b.Liste->IdentifiantReseau()),
                             LClient->GetGestionnaireInvocateursMultiples());
    {
      // Held in an inner block so that both references are released before LRecus is emptied and
      // the server's list withdrawn.
      IPtr<IServiceEtatServeurDonnees> d = LRecus.GetService<IServiceEtatServeurDonnees>();
      IPtr<IServiceEtatServeurSecondaire> s = LRecus.GetService<IServiceEtatServeurSecondaire>();
      ASSERT_TRUE(d && s);
      // Covers both records, so a refused report on one server can't have altered the other
      // unnoticed.
      const std::string LAvant = b.Contenu(false) + "/" + b.Contenu(true);
      Connexion->Connexion = c.Requete;
      bool LAccepte = true;
      try {
        // The server's refusal reaches the client as an Exception. Only acceptance is checked
        // here, as the exact messages are compared in the state table's test.
        c.Faire(*d, *s, b);
      } catch (const Exception&) {
        LAccepte = false;
      }
      Connexion->Connexion = 0;
      EXPECT_EQ(LAccepte, c.Accepte);
      // Holds for both outcomes: an accepted call has committed by the time it returns, and a
      // refused one has left no transaction open.
      EXPECT_FALSE(b.Base->TransactionEnCours());
      if (!LAccepte) {
        EXPECT_EQ(b.Contenu(false) + "/" + b.Contenu(true), LAvant);
        EXPECT_TRUE(Reseau->Associations.empty());
      } else {
        // These expected values fit the only accepted row, KPair launching the data server.
        // Another accepted row would need its own.
        EXPECT_EQ(b.Etat(false), ES_Lance);
        EXPECT_EQ(Reseau->Associations, std::vector<std::string>{"D" + std::to_string(KPair) + ":" +
                                                                 std::to_string(b.Ident(false))});
      }
    }
    // Done before b goes out of scope: its list is still registered with LServeur, and b's
    // destructor ends by destroying the base behind it.
    LRecus.Vider();
    LServeur->SetAutorisationInvocation(nullptr);
    LServeur->RetirerListeProxies(b.Liste);
    LClient->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
  }
}

}  // namespace test_etats_serveurs
}  // namespace tessaron
