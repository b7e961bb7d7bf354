// The TCP server over a test socket layer: the table of connected clients
// (admission, lookups, relays, removal), destinations, sending with partial
// writes and the queue limit, activity control on the test clock, host
// records, activation and deactivation, reading errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "database/InfosChamps.h"
#include "essais/HorlogeEssai.h"
#include "essais/Textes.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/BlackListageClientServeur.h"
#include "network/BufferDynamique.h"
#include "network/ClientsConnectes.h"
#include "network/CommunicationTcp.h"
#include "network/EnvoiHost.h"
#include "network/TraitementOrdreReseau.h"
#include "network/tests/CoucheSocketEssai.h"

namespace tessaron {

// A record holding the challenge data, as the server objects' records do.
struct TypeEchangeDefiTcp {
  // Gives the text dump a plain value to show next to the masked ones: with 4 stored here, the
  // first line of the dump must read Ident:4.
  uint32_t Ident = 0;
  TypeChallenge Challenge;
  TypeMasqueCryptage Masque;
};
// The record description is what InfoType and TInfosChamps read in the masking test below. The
// first field listed here is also the first line of text that test expects, so reordering the list
// changes its index 0.
TS_DECRIRE_RECORD(TypeEchangeDefiTcp, (Ident, Challenge, Masque))

namespace {

using namespace std::chrono_literals;
using essai::TCoucheSocketEssai;
using TOctetsTcp = std::vector<uint8_t>;

sockaddr_in AdresseTcp(uint8_t ADernier, uint16_t APort = 50000) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  a.sin_addr.s_addr = htonl(0x0A000000u | ADernier);
  return a;
}

// The peer's side of the frame layer: decodes what the server wrote.
class TPairTcp : public TCommunicationIp {
 public:
  TPairTcp() { Activer(true); }
  UString PortServeur() const override { return u"0"; }
  // Decodes a whole stream under one format. The queue is local, so each call starts again from
  // the first byte given, and an incomplete frame at the end fails the test instead of being
  // dropped silently. A stream whose key changes midway cannot be read this way; DecoderUne serves
  // that case, one frame at a time.
  std::vector<TOrdreDecode> Decoder(const TOctetsTcp& AOctets,
                                    const TypeFormatFluxDonnees& AFormat = {}) {
    TBufferDynamique q;
    q.Put(AOctets.data(), AOctets.size());
    std::vector<TOrdreDecode> r;
    TOrdreDecode o;
    while (DecoderTrameOrdre(q, sockaddr_in{}, AFormat, u"", o)) r.push_back(o);
    EXPECT_TRUE(q.EstVide()) << "bytes left after the last whole frame";
    return r;
  }
  // The next whole frame of AQueue, in format AFormat.
  bool DecoderUne(TBufferDynamique& AQueue, const TypeFormatFluxDonnees& AFormat,
                  TOrdreDecode& AOrdre) {
    return DecoderTrameOrdre(AQueue, sockaddr_in{}, AFormat, u"", AOrdre);
  }
};

// A journal that keeps its entries in memory. A test registers it as the extension for
// IJournauxEvenements, so that what the server journals can be compared as plain text.
class TJournauxTcp : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxTcp, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxTcp() : TObjetInterfacable(true) {}
  std::vector<std::string> Entrees;
  void AjouterEvenement(const UString& c, const UString& t, int32_t n, const UString& x,
                        const UString& y) override {
    // The five arguments become one line separated by bars, for example
    // "Base|Anomalie|1|text|origin", so a single string comparison checks them all, the number
    // included.
    Entrees.push_back(essai::S(c) + "|" + essai::S(t) + "|" + std::to_string(n) + "|" +
                      essai::S(x) + "|" + essai::S(y));
  }
};

// A server whose sending peers can be made to raise while they are read.
class TServeurTcpEssai : public TCommunicationTcpServeur {
 public:
  using TCommunicationTcpServeur::TCommunicationTcpServeur;
  // The identifier whose reading must raise. It stays 0 until a test sets it, 0 being the
  // identifier that failed lookups give back.
  int32_t IdentQuiLeve = 0;

 protected:
  // The server calls this while it handles what a client sent, so throwing here simulates a
  // failure in the middle of a read. The other clients get true and go on normally.
  bool ConnexionAutorisee(const sockaddr_in&, const UString&, int32_t aIdent) override {
    if (aIdent == IdentQuiLeve) throw EInvalidOperation(u"lecture impossible");
    return true;
  }
};

// One call of SurChangementsClientsConnectes, reduced to what the tests compare. The identifiers
// keep the order in which the server listed the records, which the relay test relies on to see
// children removed before their parent.
struct TNotificationTcp {
  uint32_t IdentServeurDonnees;
  TypeGenreChangementTableCommunication Genre;
  std::vector<int32_t> Idents;
};

// Fixture of the server tests. The server talks to a TCoucheSocketEssai instead of real sockets:
// tests raise socket events through Couche->Evenements and read what was written in
// Couche->Connexions. Time comes from Horloge and advances only when a test moves it, and timers
// run when Boucle is drained. The server is created here but not activated; each test does that
// itself, because some of them examine the inactive state.
class ServeurTcp : public ::testing::Test {
 protected:
  // A client's host record ("poste-1") as one frame.
  static TOctetsTcp TrameHostPoste1() {
    TEnvoiHostClient h;
    h.FGenreProcess = GP_Client;
    h.FHost = u"poste-1";
    return TCommunicationIp::ConstruireTrame(CM_ENVOYER_HOST, 1, {}, h.Serialiser(VHC_HostClient));
  }

  ServeurTcp() {
    auto c = std::make_unique<TCoucheSocketEssai>();
    // The raw pointer must be taken before the move on the next line, after which the unique_ptr
    // is empty. The server then owns the layer, so Couche is usable just as long as Serveur
    // exists.
    Couche = c.get();
    Serveur = std::make_unique<TServeurTcpEssai>(std::move(c));
    Serveur->SetPortLocal(u"55200");
    Serveur->SurChangementsClientsConnectes = [this](uint32_t s,
                                                     TypeGenreChangementTableCommunication g,
                                                     const TypeTableauInfosConnexions& l) {
      TNotificationTcp n{s, g, {}};
      // Only the identifiers are kept, because the list is passed by reference and the records may
      // have left the table by the time a test looks at the notification.
      for (const auto& i : l) n.Idents.push_back(i.IdentConnexion);
      Notifications.push_back(n);
    };
    // Each report of a badly formed or refused exchange is collected by its reason, so tests can
    // count the refusals and look for a word in them.
    Serveur->SurMauvaisFormatEchangeDonnees = [this](const sockaddr_in&, const UString&,
                                                     const UString& r) { Rapports.push_back(r); };
  }
  // The server goes first, explicitly. Members are destroyed in reverse order of declaration, so
  // Rapports and Notifications would otherwise be gone before Serveur, while its shutdown can
  // still call the handlers above that append to them.
  ~ServeurTcp() override { Serveur.reset(); }

  // The assertion ends this helper and not the calling test, so after a failed activation the test
  // continues and reports further failures; the first one is the one to read.
  void Activer() { ASSERT_TRUE(Serveur->Activer(true)); }

  // A direct connection on socket ASocket; returns its identifier.
  int32_t Connecter(TIdSocket ASocket, uint8_t AAdresse = 1) {
    // The bare index is there for its effect: it creates the test layer's entry for the socket
    // before the server hears of the connection. A test can also fill that entry beforehand.
    Couche->Connexions[ASocket];
    Couche->Evenements->SocketAcceptee(ASocket, AdresseTcp(AAdresse));
    int32_t n = 0;
    TypeClientIP c;
    // Admission is checked through the lookup by socket. If the server refused the client the
    // record stays empty and 0 is returned, so tests that expect a refusal call SocketAcceptee
    // directly.
    EXPECT_TRUE(Serveur->TrouverClientConnecteDeSocket(ASocket, n, c));
    return c.IdentConnexion;
  }
  // Returns a copy of the record; changing it does not touch the table, which is what Modifier is
  // for. For an unknown identifier the copy has IdentConnexion 0 and the number is 0.
  TypeClientIP Client(int32_t AIdent, int32_t* ANumero = nullptr) {
    int32_t n = 0;
    TypeClientIP c;
    Serveur->TrouverClientConnecteDIdent(AIdent, n, c);
    if (ANumero) *ANumero = n;
    return c;
  }
  // Relies on a failed lookup leaving identifier 0 in the record, so it is meaningful for non-zero
  // identifiers: Present(0) would answer true for nobody.
  bool Present(int32_t AIdent) { return Client(AIdent).IdentConnexion == AIdent; }
  // Reads the record, lets the caller change the copy, then writes it back under the same number
  // through the server. Going through ModifierClientConnecteAvecNotifications keeps the table's
  // indexes in step with the new values, as the index test checks.
  void Modifier(int32_t AIdent, const std::function<void(TypeClientIP&)>& AChangement) {
    int32_t n = 0;
    TypeClientIP c = Client(AIdent, &n);
    AChangement(c);
    Serveur->ModifierClientConnecteAvecNotifications(n, c);
  }
  // Puts the client straight into a logged state without any login exchange. AutoriseModif is one
  // of the states the logged broadcasts accept; the kind matters to the relay tests, where being
  // logged is not enough.
  void Loguer(int32_t AIdent, TypeGenreProcess AGenre = GP_Client) {
    Modifier(AIdent, [&](TypeClientIP& c) {
      c.Statut = AutoriseModif;
      c.GenreClient = AGenre;
    });
  }
  // The peer sends one order on ASocket.
  void Recevoir(TIdSocket ASocket, uint32_t AOrdre, const TOctetsTcp& AParametres,
                TypeInfosEchange AInfos = {}) {
    // The frame is built in the default format, so a test that needs an enciphered frame has to
    // convert it itself. It is delivered whole, in a single read event.
    const TOctetsTcp t = TCommunicationIp::ConstruireTrame(AOrdre, 1, AInfos, AParametres);
    Couche->Evenements->SocketLue(ASocket, t.data(), t.size());
  }
  // Decodes everything written on the socket since it was opened, because Ecrits is not consumed.
  // Counts therefore add up through a test: a second answer makes the size 2, unless the test
  // clears Ecrits in between.
  std::vector<TOrdreDecode> Recus(TIdSocket ASocket) {
    return Pair.Decoder(Couche->Connexions[ASocket].Ecrits);
  }
  size_t FileEnvoi(int32_t AIdent) {
    const TypeClientIP c = Client(AIdent);
    // Bytes waiting to be sent to the client. A client without a send buffer counts as an empty
    // queue, as does an unknown one, so check Present where the difference matters.
    return c.BuffersCommunication[0] ? c.BuffersCommunication[0]->GetSize() : 0;
  }
  // Creates a relay's child through the relay on ASocket; its identifier.
  int32_t Enfant(TIdSocket ASocket, int32_t ALocal) {
    // The short form of the request: 4 bytes that hold the identifier the relay uses on its own
    // side. The long form, 20 bytes, adds the address of the distant client.
    TOctetsTcp p(4);
    std::memcpy(p.data(), &ALocal, 4);
    const size_t LAvant = Serveur->TableClientConnecte()->Nombre();
    Recevoir(ASocket, CM_DEMANDER_IDENT_CONNEXION, p);
    EXPECT_EQ(Serveur->TableClientConnecte()->Nombre(), LAvant + 1);
    // Returns 0 when no record was added, so that a refused request cannot hand back the
    // identifier of some older client as if it were the new child.
    return LAvant + 1 == Serveur->TableClientConnecte()->Nombre() ? DernierIdent() : 0;
  }
  // The identifier of the latest record.
  int32_t DernierIdent() {
    // The numbers come sorted by identifier, so the last one belongs to the greatest identifier.
    // That is the latest record as long as the server hands identifiers out in increasing order,
    // as the first test checks.
    const auto n = Serveur->TableClientConnecte()->NumerosParIdent();
    TypeClientIP c;
    if (!n.empty()) Serveur->TableClientConnecte()->Lire(n.back(), c);
    return c.IdentConnexion;
  }
  // One step of the activity control: the clock moves by 10 seconds, then every message that
  // became due is handled. Advancing ten steps at once would not be the same, as the timers would
  // not run between the steps.
  void Tic(int ANombre = 1) {
    for (int k = 0; k < ANombre; ++k) {
      Horloge.Avancer(10s);
      while (Boucle.TraiterMessage()) {
      }
    }
  }

  essai::THorlogeEssai Horloge;
  // The order of these members matters. The substitution needs the clock and must be in force
  // before the message loop and the server are built, so that both live on test time; on
  // destruction it is undone after them.
  TSubstitutionHorloge Substitution{Horloge};
  TBoucleMessages Boucle;
  TCoucheSocketEssai* Couche = nullptr;
  std::unique_ptr<TServeurTcpEssai> Serveur;
  TPairTcp Pair;
  std::vector<TNotificationTcp> Notifications;
  std::vector<UString> Rapports;
};

// --- Admission, lookups and the table.

TEST_F(ServeurTcp, DeuxConnexionsRecoiventNEtNPlusUnEtSontRetrouvees) {
  Activer();
  std::vector<std::pair<int32_t, int32_t>> LConnexions;
  // The second and third arguments are the identifier on the peer's side and the one given by the
  // server. A direct connection has no number of its own on the peer's side yet, hence the 0 in
  // the expected pairs.
  Serveur->SurCommunicationPrete = [&](TCommunicationTcp*, int32_t l, int32_t d, int32_t, int32_t) {
    LConnexions.push_back({l, d});
  };
  // Sockets 11 and 12 are deliberately far from the identifiers, so a mix-up between the two
  // numbers would show.
  const int32_t a = Connecter(11, 1), b = Connecter(12, 2);
  EXPECT_EQ(b, a + 1);
  EXPECT_EQ(LConnexions, (std::vector<std::pair<int32_t, int32_t>>{{0, a}, {0, b}}));
  const TypeClientIP c = Client(b);
  // A direct connection is its own parent. That is how the root of a chain is recognised when a
  // relay's child is traced back to the socket that carries it.
  EXPECT_EQ(c.IdentConnexionParent, b);
  EXPECT_EQ(c.Statut, NonAutorise);
  // The activity credit at admission. With one control every 10 seconds it is worth about three
  // minutes of silence; the activity test follows it down to the cut.
  EXPECT_EQ(c.CompteurActivite, 18);
  EXPECT_EQ(c.InfosFluxDonnees.Format[0].Genre, GFD_Zippees);
  int32_t n = 0;
  TypeClientIP t;
  ASSERT_TRUE(Serveur->TrouverClientConnecteDAdresse(AdresseTcp(1), n, t));
  EXPECT_EQ(t.IdentConnexion, a);
  // The address is compared on its meaningful bytes only.
  sockaddr_in LSale = AdresseTcp(2);
  // The padding bytes of the address are filled with junk. A lookup that compared the whole
  // structure would miss client b, although its address and port are the same.
  std::memset(LSale.sin_zero, 0xAB, sizeof LSale.sin_zero);
  ASSERT_TRUE(Serveur->TrouverClientConnecteDAdresse(LSale, n, t));
  EXPECT_EQ(t.IdentConnexion, b);
  EXPECT_FALSE(Serveur->TrouverClientConnecteDAdresse(AdresseTcp(3), n, t));
  // A failed lookup clears the record it was given. Here t still held client b, so a caller that
  // ignored the result would otherwise go on with the wrong client.
  EXPECT_EQ(t.IdentConnexion, 0);
  // One notification for the creation of the table at activation, then one for each of the two
  // clients.
  ASSERT_EQ(Notifications.size(), 3u);
  EXPECT_EQ(Notifications[0].Genre, GCTC_Initialisation);
  EXPECT_EQ(Notifications[2].Genre, GCTC_Creation);
  EXPECT_EQ(Notifications[2].Idents, std::vector<int32_t>{b});
}

TEST_F(ServeurTcp, UneErreurDeSocketEstSignaleeAvecLeCodeAttenduEtRetireLeClient) {
  Activer();
  const int32_t a = Connecter(1), b = Connecter(2, 2);
  std::vector<int> LCodes;
  Serveur->SurErreurSocket = [&](TCommunicationTcp*, TIdSocket, int& c) { LCodes.push_back(c); };
  Couche->Evenements->SocketFermee(1, ECONNRESET);
  Couche->Evenements->SocketFermee(2, 0);  // a clean close is no error
  // The system's reset code is translated to 10054, the Windows socket number for the same event,
  // before the handler sees it. The clean close of socket 2 adds nothing to the list, yet its
  // client is removed like the other.
  EXPECT_EQ(LCodes, std::vector<int>{10054});
  EXPECT_EQ(Serveur->CodeErreur(), 10054);
  EXPECT_FALSE(Present(a));
  EXPECT_FALSE(Present(b));
}

// Refusing in SurDemandeCreationInfosDistant must leave nothing behind. The event is raised
// directly here because Connecter expects to find a client afterwards.
TEST_F(ServeurTcp, UnRefusDeCreationFermeLaSocketSansRienCreer) {
  Activer();
  Serveur->SurDemandeCreationInfosDistant = [](const sockaddr_in&) { return false; };
  Couche->Evenements->SocketAcceptee(5, AdresseTcp(1));
  EXPECT_TRUE(Couche->Connexions[5].Fermee);
  EXPECT_EQ(Serveur->TableClientConnecte()->Nombre(), 0u);
}

TEST_F(ServeurTcp, LesIndexSuiventLesModifications) {
  Activer();
  const int32_t a = Connecter(11), b = Connecter(12, 2);
  Modifier(a, [](TypeClientIP& c) {
    c.GenreUtilisateur = 3;
    c.IdentUtilisateur = 77;
    c.Statut = AutoriseConsult;
    c.IdentConnexionServeur = 900;
  });
  Modifier(b, [](TypeClientIP& c) {
    c.GenreClient = GP_ServeurHttp;
    c.IdentServeurDonnees = 4;
  });
  // The reference is to the server's own table, so it also sees the changes made by Modifier
  // further down.
  const TXiClientConnecte& t = *Serveur->TableClientConnecte();
  int32_t n = 0;
  TypeClientIP c;
  // The user is found only if the record's status belongs to the given set. The same user is
  // missed with another status, and an empty set matches nothing; it does not mean that the status
  // is ignored.
  EXPECT_TRUE(t.TrouverDUtilisateur(3, 77, TypeStatutsConnexion{AutoriseConsult}));
  EXPECT_FALSE(t.TrouverDUtilisateur(3, 77, TypeStatutsConnexion{AutoriseModif}));
  EXPECT_FALSE(t.TrouverDUtilisateur(3, 77, TypeStatutsConnexion{}));
  // This index is keyed by IdentConnexionServeur, set to 900 above, and not by the client's own
  // identifier.
  ASSERT_TRUE(t.TrouverAuRelais(900, n, c));
  EXPECT_EQ(c.IdentConnexion, a);
  ASSERT_TRUE(t.TrouverDeGenreProcessEtServeurDonnees(GP_ServeurHttp, 4, c, n));
  EXPECT_EQ(c.IdentConnexion, b);
  EXPECT_EQ(Serveur->GetGenreProcess(b), GP_ServeurHttp);
  EXPECT_EQ(Serveur->GetGenreProcess(999), GP_Inconnu);
  // The old keys are gone.
  Modifier(a, [](TypeClientIP& c) { c.IdentUtilisateur = 78; });
  // After the change from user 77 to 78 the old key must find nothing: a modification has to
  // remove the old index entry as well as add the new one.
  EXPECT_FALSE(t.TrouverDUtilisateur(3, 77, TypeStatutsConnexion{AutoriseConsult}));
  TypeClientIP d = TXiClientConnecte::Defaut();
  d.IdentConnexion = a;
  TXiClientConnecte t2;
  t2.Inserer(d);
  // Identifiers are unique in a table: the second insertion of the same record is refused with an
  // exception and does not replace the first.
  EXPECT_THROW(t2.Inserer(d), EListError);
}

TEST_F(ServeurTcp, SansTableLesRecherchesEchouentVides) {
  // The number and the record start with non-zero values, so the zeros checked below prove that
  // the failed lookup reset them.
  int32_t n = 5;
  TypeClientIP c;
  c.IdentConnexion = 3;
  // The table exists only between activation and deactivation, so lookups made outside that time
  // must cope with a null table.
  EXPECT_EQ(Serveur->TableClientConnecte(), nullptr);
  EXPECT_FALSE(Serveur->TrouverClientConnecteDIdent(1, n, c));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(c.IdentConnexion, 0);
  EXPECT_FALSE(Serveur->TrouverParentClientConnecte(1, n, c));
}

TEST(ClientsConnectes, EstDestinataireSelonLeGenreEtLEtat) {
  struct TCas {
    TypeStatutConnection Statut;
    TypeGenreBaseDemandee Base;
    TypeGenreEchange Genre;
    bool Attendu;
  };
  // Connected kinds accept any status. Logged kinds need an Autorise status, a Demande status
  // being a login still in progress. The third family also needs the published base. GE_Unique and
  // GE_Diffusion match nobody here, even a logged client. The Sauf kinds answer like their plain
  // forms, since the excluded client is not known to this function and is left out by
  // Destinataires.
  const TCas LCas[] = {
      {NonAutorise, GBD_Nul, GE_TousConnectes, true},
      {NonAutorise, GBD_Nul, GE_TousConnectesSauf, true},
      {NonAutorise, GBD_Nul, GE_TousLogues, false},
      {AutoriseConsult, GBD_Nul, GE_TousLogues, true},
      {DemandeModif, GBD_Nul, GE_TousLoguesSauf, false},
      {AutoriseModifRestreinte, GBD_Nul, GE_TousLoguesSauf, true},
      {AutoriseModif, GBD_Nul, GE_TousLoguesAvecBasePublieeDemandee, false},
      {AutoriseModif, GBD_BasePubliee, GE_TousLoguesAvecBasePublieeDemandee, true},
      {DemandeConsult, GBD_BasePubliee, GE_TousLoguesAvecBasePublieeDemandee, false},
      {AutoriseModif, GBD_BasePubliee, GE_Unique, false},
      {AutoriseModif, GBD_BasePubliee, GE_Diffusion, false},
  };
  for (const TCas& k : LCas) {
    TypeClientIP c;
    c.Statut = k.Statut;
    c.GenreBaseDemandee = k.Base;
    EXPECT_EQ(EstDestinataire(c, k.Genre), k.Attendu)
        << int(k.Statut) << " " << int(k.Base) << " " << int(k.Genre);
  }
}

TEST(ClientsConnectes, LesTextesDesEtatsEtLaDescriptionSansSecret) {
  EXPECT_EQ(StrStatutConnexion(AutoriseModifRestreinte), u"Connecté en modification");
  EXPECT_EQ(StrStatutConnexion(AutoriseConsult), u"Connecté en consultation");
  EXPECT_EQ(StrStatutConnexion(DemandeAdmin), u"Connexion en cours");
  TypeClientIP c;
  c.IdentConnexion = 7;
  c.Host = u"poste";
  // A recognisable key is put into the record so that the last check can look for a piece of it in
  // the description, the text meant for logs and displays.
  c.InfosFluxDonnees.Format[0].Cle = TypeChaineCourte60(u"cle-de-session-secrete");
  const std::string d = essai::S(DecrireClientConnecte(c));
  EXPECT_NE(d.find("#7"), std::string::npos);
  EXPECT_NE(d.find("poste"), std::string::npos);
  EXPECT_EQ(d.find("secrete"), std::string::npos);
}

TEST(ClientsConnectes, LesDonneesDuDefiSontMasqueesDansLesTextes) {
  TypeEchangeDefiTcp r;
  r.Ident = 4;
  // Both secret fields are filled with the same byte, 0x5A, which is 90 in decimal. The loop below
  // looks for both spellings, so bytes printed in either base would be caught.
  r.Challenge.Octets.fill(0x5A);
  r.Masque.Octets.fill(0x5A);
  const auto t = TInfosChamps::De(InfoType<TypeEchangeDefiTcp>()).StrContenu(&r, true);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0], u"Ident:4");
  for (const UString& x : t) {
    EXPECT_EQ(x.find(u"90"), UString::npos) << essai::S(x);  // 0x5A
    EXPECT_EQ(x.find(u"5A"), UString::npos) << essai::S(x);
  }
  // The field stays listed under its name with a fixed row of stars, so a reader sees that it
  // exists and learns nothing of its content.
  EXPECT_NE(std::find(t.begin(), t.end(), UString(u"Challenge:********")), t.end());
}

TEST(ClientsConnectes, LeParentSeTrouveEnRemontantLaChaine) {
  TXiClientConnecte t;
  // Pairs of identifier and parent. 1 is a root, 3 climbs through 2 to 1, 5 names a parent that is
  // not in the table, and 6 and 7 name each other, which would loop for ever if the climb had no
  // end condition.
  const std::pair<int32_t, int32_t> LLiens[] = {{1, 1}, {2, 1}, {3, 2}, {5, 4}, {6, 7}, {7, 6}};
  for (const auto& [i, p] : LLiens) {
    TypeClientIP c;
    c.IdentConnexion = i;
    c.IdentConnexionParent = p;
    t.Inserer(c);
  }
  struct TCas {
    int32_t Ident;
    bool Trouve;
    int32_t Racine;
  };
  // For 3 the answer is the root 1, not the direct parent 2. A missing parent, a cycle and an
  // unknown identifier all end the same way: not found, with an empty record.
  const TCas LCas[] = {{1, true, 1}, {3, true, 1}, {5, false, 0}, {6, false, 0}, {9, false, 0}};
  for (const TCas& k : LCas) {
    int32_t n = -1;
    TypeClientIP r;
    EXPECT_EQ(t.TrouverParent(k.Ident, n, r), k.Trouve) << k.Ident;
    EXPECT_EQ(r.IdentConnexion, k.Racine) << k.Ident;
    // The lookup in place finds the same record, under the same number.
    int32_t m = -1;
    const TypeClientIP* p = t.ConsulterParent(k.Ident, m);
    EXPECT_EQ(p != nullptr, k.Trouve) << k.Ident;
    // The two lookups must agree on the number after a failure too, which is why both start from
    // -1 and are compared in every case.
    EXPECT_EQ(m, n) << k.Ident;
    if (p) {
      EXPECT_EQ(p->IdentConnexion, k.Racine) << k.Ident;
    }
  }
  // The activity counter changes alone: every index still finds the record.
  int32_t n = 0;
  ASSERT_NE(t.ConsulterDIdent(3, n), nullptr);
  // Changes the counter in place by record number, without rewriting the record. The lookups after
  // it check that the record is still found and holds the new value 7.
  t.SetCompteurActivite(n, 7);
  t.SetCompteurActivite(999, 7);  // unknown: ignored
  TypeClientIP r;
  ASSERT_TRUE(t.TrouverDIdent(3, n, r));
  EXPECT_EQ(r.CompteurActivite, 7);
  // Socket 0 stands for no socket, as for a relay's child, so it finds nothing even though no
  // record here was given one.
  EXPECT_EQ(t.ConsulterDeSocket(0, n), nullptr);
  // Lists direct children only: 3 belongs to 2 and does not appear under 1, and the root is not
  // listed as a child of itself although it is its own parent.
  EXPECT_EQ(t.Enfants(1), std::vector<int32_t>{2});
  EXPECT_EQ(t.Enfants(2), std::vector<int32_t>{3});
}

// A record found by its identifier follows its changes: a new identifier
// finds it and the old one no longer, one taken by another record or a
// removed one's are refused and freed as they should be.
TEST(ClientsConnectes, LIdentifiantSuitLesChangementsDuRecord) {
  TXiClientConnecte t;
  TypeClientIP c = TXiClientConnecte::Defaut();
  c.IdentConnexion = 10;
  c.GenreClient = GP_Client;
  const int32_t a = t.Inserer(c);
  c.IdentConnexion = 20;
  c.GenreClient = GP_Relais;
  const int32_t b = t.Inserer(c);
  int32_t n = 0;
  c.IdentConnexion = 11;
  c.GenreClient = GP_Client;
  // Rewrites record a with identifier 11 instead of 10. The number a stays the same: it names the
  // record, while the identifier is a key that can change.
  t.Ecrire(a, c);
  EXPECT_EQ(t.ConsulterDIdent(10, n), nullptr);
  ASSERT_NE(t.ConsulterDIdent(11, n), nullptr);
  EXPECT_EQ(n, a);
  EXPECT_EQ(t.GetGenreProcess(20), GP_Relais);
  EXPECT_EQ(t.GetGenreProcess(10), GP_Inconnu);
  c.IdentConnexion = 20;
  // Identifier 20 belongs to record b, so the write is refused. The checks below show that nothing
  // was half done: 20 still leads to b, and a is still found under 11.
  EXPECT_THROW(t.Ecrire(a, c), EListError);
  EXPECT_THROW(t.Inserer(c), EListError);
  ASSERT_NE(t.ConsulterDIdent(20, n), nullptr);
  EXPECT_EQ(n, b);
  EXPECT_EQ(t.ConsulterDIdent(11, n)->IdentConnexion, 11);
  t.Supprimer(b);
  EXPECT_EQ(t.ConsulterDIdent(20, n), nullptr);
  // Removing b frees identifier 20, which can be inserted again, but the record gets a new number.
  // A number kept from before the removal therefore does not come to designate another client.
  EXPECT_NE(t.Inserer(c), b);
  EXPECT_EQ(t.NumerosParIdent().size(), 2u);
}

// A record found by its socket follows its changes: a socket shared by two
// records answers the one of the smaller identifier while it is there, then
// the other; a record moved to another socket or removed is found there no
// more; both lookups agree at every step.
TEST(ClientsConnectes, LaSocketSuitLesChangementsDuRecord) {
  TXiClientConnecte t;
  TypeClientIP c = TXiClientConnecte::Defaut();
  int32_t LNumeros[4] = {};
  // Pairs of identifier and socket. 30 is inserted before 20 on the same socket, so the expected
  // answer, 20, shows that the smaller identifier wins and not the first insertion. 50 has no
  // socket and must not be found through 0.
  const std::pair<int32_t, TIdSocket> LRecords[] = {{30, 7}, {20, 7}, {40, 9}, {50, 0}};
  for (size_t k = 0; k < std::size(LRecords); ++k) {
    c.IdentConnexion = LRecords[k].first;
    c.SocketClient = LRecords[k].second;
    LNumeros[k] = t.Inserer(c);
  }
  // The identifier found by each socket (0: none).
  const auto Verifier = [&t](const char* AEtape,
                             std::initializer_list<std::pair<TIdSocket, int32_t>> AAttendus) {
    for (const auto& [s, LIdent] : AAttendus) {
      int32_t n = -1, m = -1;
      const TypeClientIP* p = t.ConsulterDeSocket(s, n);
      TypeClientIP r;
      const bool LTrouve = t.TrouverDeSocket(s, m, r);
      EXPECT_EQ(p ? p->IdentConnexion : 0, LIdent) << AEtape << ", socket " << s;
      EXPECT_EQ(LTrouve ? r.IdentConnexion : 0, LIdent) << AEtape << ", socket " << s;
      EXPECT_EQ(n, m) << AEtape << ", socket " << s;
    }
  };
  Verifier("inserted", {{7, 20}, {9, 40}, {0, 0}, {8, 0}});
  c.IdentConnexion = 20;
  c.SocketClient = 8;
  // Record 20 moves from socket 7 to socket 8. Socket 7 must then answer 30, which it was hiding,
  // and not become empty.
  t.Ecrire(LNumeros[1], c);
  Verifier("moved", {{7, 30}, {8, 20}, {9, 40}});
  t.Supprimer(LNumeros[0]);
  Verifier("removed", {{7, 0}, {8, 20}, {9, 40}});
  c.IdentConnexion = 10;
  c.SocketClient = 9;
  // The new record 10 joins 40 on socket 9 and takes precedence, being smaller, although it came
  // last. Socket 7 stays empty after the removal of 30.
  LNumeros[0] = t.Inserer(c);
  Verifier("shared again", {{7, 0}, {8, 20}, {9, 10}});
}

// A record found by its identifier or its socket is the table's own, with
// its content, while the table grows through many rehashes, loses records
// and sees others move to new sockets.
TEST(ClientsConnectes, LesRecherchesSuiventUneTableQuiGranditPuisChange) {
  TXiClientConnecte t;
  // Enough records to make the indexes grow several times, which is when entries could be lost or
  // left pointing to a former place.
  constexpr int32_t KNombre = 300;
  std::vector<int32_t> LNumeros;
  for (int32_t k = 1; k <= KNombre; ++k) {
    TypeClientIP c = TXiClientConnecte::Defaut();
    c.IdentConnexion = 1000 + k;
    // Sockets start at 1 because 0 means no socket. Identifiers start at 1001, so a number, a
    // socket and an identifier of the same record are not easily confused.
    c.SocketClient = static_cast<TIdSocket>(k);
    LNumeros.push_back(t.Inserer(c));
  }
  // Record k: present on socket ASocket (0: absent).
  const auto Verifier = [&t, &LNumeros](const char* AEtape, int32_t k, TIdSocket ASocket,
                                        TIdSocket AAncienne) {
    int32_t n = -1, m = -1;
    const TypeClientIP* p = t.ConsulterDIdent(1000 + k, n);
    if (ASocket == 0) {
      EXPECT_EQ(p, nullptr) << AEtape << ", record " << k;
    } else {
      ASSERT_NE(p, nullptr) << AEtape << ", record " << k;
      EXPECT_EQ(n, LNumeros[k - 1]) << AEtape << ", record " << k;
      EXPECT_EQ(p->SocketClient, ASocket) << AEtape << ", record " << k;
      const TypeClientIP* q = t.ConsulterDeSocket(ASocket, m);
      ASSERT_NE(q, nullptr) << AEtape << ", record " << k;
      // The addresses are compared, not the contents: both lookups must lead to the table's own
      // record, and not to a copy that would miss later changes.
      EXPECT_EQ(q, p) << AEtape << ", record " << k;
      EXPECT_EQ(m, n) << AEtape << ", record " << k;
    }
    // After a move or a removal the former socket must find nothing. In the first pass the former
    // and current sockets are the same, so this part is skipped.
    if (AAncienne != ASocket) {
      EXPECT_EQ(t.ConsulterDeSocket(AAncienne, m), nullptr) << AEtape;
    }
  };
  for (int32_t k = 1; k <= KNombre; ++k) Verifier("inserted", k, k, k);
  for (int32_t k = 2; k <= KNombre; k += 2) t.Supprimer(LNumeros[k - 1]);
  for (int32_t k = 1; k <= KNombre; k += 2) {
    TypeClientIP c;
    ASSERT_TRUE(t.Lire(LNumeros[k - 1], c));
    // The odd records move to sockets 5001 to 5299, away from the original 1 to 300, so none of
    // them lands on a socket that another record held.
    c.SocketClient = static_cast<TIdSocket>(5000 + k);
    t.Ecrire(LNumeros[k - 1], c);
  }
  // Even records were removed, shown as socket 0; odd ones are expected on 5000 + k. For both, the
  // former socket k must be free: record 3 is found on 5003 and no more on 3.
  for (int32_t k = 1; k <= KNombre; ++k) Verifier("removed or moved", k, k % 2 ? 5000 + k : 0, k);
}

TEST(ClientsConnectes, LesPresentsSontUniquesParAdresseEtIdent) {
  TXiClientPresent t;
  TypeClientIP c;
  c.Adresse = AdresseTcp(1);
  c.IdentConnexion = 1;
  t.Inserer(c);
  c.IdentConnexion = 2;
  // The address alone is enough for a refusal, even with a new identifier. Once the address
  // changes too, the same record goes in.
  EXPECT_THROW(t.Inserer(c), EListError);
  c.Adresse = AdresseTcp(2);
  t.Inserer(c);
  TypeClientIP r;
  ASSERT_TRUE(t.TrouverDAdresse(AdresseTcp(2), r));
  EXPECT_EQ(r.IdentConnexion, 2);
  EXPECT_TRUE(t.Supprimer(2));
  EXPECT_FALSE(t.TrouverDIdent(2, r));
  EXPECT_EQ(t.Nombre(), 1u);
}

// --- Destinations.

TEST_F(ServeurTcp, LesDestinationsSuiventLeGenreDEchange) {
  Activer();
  // Four direct clients: a and b will be logged, n stays connected only, and r will be a relay.
  // The expected lists below follow the order of their identifiers.
  const int32_t a = Connecter(1, 1), b = Connecter(2, 2), n = Connecter(3, 3), r = Connecter(4, 4);
  Loguer(a);
  Loguer(b);
  Loguer(r, GP_Relais);
  Serveur->GestionGenreBaseDemandee(b, GBD_BasePubliee, u"base");
  Serveur->OnReceptionHostClient = nullptr;
  const int32_t e = Enfant(4, 100);
  ASSERT_NE(e, 0);
  // The child is logged as well, and yet appears in none of the lists below: a broadcast goes to
  // the relay, which has the socket, and not to each client behind it.
  Loguer(e);
  struct TCas {
    TypeInfosEchange Infos;
    std::vector<int32_t> Attendus;
  };
  // In the Sauf kinds IdentConnexion is the client to leave out; in GE_Unique it is the one to
  // reach. GE_Unique for the child e gives r, the root that carries it. An unknown identifier,
  // GE_Diffusion and a value outside the enumeration give an empty list and no error.
  const TCas LCas[] = {
      {{a, GE_TousLoguesSauf}, {b, r}},
      {{0, GE_TousLogues}, {a, b, r}},
      {{0, GE_TousLoguesAvecBasePublieeDemandee}, {b}},
      {{0, GE_TousConnectes}, {a, b, n, r}},
      {{n, GE_TousConnectesSauf}, {a, b, r}},
      {{e, GE_Unique}, {r}},
      {{a, GE_Unique}, {a}},
      {{999, GE_Unique}, {}},
      {{0, GE_Diffusion}, {}},
      {{0, static_cast<TypeGenreEchange>(9)}, {}},
  };
  for (const TCas& k : LCas)
    EXPECT_EQ(Serveur->Destinataires(k.Infos), k.Attendus)
        << int(k.Infos.Genre) << " " << k.Infos.IdentConnexion;
  // A frame to the relay's child leaves on the relay's socket.
  Serveur->EnvoyerOrdreNul(e);
  // Exactly one frame since the relay connected, which also shows that creating the child sent
  // nothing back to the relay.
  EXPECT_EQ(Recus(4).size(), 1u);
  EXPECT_TRUE(Couche->Connexions[1].Ecrits.empty());
}

TEST_F(ServeurTcp, UneDiffusionEstChiffreePourChaqueClientQuiChiffre) {
  Activer();
  const int32_t a = Connecter(1, 1), b = Connecter(2, 2);
  TypeFormatFluxDonnees f;
  f.Genre = GFD_Cryptees;
  f.Cle = TypeChaineCourte60(u"0123456789abcdef");
  // The flow settings are addressed by socket number, not by client identifier. They are read,
  // changed and written back whole so that the other settings of the connection are kept.
  TypeInfosFluxDonnees LFlux = Serveur->GetInfosFlux(2);
  LFlux.Format[0] = f;
  Serveur->SetInfosFlux(2, LFlux);
  EXPECT_EQ(Client(b).InfosFluxDonnees.Format[0].Genre, GFD_Cryptees);
  Serveur->EnvoyerOrdreRecord(TCommunicationTcpServeur::ATousLesClientsConnectes(), 0x40001, 1, 3,
                              "abc");
  ASSERT_EQ(Recus(1).size(), 1u);
  EXPECT_EQ(Recus(1)[0].Parametres, (TOctetsTcp{'a', 'b', 'c'}));
  // The second byte of a frame carries its format in the clear; that is how a receiver knows how
  // to read the rest. Client 1 got the same broadcast in its own format, since each copy is
  // prepared for its recipient.
  EXPECT_EQ(Couche->Connexions[2].Ecrits[1], GFD_Cryptees);
  const auto LChiffres = Pair.Decoder(Couche->Connexions[2].Ecrits, f);
  ASSERT_EQ(LChiffres.size(), 1u);
  EXPECT_EQ(LChiffres[0].Parametres, (TOctetsTcp{'a', 'b', 'c'}));
  (void)a;
}

// --- Sending.

TEST_F(ServeurTcp, UneSocketQuiPrendUnePartieGardeLeResteEnFileDansLOrdre) {
  Activer();
  const int32_t a = Connecter(1);
  TOctetsTcp LTrame(3000);
  // A pattern that changes from byte to byte, so that lost, repeated or swapped pieces would not
  // compare equal, as they might with a constant fill.
  for (size_t k = 0; k < LTrame.size(); ++k) LTrame[k] = static_cast<uint8_t>(k * 7);
  // Each value is the most that one write may take. The first write therefore takes 500 of the
  // 3000 bytes and 2500 stay queued. Once the list is used up the socket takes everything.
  Couche->Connexions[1].Capacites = {500, 0};
  Serveur->EnvoyerSurSocket(1, LTrame.data(), LTrame.size());
  EXPECT_EQ(Couche->Connexions[1].Ecrits.size(), 500u);
  EXPECT_EQ(FileEnvoi(a), 2500u);
  // A second frame goes behind the queued bytes, never ahead of them.
  const TOctetsTcp LSuite = {1, 2, 3};
  Serveur->EnvoyerSurSocket(1, LSuite.data(), LSuite.size());
  EXPECT_EQ(FileEnvoi(a), 2503u);
  // The layer reports that the socket can be written again, and the server then empties the queue.
  // The result must be the first frame followed by the 3 bytes of the second.
  Couche->Evenements->SocketPretePourEcriture(1);
  TOctetsTcp LAttendu = LTrame;
  LAttendu.insert(LAttendu.end(), LSuite.begin(), LSuite.end());
  EXPECT_EQ(Couche->Connexions[1].Ecrits, LAttendu);
  EXPECT_EQ(FileEnvoi(a), 0u);
}

TEST_F(ServeurTcp, UnMelangeAleatoireDeTramesEtDEcrituresPartiellesArriveDansLOrdre) {
  Activer();
  const int32_t a = Connecter(1);
  // Logged: its queue may grow beyond the few frames held before login.
  Loguer(a);
  // A fixed seed: the mix looks random but is the same at each run, so a failure can be
  // reproduced.
  std::mt19937 LAlea(12345);
  std::vector<TOctetsTcp> LEnvoyes;
  auto& c = Couche->Connexions[1];
  for (int k = 0; k < 200; ++k) {
    TOctetsTcp p(LAlea() % 5000);
    for (auto& o : p) o = static_cast<uint8_t>(LAlea());
    LEnvoyes.push_back(p);
    // New limits for each send. A limit of 0 is possible and stands for a socket that takes
    // nothing at all for the moment.
    c.Capacites = {LAlea() % 3000, LAlea() % 100, LAlea() % 2000};
    Serveur->EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(a), 0x40001, 1,
                                static_cast<uint32_t>(p.size()), p.data());
    // About one send in three is followed by a write event, so the queue is sometimes drained and
    // sometimes left to grow over several frames.
    if (LAlea() % 3 == 0) Couche->Evenements->SocketPretePourEcriture(1);
  }
  // With no limits left, the last write event must empty the queue completely; without this the
  // comparison below would miss the tail.
  c.Capacites.clear();
  Couche->Evenements->SocketPretePourEcriture(1);
  EXPECT_EQ(FileEnvoi(a), 0u);
  const auto LRecus = Recus(1);
  ASSERT_EQ(LRecus.size(), LEnvoyes.size());
  for (size_t k = 0; k < LRecus.size(); ++k) EXPECT_EQ(LRecus[k].Parametres, LEnvoyes[k]) << k;
}

TEST_F(ServeurTcp, UneErreurAuMilieuDUneTrameFermeLaConnexion) {
  Activer();
  const int32_t a = Connecter(1), b = Connecter(2, 2);
  TOctetsTcp LTrame(3000, 9);
  // The socket takes 1000 of 3000 bytes, so the peer holds the beginning of a frame when the error
  // comes. Nothing sent later could be understood after such a cut, hence the closing.
  Couche->Connexions[1].Capacites = {1000};
  Serveur->EnvoyerSurSocket(1, LTrame.data(), LTrame.size());
  Couche->Connexions[1].Erreur = true;
  Couche->Evenements->SocketPretePourEcriture(1);
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  EXPECT_FALSE(Present(a));
  // A direct send that raises closes too.
  Couche->Connexions[2].Erreur = true;
  Serveur->EnvoyerSurSocket(2, LTrame.data(), LTrame.size());
  EXPECT_FALSE(Present(b));
}

TEST_F(ServeurTcp, UnPairQuiNeLitJamaisEstCoupeALaLimiteDeLaFile) {
  Activer();
  const int32_t a = Connecter(1), b = Connecter(2, 2);
  // With a limit of 4000 and a socket that takes nothing, two frames of 1500 bytes fit, 3000 in
  // all. The third would make 4500 and the client is closed.
  Serveur->SetTailleMaxFileEnvoi(4000);
  Couche->Connexions[1].Bloquee = true;
  TOctetsTcp LTrame(1500, 1);
  Serveur->EnvoyerSurSocket(1, LTrame.data(), LTrame.size());
  Serveur->EnvoyerSurSocket(1, LTrame.data(), LTrame.size());
  EXPECT_TRUE(Present(a));
  Serveur->EnvoyerSurSocket(1, LTrame.data(), LTrame.size());
  EXPECT_FALSE(Present(a));
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  // The limit concerns one client's queue: the second client, which reads normally, still receives
  // the frame after the first was cut.
  Serveur->EnvoyerSurSocket(2, LTrame.data(), LTrame.size());
  EXPECT_EQ(Couche->Connexions[2].Ecrits, LTrame);
  EXPECT_TRUE(Present(b));
}

// Before login the server holds only a few frames for a peer that does not
// read; a logged client may fall further behind.
TEST_F(ServeurTcp, AvantLoginLaFileDEnvoiEstBornee) {
  Activer();
  const int32_t a = Connecter(1), b = Connecter(2, 2);
  Loguer(b);
  Couche->Connexions[1].Bloquee = Couche->Connexions[2].Bloquee = true;
  const TOctetsTcp LTrame(KTailleMaxTrameAvantLogin, 1);
  // Queues as many whole frames as fit under the limit before login, for both clients. The single
  // frame sent after the loop is then the one that passes the limit, whatever the two constants
  // are.
  for (size_t n = 0; n + LTrame.size() <= KTailleMaxFileEnvoiAvantLogin; n += LTrame.size()) {
    Serveur->EnvoyerSurSocket(1, LTrame.data(), LTrame.size());
    Serveur->EnvoyerSurSocket(2, LTrame.data(), LTrame.size());
  }
  EXPECT_TRUE(Present(a));
  Serveur->EnvoyerSurSocket(1, LTrame.data(), LTrame.size());
  Serveur->EnvoyerSurSocket(2, LTrame.data(), LTrame.size());
  EXPECT_FALSE(Present(a));
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  EXPECT_TRUE(Present(b));
  // The logged client holds more than the limit before login and is still there, which proves that
  // the limit depends on the status and not on the socket.
  EXPECT_GT(FileEnvoi(b), KTailleMaxFileEnvoiAvantLogin);
}

// What the frames of one read send waits for the end of the read, unless the
// queue passes its limit: it is written then, and the peer is closed only
// when its socket does not take it.
TEST_F(ServeurTcp, UneLectureQuiRemplitLaFileLEcritSansAttendreLaFin) {
  Activer();
  const int32_t a = Connecter(1), b = Connecter(2, 2);
  Couche->Connexions[2].Bloquee = true;
  // Incompressible answers, together larger than the limit before login.
  std::mt19937 LAlea(5);
  TOctetsTcp LReponse(KTailleMaxTrameAvantLogin);
  // Random bytes do not compress. The default format of a connection is a compressed one, and
  // regular content could shrink enough to stay under the limit and prove nothing.
  for (uint8_t& o : LReponse) o = static_cast<uint8_t>(LAlea());
  Serveur->DefinirOrdreReseau(
      0x7F0002, u"ESSAI_ECHO", 0, -1,
      [&](const sockaddr_in&, const TypeInfosEchange& i, uint32_t, const uint8_t*, uint32_t) {
        // Six answers from one handler, all inside the same read, so they gather in the queue
        // before the read ends.
        for (int k = 0; k < 6; ++k)
          Serveur->EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(i.IdentConnexion), 0x40001,
                                      1, static_cast<uint32_t>(LReponse.size()), LReponse.data());
        return true;
      });
  Recevoir(1, 0x7F0002, {});
  EXPECT_TRUE(Present(a));
  // Client 1 takes what is written, so passing the limit costs it nothing: all six frames arrive.
  // Client 2 is blocked and the same load closes it.
  EXPECT_EQ(Recus(1).size(), 6u);
  Recevoir(2, 0x7F0002, {});
  EXPECT_FALSE(Present(b));
}

// The encryptor a connection keeps follows its key: after a new session key
// the frames under it are read, and those under the old one are scored.
TEST_F(ServeurTcp, LesTramesChiffreesRecuesSuiventLaCleDeLaConnexion) {
  Activer();
  const int32_t a = Connecter(1);
  Loguer(a);
  std::vector<TOctetsTcp> LRecus;
  Serveur->DefinirOrdreReseau(
      0x7F0001, u"ESSAI", 0, -1,
      [&](const sockaddr_in&, const TypeInfosEchange&, uint32_t, const uint8_t* p, uint32_t t) {
        LRecus.emplace_back(p, p + t);
        return true;
      });
  const auto LCle = [&](const char16_t* ACle) {
    TypeFormatFluxDonnees f;
    f.Genre = GFD_Cryptees;
    f.Cle = TypeChaineCourte60(ACle);
    TypeInfosFluxDonnees x = Serveur->GetInfosFlux(1);
    // Both directions get the key: index 0 serves the frames the server sends and index 1 those it
    // receives.
    x.Format[0] = x.Format[1] = f;
    Serveur->SetInfosFlux(1, x);
    return f;
  };
  const auto LEnvoyer = [&](const TypeFormatFluxDonnees& f, uint8_t v) {
    // Builds a plain frame and converts it, as a client holding the key in f would. The single
    // parameter byte identifies the frame in the list of those delivered.
    const TOctetsTcp t = TCommunicationIp::AdapterTrameAuFormat(
        TCommunicationIp::ConstruireTrame(0x7F0001, 1, {}, {v}), f);
    Couche->Evenements->SocketLue(1, t.data(), t.size());
  };
  const TypeFormatFluxDonnees k1 = LCle(u"premiere-cle");
  LEnvoyer(k1, 1);
  // The frames sent to the connection share its encryptor.
  Serveur->EnvoyerOrdreRecord(TCommunicationTcpServeur::AuClient(a), 0x40001, 1, 3, "abc");
  LEnvoyer(k1, 2);
  const TypeFormatFluxDonnees k2 = LCle(u"seconde-cle");
  LEnvoyer(k2, 3);
  LEnvoyer(k1, 4);
  // Frame 4 was enciphered with the first key after the second was set, so it is not delivered. It
  // costs one report and the client stays connected.
  EXPECT_EQ(LRecus, (std::vector<TOctetsTcp>{{1}, {2}, {3}}));
  ASSERT_EQ(Rapports.size(), 1u);
  EXPECT_NE(essai::S(Rapports[0]).find("indéchiffrable"), std::string::npos);
  EXPECT_TRUE(Present(a));
  // The whole output can be read with the first key because the only frame sent left before the
  // key changed.
  const auto LRecusParLePair = Pair.Decoder(Couche->Connexions[1].Ecrits, k1);
  ASSERT_EQ(LRecusParLePair.size(), 1u);
  EXPECT_EQ(LRecusParLePair[0].Parametres, (TOctetsTcp{'a', 'b', 'c'}));
}

// Frames to an enciphering client from batches of reads, handed whole to the
// layer's writer when it takes them, else enciphered in place by the server:
// mixed with partial writes, frames too large for the writer, broadcasts,
// sends outside a batch and a change of key inside a batch, the client
// deciphers every frame under the key it was sent with, in the order sent.
TEST_F(ServeurTcp, LesTramesChiffreesParLEcrivainOuSurPlaceArriventDansLOrdre) {
  Activer();
  // The layer announces batches of reads, so the server holds what it sends until FinLot, and it
  // accepts frames to encipher itself. The second setting is changed again in each round below.
  Couche->Lots = true;
  Couche->Transformations = true;
  const int32_t a = Connecter(1);
  Loguer(a);
  const auto LFormat = [](const char16_t* ACle) {
    TypeFormatFluxDonnees f;
    f.Genre = GFD_Cryptees;
    f.Cle = TypeChaineCourte60(ACle);
    return f;
  };
  const TypeFormatFluxDonnees LCles[2] = {LFormat(u"premiere-cle"), LFormat(u"seconde-cle")};
  const auto LChoisir = [&](int k) {
    TypeInfosFluxDonnees x = Serveur->GetInfosFlux(1);
    // Only the sending format changes, since the client's own frames in this test stay plain.
    x.Format[0] = LCles[k];
    Serveur->SetInfosFlux(1, x);
  };
  LChoisir(0);
  // Every frame the client must get: its order, its parameters, its key.
  struct TAttendu {
    // What the client must find, noted at the time of sending. The key is stored as an index into
    // LCles, because the frame must be read with the key in force when it was sent and not with
    // the last one.
    uint32_t Ordre;
    TOctetsTcp Parametres;
    int Cle;
  };
  std::vector<TAttendu> LAttendus;
  int LCle = 0;
  const TOctetsTcp LHost = TrameHostPoste1();
  std::mt19937 LAlea(777);
  auto& c = Couche->Connexions[1];
  const auto LEnvoyer = [&](bool ADiffusion, bool APetite = false) {
    // One frame in four, unless small ones are asked for, has 17000 to 20999 bytes, the sizes
    // meant to be too large for the writer; the others stay below 1500, and may be empty.
    TOctetsTcp p(!APetite && LAlea() % 4 == 0 ? 17000 + LAlea() % 4000 : LAlea() % 1500);
    for (auto& o : p) o = static_cast<uint8_t>(LAlea());
    // The expectation is recorded before the send, so the list follows the order of the calls,
    // which is the order the client must see.
    LAttendus.push_back({0x40001, p, LCle});
    Serveur->EnvoyerOrdreRecord(ADiffusion ? TCommunicationTcpServeur::ATousLesClientsLogues()
                                           : TCommunicationTcpServeur::AuClient(a),
                                0x40001, 1, static_cast<uint32_t>(p.size()), p.data());
  };
  for (int k = 0; k < 120; ++k) {
    // The writer is refused in about one round in four, which forces enciphering by the server.
    // Round 60 has it enabled for certain, because that is where the key changes among frames
    // already handed over.
    Couche->Transformations = k == 60 || LAlea() % 4 != 0;
    // A read opens the batch; its answer waits for the batch's end.
    Couche->Evenements->SocketLue(1, LHost.data(), LHost.size());
    // The parameters are left empty because the server's answer is only checked by its order
    // number below.
    LAttendus.push_back({CM_ENVOYER_HOST, {}, LCle});
    // The key changes between two frames of a batch.
    for (int m = k == 60 ? 4 : static_cast<int>(LAlea() % 5); m > 0; --m) {
      // Round 60 sends exactly four small frames: m = 4 and 3 leave under the first key, then the
      // key changes, and 2 and 1 leave under the second. The assignment updates LCle, so the later
      // expectations carry the new key.
      if (k == 60 && m == 2) LChoisir(LCle = 1);
      LEnvoyer(LAlea() % 4 == 0, k == 60);
    }
    if (LAlea() % 5 == 0) c.Capacites = {LAlea() % 3000};
    Couche->FinLot();
    if (LAlea() % 3 == 0) Couche->Evenements->SocketPretePourEcriture(1);
    // Outside a batch, behind what waits.
    if (LAlea() % 6 == 0) LEnvoyer(false);
  }
  c.Capacites.clear();
  // Broadcasts may still be waiting for their delay. The clock must pass it and the loop must run,
  // otherwise the last frames would be missing from the output.
  Horloge.Avancer(std::chrono::milliseconds(KDelaiEnvoisDiffusion));
  while (Boucle.TraiterMessage()) {
  }
  Couche->Evenements->SocketPretePourEcriture(1);
  EXPECT_EQ(FileEnvoi(a), 0u);
  // Makes sure the writer really enciphered some frames; without it the test would also succeed
  // with everything done in place.
  EXPECT_GT(Couche->TramesTransformees, 0u);
  TBufferDynamique q;
  q.Put(c.Ecrits.data(), c.Ecrits.size());
  for (size_t k = 0; k < LAttendus.size(); ++k) {
    TOrdreDecode o;
    // The frames are read one by one from a single queue, each with its own key, because the
    // stream holds both keys. The assertion stops at the first unreadable frame, since nothing
    // after it could be trusted to line up.
    ASSERT_TRUE(Pair.DecoderUne(q, LCles[LAttendus[k].Cle], o)) << k;
    EXPECT_EQ(o.OrdreID, LAttendus[k].Ordre) << k;
    if (o.OrdreID == 0x40001) {
      EXPECT_EQ(o.Parametres, LAttendus[k].Parametres) << k;
    }
  }
  EXPECT_TRUE(q.EstVide());
  EXPECT_TRUE(Rapports.empty());
  EXPECT_TRUE(Present(a));
}

// --- Relays.

TEST_F(ServeurTcp, UnRelaisLogueCreeDesEnfantsQuiPartentAvecLui) {
  Activer();
  const int32_t r = Connecter(4, 4);
  Loguer(r, GP_Relais);
  Modifier(r, [](TypeClientIP& c) { c.IdentServeurDonnees = 33; });
  std::vector<std::pair<int32_t, int32_t>> LPretes;
  Serveur->SurCommunicationPrete = [&](TCommunicationTcp*, int32_t l, int32_t d, int32_t, int32_t) {
    LPretes.push_back({l, d});
  };
  const int32_t e1 = Enfant(4, 500);
  // The long form of the request: 4 bytes for the relay's local identifier, then the 16 bytes of
  // the distant client's socket address.
  TOctetsTcp p(20);
  const int32_t LLocal = 501;
  std::memcpy(p.data(), &LLocal, 4);
  const sockaddr_in LAdr = AdresseTcp(99, 1234);
  std::memcpy(p.data() + 4, &LAdr, 16);
  Recevoir(4, CM_DEMANDER_IDENT_CONNEXION, p);
  const int32_t e2 = DernierIdent();
  ASSERT_EQ(LPretes.size(), 2u);
  // The handler gets the relay's local number and the identifier the server assigned, which lets
  // the owner match the two sides.
  EXPECT_EQ(LPretes[0], (std::pair<int32_t, int32_t>{500, r + 1}));
  EXPECT_EQ(LPretes[1], (std::pair<int32_t, int32_t>{501, r + 2}));
  (void)e1;
  (void)e2;
  const TypeClientIP c1 = Client(r + 1), c2 = Client(r + 2);
  EXPECT_EQ(c1.IdentConnexionParent, r);
  // The child takes the data server of its relay, 33, set before the request, but it has no socket
  // of its own: everything for it travels through the relay.
  EXPECT_EQ(c1.IdentServeurDonnees, 33u);
  EXPECT_EQ(c1.SocketClient, 0u);
  EXPECT_EQ(CleAdresse(c2.Adresse), CleAdresse(LAdr));
  // A frame of the relay may name its child as sender; not another one.
  std::vector<int32_t> LExpediteurs;
  Serveur->OnDeconnexionApplicatif = [&](TCommunicationTcp*, int32_t i,
                                         TypeModeDeconnexionApplicatif,
                                         double) { LExpediteurs.push_back(i); };
  Recevoir(4, CM_DECONNEXION, TOctetsTcp(16), {r + 1, GE_Unique});
  // 12345 is not a child of this relay, so the frame is attributed to the relay itself. A sender
  // can thus act for its own children but not under the name of another connection.
  Recevoir(4, CM_DECONNEXION, TOctetsTcp(16), {12345, GE_Unique});
  EXPECT_EQ(LExpediteurs, (std::vector<int32_t>{r + 1, r}));
  // The host record of a child updates the child; only roots are answered.
  TEnvoiHostClient h;
  h.FGenreProcess = GP_Client;
  h.FHost = u"derriere-le-relais";
  // Cleared so that the emptiness checked below speaks of the host record alone.
  Couche->Connexions[4].Ecrits.clear();
  Recevoir(4, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient), {r + 1, GE_Unique});
  EXPECT_EQ(Client(r + 1).Host, u"derriere-le-relais");
  // The kind announced by the child is written on the child's record, and the relay keeps
  // GP_Relais. Mixing them up would take away the relay's right to create further children.
  EXPECT_EQ(Client(r).GenreClient, GP_Relais);
  EXPECT_TRUE(Couche->Connexions[4].Ecrits.empty());
  // Closing the relay removes it and its children, children first.
  Notifications.clear();
  std::vector<int32_t> LSupprimes;
  Serveur->SurSuppressionInfosDistant = [&](int32_t i, int32_t) { LSupprimes.push_back(i); };
  Couche->Evenements->SocketFermee(4, 0);
  ASSERT_EQ(Notifications.size(), 1u);
  EXPECT_EQ(Notifications[0].Genre, GCTC_Suppression);
  // One notification covers the whole family, in the same order as the individual removals: both
  // children, then the relay.
  EXPECT_EQ(Notifications[0].Idents, (std::vector<int32_t>{r + 1, r + 2, r}));
  EXPECT_EQ(Notifications[0].IdentServeurDonnees, 33u);
  EXPECT_EQ(LSupprimes, (std::vector<int32_t>{r + 1, r + 2, r}));
  EXPECT_EQ(Serveur->TableClientConnecte()->Nombre(), 0u);
}

TEST_F(ServeurTcp, UneDemandeDeRelaisEstRefuseeHorsDUnRelaisLogueDirect) {
  Activer();
  const int32_t a = Connecter(1, 1), r = Connecter(2, 2), x = Connecter(3, 3);
  Loguer(a, GP_Client);
  // Two conditions are needed and each of these clients lacks one: a is logged but not a relay, r
  // is a relay but not logged.
  Modifier(r, [](TypeClientIP& c) { c.GenreClient = GP_Relais; });  // not logged
  Loguer(x, GP_Relais);
  // Four bytes is a valid size, so the refusals below come from who is asking and not from the
  // form of the request.
  const TOctetsTcp p(4, 1);
  for (TIdSocket s : {TIdSocket(1), TIdSocket(2)}) {
    Rapports.clear();
    Recevoir(s, CM_DEMANDER_IDENT_CONNEXION, p);
    EXPECT_EQ(Serveur->TableClientConnecte()->Nombre(), 3u) << s;
    EXPECT_EQ(Rapports.size(), 1u) << s;
  }
  // Sizes other than 4 and 20 do nothing, even from a logged relay.
  Recevoir(3, CM_DEMANDER_IDENT_CONNEXION, TOctetsTcp(12));
  EXPECT_EQ(Serveur->TableClientConnecte()->Nombre(), 3u);
  // A relay's child cannot act as a relay itself.
  const int32_t e = Enfant(3, 7);
  Loguer(e, GP_Relais);
  Rapports.clear();
  Recevoir(3, CM_DEMANDER_IDENT_CONNEXION, p, {e, GE_Unique});
  // Four records: the three connections and the child created just above. The request made in the
  // child's name is reported and adds nothing.
  EXPECT_EQ(Serveur->TableClientConnecte()->Nombre(), 4u);
  EXPECT_EQ(Rapports.size(), 1u);
  // The others were not disturbed.
  EXPECT_TRUE(Present(a) && Present(r) && Present(x));
}

// --- Activity.

TEST_F(ServeurTcp, LeControleDActiviteCoupeLesSilencieuxEtGardeLesActifs) {
  Activer();
  Serveur->SetDeconnecterClientsMorts(true);
  // s stays silent from the start, v and r send something every six controls, and e has no traffic
  // of its own.
  const int32_t s = Connecter(1, 1), v = Connecter(2, 2), r = Connecter(3, 3);
  Loguer(r, GP_Relais);
  const int32_t e = Enfant(3, 1);
  for (int k = 1; k <= 40; ++k) {
    Tic();
    if (k % 6 == 0) {
      // An empty order 0 is enough to count as activity. At one every 60 seconds the credit of 18
      // controls does not run out.
      Recevoir(2, 0, {});
      Recevoir(3, 0, {});
    }
    if (k == 18) {
      // Fixes the exact limit: after 18 controls, 180 seconds, the silent client is still there,
      // and it is gone at the nineteenth.
      EXPECT_TRUE(Present(s));
    }
    if (k == 19) {
      EXPECT_FALSE(Present(s));
    }
  }
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  EXPECT_TRUE(Present(v));
  EXPECT_TRUE(Present(r));
  // The child never sent a frame itself and survives with its relay: its silence must not get it
  // cut while the relay's socket is alive.
  EXPECT_TRUE(Present(e));
  // Off: nobody is controlled any more.
  Serveur->SetDeconnecterClientsMorts(false);
  // Thirty controls without any traffic, well past the 19 that cut the silent client, so only the
  // setting just changed explains that v remains.
  Tic(30);
  EXPECT_TRUE(Present(v));
}

// --- Disconnection.

TEST_F(ServeurTcp, UnSignalDeDeconnexionPartAvantLaFermetureDifferee) {
  Activer();
  const int32_t a = Connecter(1);
  Serveur->DeconnecterClient(a, MDA_DeconnexionParAdministrateur, 45000.5);
  const auto LRecus = Recus(1);
  ASSERT_EQ(LRecus.size(), 1u);
  EXPECT_EQ(LRecus[0].OrdreID, CM_DECONNEXION);
  // The layout of the signal: the cause in the first byte and the date as a double at offset 8, 16
  // bytes in all.
  ASSERT_EQ(LRecus[0].Parametres.size(), 16u);
  EXPECT_EQ(LRecus[0].Parametres[0], MDA_DeconnexionParAdministrateur);
  EXPECT_FALSE(Couche->Connexions[1].Fermee);
  // The closing comes 100 ms after the signal, which gives the frame time to leave. The test stops
  // at 99 ms to see the client still present, then adds the last millisecond.
  Horloge.Avancer(99ms);
  while (Boucle.TraiterMessage()) {
  }
  EXPECT_TRUE(Present(a));
  Horloge.Avancer(1ms);
  while (Boucle.TraiterMessage()) {
  }
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  EXPECT_FALSE(Present(a));
}

TEST_F(ServeurTcp, DeconnexionApplicativeDuClient) {
  Activer();
  const int32_t a = Connecter(1);
  std::vector<std::tuple<int32_t, int, double>> LRecues;
  Serveur->OnDeconnexionApplicatif = [&](TCommunicationTcp*, int32_t i,
                                         TypeModeDeconnexionApplicatif m, double d) {
    LRecues.push_back({i, m, d});
  };
  TOctetsTcp p(16, 0);
  p[0] = MDA_DeconnexionSurMiseEnVeille;
  const double LDate = 46000.25;
  // The date goes to offset 8 and the bytes between it and the cause stay zero. The copy is byte
  // by byte, as a byte buffer gives no guarantee of alignment.
  std::memcpy(p.data() + 8, &LDate, 8);
  // The frame after CM_DECONNEXION waits for the next receive event.
  TOctetsTcp t = TCommunicationIp::ConstruireTrame(CM_DECONNEXION, 1, {}, p);
  const TOctetsTcp n = TCommunicationIp::ConstruireTrame(CM_DECONNEXION, 1, {}, p);
  t.insert(t.end(), n.begin(), n.end());
  Couche->Evenements->SocketLue(1, t.data(), t.size());
  // Both frames arrived in the same read, but only the first was handled: reading stops after a
  // disconnection order.
  ASSERT_EQ(LRecues.size(), 1u);
  EXPECT_EQ(LRecues[0],
            (std::tuple<int32_t, int, double>{a, MDA_DeconnexionSurMiseEnVeille, LDate}));
}

TEST_F(ServeurTcp, UneLectureQuiLeveDeconnecteCeClientEtLeJournalise) {
  auto LJournaux = Nouveau<TJournauxTcp>();
  // While this object is registered, the server finds the journal through the extensions
  // dictionary.
  TInscriptionExtensions LInscription(
      IJournauxEvenements::IID,
      IPtr<IInterface>(static_cast<IJournauxEvenements*>(LJournaux.get())));
  Activer();
  const int32_t a = Connecter(1, 1), b = Connecter(2, 2);
  Serveur->IdentQuiLeve = a;
  Recevoir(1, 0, {});
  // Withdrawn before the checks, so that what the second client does afterwards cannot add entries
  // to the list being compared.
  LInscription.Retirer();
  EXPECT_FALSE(Present(a));
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  ASSERT_EQ(LJournaux->Entrees.size(), 1u);
  // The entry names the class of the exception, its message and the place that handled it. The
  // exception does not leave SocketLue.
  EXPECT_EQ(LJournaux->Entrees[0],
            "Base|Anomalie|1|Exception EInvalidOperation : lecture impossible|"
            "GestionExceptionErreurCommunication");
  Recevoir(2, 0, {});
  EXPECT_TRUE(Present(b));
  // The failure of one client does not disturb the next: its read is handled and the layer is told
  // that it was consumed.
  EXPECT_EQ(Couche->Connexions[2].LecturesConsommees, 1);
}

// Refuses 10.0.0.91 for two minutes, and relays everywhere.
class TBlackListageRefusTcp : public TBlackListageClientServeur {
 public:
  void EnregistrerResultatEvenement(const UString&, const UString&, const UString&, bool,
                                    const UString&) override {}
  bool AutoriserEvenement(const UString& AIp, const UString&, TDateTime& ADelai) override {
    // The delay is a number of days: 2 / (24 * 60) is two minutes, which the journal entry shows
    // as 120 s.
    ADelai = 2.0 / (24 * 60);
    return AIp != u"10.0.0.91";
  }
  // Answering false means that no address may announce itself as a relay, which is the second kind
  // of refusal tested below.
  bool EstUneIPRelaisAutorise(const UString&) override { return false; }
};

TEST_F(ServeurTcp, UneConnexionRefuseeEstJournaliseeAvecSaRaisonUneFoisParMinute) {
  auto LJournaux = Nouveau<TJournauxTcp>();
  TInscriptionExtensions LInscription(
      IJournauxEvenements::IID,
      IPtr<IInterface>(static_cast<IJournauxEvenements*>(LJournaux.get())));
  // Declared before the server, which receives a pointer to it, and so destroyed after it.
  TBlackListageRefusTcp LRefus;
  auto c = std::make_unique<TCoucheSocketEssai>();
  TCoucheSocketEssai* LCouche = c.get();
  // A separate server, because the blacklist is given at construction and the fixture's server has
  // none. It owns its layer, hence the pointer taken beforehand.
  TCommunicationTcpServeur LServeur(std::move(c), &LRefus);
  LServeur.SetPortLocal(u"55201");
  ASSERT_TRUE(LServeur.Activer(true));
  // A blacklisted address: closed at once, journalled once for repeated tries.
  for (TIdSocket s : {1, 2}) {
    LCouche->Connexions[s];
    LCouche->Evenements->SocketAcceptee(s, AdresseTcp(91));
    EXPECT_TRUE(LCouche->Connexions[s].Fermee);
  }
  // A kind of peer its address may not be: told why, and journalled.
  LCouche->Connexions[3];
  // Address 92 passes the blacklist at connection. The refusal comes later, when the host record
  // says GP_Relais.
  LCouche->Evenements->SocketAcceptee(3, AdresseTcp(92));
  TEnvoiHostClient h;
  h.FGenreProcess = GP_Relais;
  h.FHost = u"relais";
  const TOctetsTcp t =
      TCommunicationIp::ConstruireTrame(CM_ENVOYER_HOST, 1, {}, h.Serialiser(VHC_HostClient));
  LCouche->Evenements->SocketLue(3, t.data(), t.size());
  LInscription.Retirer();
  EXPECT_EQ(LJournaux->Entrees,
            (std::vector<std::string>{
                "Sécurité|Informations|1|Connexion tcp de 10.0.0.91 refusée : adresse en liste "
                "noire pour encore 120 s|ConnexionRefusee",
                "Sécurité|Informations|1|Connexion tcp de 10.0.0.92 refusée : adresse non "
                "autorisée pour un poste de ce genre (genre 5)|ConnexionRefusee"}));
}

// --- Host records.

TEST_F(ServeurTcp, UnHostClientEstReponduDansLaDispositionCorrespondante) {
  Activer();
  Serveur->SetGenreApplication(GP_Serveur);
  const int32_t a = Connecter(1, 1), b = Connecter(2, 2);
  std::vector<int32_t> LRecus;
  Serveur->OnReceptionHostClient = [&](TCommunicationIp*, int32_t i, const TEnvoiHostClient& h) {
    EXPECT_EQ(h.FHost, u"poste-1");
    LRecus.push_back(i);
    return true;
  };
  TEnvoiHostClient h;
  h.FGenreProcess = GP_Client;
  h.FGenreProduit = PCV_MALVERO;
  h.FHost = u"poste-1";
  // A zero address stands for an unused place and must be dropped. The other, C0 A8 01 05, reads
  // 192.168.1.5.
  h.FAdressesIpLocales = {0, htonl(0xC0A80105)};
  const TOctetsTcp LBinaire = h.Serialiser(VHC_HostClientAvant2013);
  ASSERT_EQ(LBinaire.size(), 306u);
  Recevoir(1, CM_ENVOYER_HOST, LBinaire);
  auto LRep = Recus(1);
  ASSERT_EQ(LRep.size(), 1u);
  EXPECT_EQ(LRep[0].OrdreID, CM_ENVOYER_HOST);
  // A client that speaks the old fixed layout of 306 bytes is answered in the old server layout,
  // 361 bytes, and not in the XML one, which it could not read.
  EXPECT_EQ(LRep[0].Parametres.size(), 361u);
  const TypeClientIP c = Client(a);
  EXPECT_EQ(c.GenreClient, GP_Client);
  EXPECT_EQ(c.Host, u"poste-1");
  Recevoir(2, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
  LRep = Recus(2);
  ASSERT_EQ(LRep.size(), 1u);
  TEnvoiHostServeur s;
  TypeVersionHostServeur v;
  ASSERT_TRUE(s.Deserialiser(LRep[0].Parametres, v));
  // The second client used the current layout, so the answer can be read back as VHS_HostServeur
  // and carries the kind the server was given above.
  EXPECT_EQ(v, VHS_HostServeur);
  EXPECT_EQ(s.FGenreProcess, GP_Serveur);
  EXPECT_EQ(LRecus, (std::vector<int32_t>{a, b}));
  // The XML layout carries the product and the sender's non-zero addresses.
  const TypeClientIP d = Client(b);
  // The kind of business is deduced from the product in the record, PCV_MALVERO, and is not sent
  // as such.
  EXPECT_EQ(d.GenreClientMetier, GCM_VIESCOLAIRE);
  EXPECT_EQ(d.AdressesIpLocales, std::vector<UString>{u"192.168.1.5"});
}

TEST_F(ServeurTcp, CeQuUneLecturePartEnUneEcritureParClientEtDansLOrdre) {
  Activer();
  const int32_t a = Connecter(1, 1), b = Connecter(2, 2);
  const TOctetsTcp t = TrameHostPoste1();
  // Three host records in one read, while the socket takes only part of
  // the first write: three answers, in order, the rest queued.
  TOctetsTcp LTrois = t;
  // Appends the record twice more, so the single read holds three whole frames.
  for (int k = 0; k < 2; ++k) LTrois.insert(LTrois.end(), t.begin(), t.end());
  const int LAvant = Couche->Connexions[1].Ecritures;
  Couche->Connexions[1].Capacites = {100};
  Couche->Evenements->SocketLue(1, LTrois.data(), LTrois.size());
  // Three answers but one write: they are gathered during the read. The socket took 100 bytes of
  // it and the rest waits in the queue.
  EXPECT_EQ(Couche->Connexions[1].Ecritures, LAvant + 1);
  EXPECT_EQ(Couche->Connexions[1].Ecrits.size(), 100u);
  EXPECT_GT(FileEnvoi(a), 0u);
  // Stands for the event that the socket can be written again. The limit of 100 was used up, so
  // the rest leaves at once.
  Serveur->EcritureSocket(1);
  const auto LRep = Recus(1);
  ASSERT_EQ(LRep.size(), 3u);
  for (const auto& o : LRep) EXPECT_EQ(o.OrdreID, CM_ENVOYER_HOST);
  EXPECT_EQ(FileEnvoi(a), 0u);
  // Outside a read, a send leaves at once.
  const int LEcritures = Couche->Connexions[2].Ecritures;
  Serveur->EnvoyerOrdreNul(b);
  // The count is compared with the value taken just before, because the connection may already
  // have had writes.
  EXPECT_EQ(Couche->Connexions[2].Ecritures, LEcritures + 1);
}

// The frames of small records are built once per content and kept: each
// record sent, of any length (the longer ones are not kept), sent again
// after thousands of other contents or differing from another only by its
// length, leaves as its own frame, in the order sent.
TEST_F(ServeurTcp, ChaqueRecordPartDansSaTrameMemeApresDesMilliersDAutres) {
  Activer();
  const int32_t a = Connecter(1, 1);
  Loguer(a);
  struct TEnvoi {
    uint32_t Ordre;
    TypeInfosEchange Infos;
    TOctetsTcp Octets;
  };
  std::vector<TEnvoi> LEnvois;
  const auto Envoyer = [&](const TEnvoi& e) {
    // Sends to client a alone, while the frame carries the exchange data it is given. The two
    // destinations below therefore make different frames of the same content, and must not be
    // taken for one another.
    Serveur->EnvoyerOrdreRecordAuSeul(a, e.Infos, e.Ordre, 1,
                                      static_cast<uint32_t>(e.Octets.size()), e.Octets.data());
    LEnvois.push_back(e);
  };
  const TypeInfosEchange LDestinations[] = {TCommunicationTcpServeur::ATousLesClientsLogues(),
                                            {a, GE_Unique}};
  for (uint32_t k = 0; k < 6000; ++k) {
    // Lengths run from 0 to 20, which covers the empty record, those short enough to be kept and
    // the longer ones.
    TOctetsTcp o(k % 21, 0);
    // At most 4 bytes of the counter are copied and the rest stay zero. Records shorter than that
    // hold a cut value, so the same small contents come back many times, also with other lengths.
    if (!o.empty()) std::memcpy(o.data(), &k, std::min<size_t>(o.size(), sizeof k));
    // Three order numbers combined with two destinations, the latter changing every three rounds,
    // so that equal bytes are sent under different headers.
    Envoyer({700 + k % 3, LDestinations[k / 3 % 2], o});
    // An early content again, kept in an older generation or built again.
    if (k % 7 == 0) Envoyer(TEnvoi(LEnvois[LEnvois.size() / 3]));
  }
  const auto LRecus = Recus(1);
  ASSERT_EQ(LRecus.size(), LEnvois.size());
  for (size_t k = 0; k < LRecus.size(); ++k) {
    ASSERT_EQ(LRecus[k].OrdreID, LEnvois[k].Ordre) << "frame " << k;
    // The exchange data are compared as well as the bytes: a frame wrongly taken from the kept
    // ones could have the right content and the wrong header.
    ASSERT_EQ(LRecus[k].InfosEchange, LEnvois[k].Infos) << "frame " << k;
    ASSERT_EQ(LRecus[k].Parametres, LEnvois[k].Octets) << "frame " << k;
  }
}

TEST_F(ServeurTcp, CeQuUnLotDeLecturesEnvoieAttendSaFinEtPartEnUneEcritureParClient) {
  Activer();
  Couche->Lots = true;
  const int32_t a = Connecter(1, 1), b = Connecter(2, 2);
  const TOctetsTcp t = TrameHostPoste1();
  const int LAvant[2] = {Couche->Connexions[1].Ecritures, Couche->Connexions[2].Ecritures};
  // Two reads of one batch, then a send to everyone before the batch ends:
  // nothing is written until the end, then one write per client with its
  // frames in the order they were sent.
  Couche->Evenements->SocketLue(1, t.data(), t.size());
  Couche->Evenements->SocketLue(2, t.data(), t.size());
  // Sent outside a read but while the batch is open, so it waits too and goes behind the answers
  // already queued.
  Serveur->EnvoyerOrdre(TCommunicationTcpServeur::ATousLesClientsConnectes(), 0, 1);
  EXPECT_EQ(Couche->Connexions[1].Ecritures, LAvant[0]);
  EXPECT_EQ(Couche->Connexions[2].Ecritures, LAvant[1]);
  EXPECT_GT(FileEnvoi(a), 0u);
  // One request for the end of the batch, although two clients were read in it.
  ASSERT_EQ(Couche->FinsLot.size(), 1u);
  Couche->FinLot();
  for (TIdSocket s : {TIdSocket{1}, TIdSocket{2}}) {
    // One write for two frames: the answer to the host record, then the broadcast, in the order
    // they were sent.
    EXPECT_EQ(Couche->Connexions[s].Ecritures, LAvant[s - 1] + 1);
    const auto LRecus = Recus(s);
    ASSERT_EQ(LRecus.size(), 2u);
    EXPECT_EQ(LRecus[0].OrdreID, CM_ENVOYER_HOST);
    EXPECT_EQ(LRecus[1].OrdreID, 0u);
  }
  EXPECT_EQ(FileEnvoi(a), 0u);
  EXPECT_EQ(FileEnvoi(b), 0u);
  // Once the batch is over, a send leaves at once; a client closed while a
  // batch is open gets what was queued for it first.
  Serveur->EnvoyerOrdreNul(b);
  // Two more than at the start: one write at the end of the batch and one for the order just sent.
  EXPECT_EQ(Couche->Connexions[2].Ecritures, LAvant[1] + 2);
  EXPECT_TRUE(Couche->FinsLot.empty());
  Couche->Evenements->SocketLue(1, t.data(), t.size());
  EXPECT_EQ(Couche->Connexions[1].Ecritures, LAvant[0] + 1);
  Serveur->DeconnecterClient(a, MDA_Aucun);
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  // Two frames from the first batch and the answer of the second, written just before the closing.
  // MDA_Aucun sends no disconnection order and closes without the delay.
  EXPECT_EQ(Recus(1).size(), 3u);
  // The batch ends after its client has gone; the server must cope with finding nobody to write
  // to.
  Couche->FinLot();
  EXPECT_FALSE(Present(a));
}

TEST_F(ServeurTcp, UneDiffusionSeuleAttendSonDelaiOuLaProchaineEcritureDuClient) {
  Activer();
  Couche->Lots = true;
  const int32_t a = Connecter(1, 1), b = Connecter(2, 2);
  const TOctetsTcp t = TrameHostPoste1();
  const auto LToutLeMonde = TCommunicationTcpServeur::ATousLesClientsConnectes();
  // A read of client 1 and a broadcast in one batch: client 1 gets both at
  // the batch's end, client 2 its broadcast only once the delay has passed
  // (the timer of an idle loop).
  Couche->Evenements->SocketLue(1, t.data(), t.size());
  Serveur->EnvoyerOrdre(LToutLeMonde, 0, 1);
  Couche->FinLot();
  EXPECT_EQ(Recus(1).size(), 2u);
  EXPECT_EQ(FileEnvoi(a), 0u);
  EXPECT_TRUE(Recus(2).empty());
  EXPECT_GT(FileEnvoi(b), 0u);
  // One millisecond short of the delay, nothing may leave for client 2. The next millisecond makes
  // the timer due.
  Horloge.Avancer(std::chrono::milliseconds(KDelaiEnvoisDiffusion - 1));
  while (Boucle.TraiterMessage()) {
  }
  EXPECT_TRUE(Recus(2).empty());
  Horloge.Avancer(1ms);
  while (Boucle.TraiterMessage()) {
  }
  ASSERT_EQ(Recus(2).size(), 1u);
  EXPECT_EQ(FileEnvoi(b), 0u);
  // A loop never idle: the end of the first batch after the delay writes it.
  Couche->Evenements->SocketLue(1, t.data(), t.size());
  Serveur->EnvoyerOrdre(LToutLeMonde, 0, 1);
  Couche->FinLot();
  EXPECT_EQ(Recus(2).size(), 1u);
  // The clock moves but the loop is not run, so the timer cannot fire. The broadcast has to leave
  // with the end of the next batch, although that batch concerns client 1 alone.
  Horloge.Avancer(std::chrono::milliseconds(KDelaiEnvoisDiffusion));
  Couche->Evenements->SocketLue(1, t.data(), t.size());
  Couche->FinLot();
  EXPECT_EQ(Recus(2).size(), 2u);
  // A broadcast waiting goes out ahead of the client's next frame.
  Couche->Evenements->SocketLue(1, t.data(), t.size());
  Serveur->EnvoyerOrdre(LToutLeMonde, 0, 1);
  Couche->Evenements->SocketLue(2, t.data(), t.size());
  Couche->FinLot();
  const auto LRecus = Recus(2);
  // Two broadcasts received earlier, then the waiting one and the answer to the read, in that
  // order: the delayed frame does not let a newer one pass ahead.
  ASSERT_EQ(LRecus.size(), 4u);
  EXPECT_EQ(LRecus[2].OrdreID, 0u);
  EXPECT_EQ(LRecus[3].OrdreID, CM_ENVOYER_HOST);
  EXPECT_EQ(FileEnvoi(b), 0u);
}

TEST_F(ServeurTcp, UnHostDUnAutreGenreOuIlliibleEstIgnoreEtLaConnexionReste) {
  Activer();
  const int32_t a = Connecter(1);
  bool LRecu = false;
  Serveur->OnReceptionHostClient = [&](TCommunicationIp*, int32_t, const TEnvoiHostClient&) {
    return LRecu = true;
  };
  TEnvoiHostClient h;
  // A readable record, but of a kind that this server does not accept as a client, so it is
  // ignored before the owner's handler is called.
  h.FGenreProcess = GP_Controleur;
  Recevoir(1, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
  Recevoir(1, CM_ENVOYER_HOST, TOctetsTcp(300, 0xFF));
  EXPECT_FALSE(LRecu);
  EXPECT_TRUE(Recus(1).empty());
  EXPECT_TRUE(Present(a));
  // The refused record left no trace: the kind stays unknown and the connection goes on, without
  // any answer.
  EXPECT_EQ(Client(a).GenreClient, GP_Inconnu);
}

// --- Activation.

TEST_F(ServeurTcp, LePortEstUnNombreOuUnNomDeService) {
  struct TCas {
    UString Port;
    uint16_t Attendu;
  };
  // A number, a service name, and 0, which leaves the choice to the layer; the test layer gives
  // 40000. GetPortNum reports the port really in use and not the text that was set.
  const TCas LCas[] = {{u"55200", 55200}, {u"http", 80}, {u"0", 40000}};
  for (const TCas& k : LCas) {
    Serveur->SetPortLocal(k.Port);
    ASSERT_TRUE(Serveur->Activer(true)) << essai::S(k.Port);
    EXPECT_EQ(Serveur->GetPortNum(), k.Attendu);
    EXPECT_TRUE(Couche->Ecoute);
    // The same server is activated again in the next turn, so each deactivation must leave it
    // ready to start over.
    ASSERT_TRUE(Serveur->Desactiver(MDA_Aucun, true));
    EXPECT_FALSE(Couche->Ecoute);
  }
}

TEST_F(ServeurTcp, UnPortInconnuOuPrisLaisseInactif) {
  // An unknown name, a number above 65535 and an empty text. All three are refused before any
  // table is created.
  for (const UString p : {u"service-qui-n-existe-pas", u"70000", u""}) {
    Serveur->SetPortLocal(p);
    EXPECT_THROW(Serveur->Activer(true), EConversionPortImpossible) << essai::S(p);
    EXPECT_FALSE(Serveur->Actif());
    EXPECT_EQ(Serveur->TableClientConnecte(), nullptr);
  }
  Serveur->SetPortLocal(u"55200");
  Couche->PortPris = true;
  Couche->ProcessusPortPris = u"autre-serveur";
  try {
    Serveur->Activer(true);
    // Reached only if no exception came. Without this line the test would succeed silently on an
    // activation that should have failed.
    ADD_FAILURE() << "activated on a taken port";
  } catch (const EActivationImpossible& e) {
    // The message names the process that holds the port, which is what the person starting the
    // server needs to know.
    EXPECT_NE(essai::S(e.Message()).find("autre-serveur"), std::string::npos);
    EXPECT_EQ(e.PortNum(), 55200);
  }
  EXPECT_FALSE(Serveur->Actif());
  // The port is taken only after the table has been announced, so a failed activation must also
  // announce its end; otherwise an owner would keep a list that no longer exists.
  EXPECT_EQ(Notifications.back().Genre, GCTC_Finalisation);
}

TEST_F(ServeurTcp, LaDesactivationAvecMotifPrevientChaqueClientAvantDeFermer) {
  Activer();
  Connecter(1, 1);
  Connecter(2, 2);
  Notifications.clear();
  ASSERT_TRUE(Serveur->Desactiver(MDA_ArretFonctionServeur, true));
  for (TIdSocket s : {TIdSocket(1), TIdSocket(2)}) {
    // The layer's entries outlive the clients, so what was written can still be read after the
    // table is gone.
    const auto r = Recus(s);
    ASSERT_EQ(r.size(), 1u) << s;
    EXPECT_EQ(r[0].OrdreID, CM_DECONNEXION);
    EXPECT_EQ(r[0].Parametres[0], MDA_ArretFonctionServeur);
    EXPECT_TRUE(Couche->Connexions[s].Fermee);
  }
  EXPECT_EQ(Serveur->TableClientConnecte(), nullptr);
  ASSERT_FALSE(Notifications.empty());
  EXPECT_EQ(Notifications.back().Genre, GCTC_Finalisation);
}

TEST_F(ServeurTcp, LesOrdresObjetsVontAuxTraitementsDuProprietaire) {
  Activer();
  const int32_t a = Connecter(1);
  std::vector<uint32_t> LOrdres;
  Serveur->TraitementEnvoiOrdreReseau = [&](const sockaddr_in&, const TypeInfosEchange& i,
                                            uint32_t o, const uint8_t*, uint32_t) {
    EXPECT_EQ(i.IdentConnexion, a);
    LOrdres.push_back(o);
    return true;
  };
  // 277 bytes is the smallest request accepted here; the one of 276 below is ignored and does not
  // reach the handler.
  Recevoir(1, CM_ENVOYER_OrdreReseau, TOctetsTcp(277));
  Recevoir(1, CM_REPONDRE_OrdreReseau, TOctetsTcp(262));  // no handler set: consumed
  Recevoir(1, CM_ENVOYER_OrdreReseau, TOctetsTcp(276));   // too short
  EXPECT_EQ(LOrdres, std::vector<uint32_t>{CM_ENVOYER_OrdreReseau});
  // With no authorisation handler the answer is no: an order must be allowed explicitly.
  EXPECT_FALSE(Serveur->OrdreReseauAutorise(a, u"X", 0, 0));
  Serveur->SurTraitementOrdreReseauAutorise = [](int32_t, const UString& n, int32_t, int32_t) {
    return n == u"X";
  };
  EXPECT_TRUE(Serveur->OrdreReseauAutorise(a, u"X", 0, 0));
  // The handler would accept this name, but the connection does not exist, and that is enough for
  // a refusal.
  EXPECT_FALSE(Serveur->OrdreReseauAutorise(a + 50, u"X", 0, 0));
}

// Without handlers of the owner, the network orders' own handlers run: an
// unauthorised request is answered with an exception order on its own
// connection alone (its block names every connection); an authorised one
// reaches ExecuterOrdreReseau with its bytes.
TEST_F(ServeurTcp, LesOrdresObjetsSansTraitementPassentParLeurAutorisation) {
  Activer();
  const int32_t a = Connecter(1);
  TypeEnteteEnvoiOrdre LEntete;
  LEntete.NomOrdre = u"TOrdreInconnuEssai";
  const TOctetsTcp LCorps{1, 0xFF, 0xFF};  // waiting, then bytes never read
  Recevoir(1, CM_ENVOYER_OrdreReseau,
           EcrireEnvoiOrdre(LEntete, LCorps.data(), static_cast<uint32_t>(LCorps.size())));
  auto r = Recus(1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].OrdreID, CM_REPONDRE_OrdreReseau);
  // The size is checked before the name is read from the start of the block, as a shorter answer
  // would make the copy below read past its end.
  ASSERT_GE(r[0].Parametres.size(), KTailleEnteteReponseOrdre);
  TypeChaineCourte128 LNom;
  std::memcpy(&LNom, r[0].Parametres.data(), sizeof(LNom));
  EXPECT_EQ(LNom.Texte(), u"TOrdreDeclencherException");

  Serveur->SurTraitementOrdreReseauAutorise = [](int32_t, const UString& n, int32_t, int32_t) {
    return n == u"TOrdreInconnuEssai";
  };
  std::vector<uint8_t> LRecu;
  int32_t LExpediteur = 0;
  Serveur->ExecuterOrdreReseau = [&](TCommunicationIp*, const sockaddr_in&,
                                     const TypeInfosEchange& i, const TypeChaineCourte128&, int32_t,
                                     int32_t, std::vector<uint8_t>& o) {
    LExpediteur = i.IdentConnexion;
    LRecu = o;
    return true;
  };
  Recevoir(1, CM_ENVOYER_OrdreReseau,
           EcrireEnvoiOrdre(LEntete, LCorps.data(), static_cast<uint32_t>(LCorps.size())));
  // The handler gets the body without its header, exactly as sent, including the bytes that the
  // refused attempt did not read.
  EXPECT_EQ(LRecu, LCorps);
  EXPECT_EQ(LExpediteur, a);
  EXPECT_EQ(Recus(1).size(), 1u);  // nothing more answered by the transport
}

// --- Client side.

class ClientTcp : public ::testing::Test {
 protected:
  // Fixture of the client side, built like the server's: the layer is observed through a raw
  // pointer and belongs to the client. Nothing connects before a test calls Activer.
  ClientTcp() {
    auto c = std::make_unique<TCoucheSocketEssai>();
    Couche = c.get();
    Client = std::make_unique<TCommunicationTcp>(std::move(c));
    Client->SetIpServeur(u"127.0.0.1");
    Client->SetPortDistant(u"55200");
  }
  TCoucheSocketEssai* Couche = nullptr;
  std::unique_ptr<TCommunicationTcp> Client;
  TPairTcp Pair;
};

TEST_F(ClientTcp, SeConnecteEnvoieDansLOrdreEtSuitLaFermeture) {
  int LConnexions = 0, LDeconnexions = 0;
  Client->SurConnexion = [&](TCommunicationTcp*, int32_t, int32_t) { ++LConnexions; };
  Client->SurDeconnexion = [&](TCommunicationTcp*, int32_t, int32_t) { ++LDeconnexions; };
  ASSERT_TRUE(Client->Activer(true));
  EXPECT_EQ(Couche->AdresseConnectee, u"127.0.0.1");
  EXPECT_EQ(Couche->PortConnecte, 55200);
  EXPECT_EQ(LConnexions, 1);
  // The number the test layer gives to an outgoing connection.
  const TIdSocket s = 1000;
  // The first write takes 10 bytes, less than the first frame, so the second order is sent while
  // part of the first still waits. The peer must find two whole frames, in order.
  Couche->Connexions[s].Capacites = {10, 0};
  Client->EnvoyerOrdreRecord({0, GE_Unique}, 0x40001, 1, 3, "abc");
  Client->EnvoyerOrdreRecord({0, GE_Unique}, 0x40001, 1, 3, "def");
  Couche->Evenements->SocketPretePourEcriture(s);
  const auto r = Pair.Decoder(Couche->Connexions[s].Ecrits);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].Parametres, (TOctetsTcp{'d', 'e', 'f'}));
  // The server's CM_DECONNEXION reaches OnDeconnexionApplicatif.
  std::vector<int> LCauses;
  Client->OnDeconnexionApplicatif = [&](TCommunicationTcp*, int32_t,
                                        TypeModeDeconnexionApplicatif m,
                                        double) { LCauses.push_back(m); };
  TOctetsTcp p(16, 0);
  p[0] = MDA_ArretFonctionServeur;
  const TOctetsTcp t = TCommunicationIp::ConstruireTrame(CM_DECONNEXION, 1, {}, p);
  Couche->Evenements->SocketLue(s, t.data(), t.size());
  EXPECT_EQ(LCauses, std::vector<int>{MDA_ArretFonctionServeur});
  // 104 is the Linux code for a connection reset by the peer. The client becomes inactive, calls
  // SurDeconnexion once and keeps the translated code 10054.
  Couche->Evenements->SocketFermee(s, 104);
  EXPECT_EQ(LDeconnexions, 1);
  EXPECT_FALSE(Client->Actif());
  EXPECT_EQ(Client->CodeErreur(), 10054);  // the reset as the owners test it
}

TEST_F(ClientTcp, UnPortInconnuOuUnRefusLaisseInactif) {
  Client->SetPortDistant(u"pas-un-service");
  EXPECT_THROW(Client->Activer(true), EConversionPortImpossible);
  EXPECT_FALSE(Client->Actif());
  // The same client is used again: the failure on the port name must not prevent another try,
  // which this time fails at the connection, with a different exception.
  Client->SetPortDistant(u"55200");
  Couche->ConnexionRefusee = true;
  EXPECT_THROW(Client->Activer(true), EErreurReseau);
  EXPECT_FALSE(Client->Actif());
}

}  // namespace
}  // namespace tessaron
