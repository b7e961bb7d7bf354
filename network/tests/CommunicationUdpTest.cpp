// The UDP transport and presence discovery over a test datagram layer (and
// once over loopback): presence requests and their answers, present peers and
// their silence, the presence limiter on a test clock, refused senders, own
// broadcasts, object orders from datagrams, activation errors, floods.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "essais/HorlogeEssai.h"
#include "essais/Textes.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/BlackListageClientServeur.h"
#include "network/BlackListageLimitationDemandeDePresence.h"
#include "network/BufferDynamique.h"
#include "network/CommunicationUdp.h"
#include "network/CvIPEndPoint.h"
#include "network/EnvoiHost.h"
#include "network/TraitementOrdreReseau.h"

namespace tessaron {
namespace {

using TOctetsUdp = std::vector<uint8_t>;

sockaddr_in AdresseUdp(uint32_t AAdresse, uint16_t APort = 40000) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  a.sin_addr.s_addr = htonl(AAdresse);
  return a;
}

struct TEnvoiUdp {
  sockaddr_in Destination;
  TOctetsUdp Octets;
};

// A datagram layer that keeps what is sent; the test plays the datagrams.
class TCoucheDatagrammeEssai : public ICoucheDatagramme {
 public:
  void SetEvenements(IEvenementsDatagramme* A) override { Evenements = A; }
  // A preset error is returned before anything is stored, so Ouverte stays false after a refused
  // opening. Port 0 is answered with 41000, the way a system would pick a free port; another port
  // is reported back unchanged.
  int Ouvrir(const UString& AAdresse, uint16_t APort, uint16_t& APortLie) override {
    if (ErreurOuverture) return ErreurOuverture;
    Adresse = AAdresse;
    APortLie = APort == 0 ? 41000 : APort;
    Ouverte = true;
    return 0;
  }
  void Fermer() override { Ouverte = false; }
  // Copies the octets, since the caller's buffer need not outlive the call. The datagram is
  // recorded even when ErreurEnvoi makes the send fail, so Envois counts attempts and not
  // successes.
  int Envoyer(const sockaddr_in& ADestination, const uint8_t* AOctets, size_t ATaille) override {
    Envois.push_back({ADestination, TOctetsUdp(AOctets, AOctets + ATaille)});
    return ErreurEnvoi;
  }
  bool Ouvert() const override { return Ouverte; }

  // Not owned. Tests call DatagrammeRecu and ErreurDatagramme through it to play the network's
  // side, so it must have been set by the transport first.
  IEvenementsDatagramme* Evenements = nullptr;
  std::vector<TEnvoiUdp> Envois;
  UString Adresse;
  bool Ouverte = false;
  int ErreurOuverture = 0;
  int ErreurEnvoi = 0;
};

// The reading end of the tests: turns the octets a server sent back into orders, so that
// assertions bear on order identifiers and parameters rather than on raw frames.
class TPairUdp : public TCommunicationIp {
 public:
  TPairUdp() { Activer(true); }
  UString PortServeur() const override { return u"0"; }
  // Each call starts from an empty buffer, so a frame cut at the end of one datagram is not
  // completed by the next. The loop takes out whole frames until none is left, which also covers
  // several orders in one datagram.
  std::vector<TOrdreDecode> Decoder(const TOctetsUdp& AOctets) {
    TBufferDynamique q;
    q.Put(AOctets.data(), AOctets.size());
    std::vector<TOrdreDecode> r;
    TOrdreDecode o;
    while (DecoderTrameOrdre(q, sockaddr_in{}, {}, u"", o)) r.push_back(o);
    return r;
  }
};

TOctetsUdp TrameUdp(uint32_t AOrdre, const TOctetsUdp& AParametres) {
  return TCommunicationIp::ConstruireTrame(AOrdre, 0, {}, AParametres);
}

// The parameters are the fixed 12 octets: for "Client", the kind 3, the length 6, the six letters,
// then four zeros.
TOctetsUdp DemandePresence() {
  const auto p = ConstruirePresenceDemande(GP_Client, u"Client");
  return TrameUdp(CM_DEMANDER_PRESENCE, TOctetsUdp(p.begin(), p.end()));
}

// Flattens each event into one "a|b|number|c|d" string, so a test can compare the start of an
// entry and leave out the part that depends on the system's error text.
class TJournauxUdp : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxUdp, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxUdp() : TObjetInterfacable(true) {}
  std::vector<std::string> Entrees;
  void AjouterEvenement(const UString& c, const UString& t, int32_t n, const UString& x,
                        const UString& y) override {
    Entrees.push_back(essai::S(c) + "|" + essai::S(t) + "|" + std::to_string(n) + "|" +
                      essai::S(x) + "|" + essai::S(y));
  }
};

// Holds a server on the test layer. Datagrams go in through Recevoir and answers are read back
// with EnvoisA, without a socket and without turning the loop.
class ServeurUdp : public ::testing::Test {
 protected:
  ServeurUdp() { Creer(nullptr, nullptr); }

  // Replaces the server, so it must run before Activer when a test needs a blacklist or a limiter:
  // port, local addresses and callbacks are all set again here. The old server is destroyed first,
  // and Couche dangles until it is reassigned.
  void Creer(TBlackListageClientServeur* ABlackList,
             TClassLimitationDemandeDePresence* ALimitation) {
    Serveur.reset();
    auto c = std::make_unique<TCoucheDatagrammeEssai>();
    // Taken before the move, as c is null afterwards. The server owns the layer, so Couche is
    // valid only as long as this Serveur.
    Couche = c.get();
    Serveur = std::make_unique<TCommunicationUdpServeur>(std::move(c), ABlackList, ALimitation);
    Serveur->SetPortLocal(u"55200");
    // Fixed rather than read from the machine, so the own-broadcast test gives the same result on
    // every host. The value is in network order, like sin_addr.
    Serveur->SetAdressesLocales({htonl(0xC0A8010Au)});  // 192.168.1.10
    Serveur->SurChangementClientsPresents = [this](TCommunicationUdpServeur*) { ++Changements; };
    Serveur->OnRemplirInfosHostServeur = [](TCommunicationIp*, int32_t, TEnvoiHostServeur& h) {
      h.FNomFichier = u"base.xml";
      h.FPortTCP = 49500;
    };
  }
  // A failed ASSERT in a helper leaves only the helper: the test body goes on, with the failure
  // recorded.
  void Activer() { ASSERT_TRUE(Serveur->Activer(true)); }
  // Direct call: the datagram is handled before this returns, so tests look at Envois and Presents
  // right after it.
  void Recevoir(const sockaddr_in& AExpediteur, const TOctetsUdp& AOctets) {
    Couche->Evenements->DatagrammeRecu(AExpediteur, AOctets.data(), AOctets.size());
  }
  size_t Presents() const { return Serveur->TableClientPresent()->Nombre(); }
  // Decodes what was sent to one address, in sending order. It covers everything since the last
  // clear of Couche->Envois, so a second request from the same peer raises the count from 2 to 4.
  std::vector<TOrdreDecode> EnvoisA(const sockaddr_in& ADestination) {
    std::vector<TOrdreDecode> r;
    for (const auto& e : Couche->Envois)
      if (CleAdresse(e.Destination) == CleAdresse(ADestination))
        for (auto& o : Pair.Decoder(e.Octets)) r.push_back(o);
    return r;
  }

  // Declared before Serveur, so the loop exists before the server is built and is destroyed after
  // it.
  TBoucleMessages Boucle;
  TCoucheDatagrammeEssai* Couche = nullptr;
  std::unique_ptr<TCommunicationUdpServeur> Serveur;
  TPairUdp Pair;
  int Changements = 0;
};

TEST(PresenceUdp, LaDemandeTientEnDouzeOctets) {
  // Octet 0 is the kind, octet 1 the length kept, then ten characters. "Client Malvero" has 14, so
  // it is cut to "Client Mal" with length 10; "Ab" keeps length 2 and is padded with zeros.
  const auto p = ConstruirePresenceDemande(GP_Client, u"Client Malvero");
  const std::array<uint8_t, 12> LAttendu = {3,   10,  'C', 'l', 'i', 'e',
                                            'n', 't', ' ', 'M', 'a', 'l'};
  EXPECT_EQ(p, LAttendu);
  const auto q = ConstruirePresenceDemande(GP_Serveur, u"Ab");
  const std::array<uint8_t, 12> LCourt = {2, 2, 'A', 'b', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(q, LCourt);
}

TEST_F(ServeurUdp, UneDemandeDePresenceEstReponduePuisLeHostServeurXml) {
  Activer();
  const sockaddr_in c = AdresseUdp(0x0A000005);
  Recevoir(c, DemandePresence());
  EXPECT_EQ(Presents(), 1u);
  EXPECT_EQ(Changements, 1);
  const auto r = EnvoisA(c);
  // One request gives two orders, and their order counts: the bare presence signal comes first,
  // then the host description.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].OrdreID, CM_SIGNALER_PRESENCE);
  EXPECT_TRUE(r[0].Parametres.empty());
  EXPECT_EQ(r[1].OrdreID, CM_ENVOYER_HOST);
  TEnvoiHostServeur h;
  TypeVersionHostServeur v;
  ASSERT_TRUE(h.Deserialiser(r[1].Parametres, v));
  EXPECT_EQ(v, VHS_HostServeur);
  // The host travels as XML text here, hence the opening bracket as first octet.
  EXPECT_EQ(r[1].Parametres[0], '<');
  EXPECT_EQ(h.FNomFichier, u"base.xml");
  EXPECT_EQ(h.FPortTCP, 49500);
  EXPECT_EQ(h.FGenreProcess, GP_Serveur);
  // The same sender again is the same peer.
  Recevoir(c, DemandePresence());
  EXPECT_EQ(Presents(), 1u);
  EXPECT_EQ(EnvoisA(c).size(), 4u);
}

TEST_F(ServeurUdp, LeHostDUnPresentLeDecritSiSonProduitEstCompatible) {
  Activer();
  std::vector<int32_t> LRecus;
  // The second argument is the peer's identifier, given from 1 in order of arrival: c is 1 and d
  // is 2.
  Serveur->OnReceptionHostClient = [&](TCommunicationIp*, int32_t i, const TEnvoiHostClient&) {
    LRecus.push_back(i);
    return true;
  };
  const sockaddr_in c = AdresseUdp(0x0A000005), d = AdresseUdp(0x0A000006);
  Recevoir(c, DemandePresence());
  Recevoir(d, DemandePresence());
  TEnvoiHostClient h;
  h.FGenreProcess = GP_Client;
  h.FGenreProduit = PCV_MALVERO;
  h.FHost = u"poste-5";
  // Forgets the two arrivals, so that only changes caused by the host orders are counted.
  Changements = 0;
  Recevoir(c, TrameUdp(CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient)));
  EXPECT_TRUE(LRecus.empty());  // a product this server does not take
  // The mask holds one bit per product, at the position given by the product's value. Until this
  // bit is set, the same host order reaches neither the callback nor the change counter.
  Serveur->SetProduitsCompatibles(uint16_t(1u << PCV_MALVERO));
  Recevoir(c, TrameUdp(CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient)));
  Recevoir(d, TrameUdp(CM_ENVOYER_HOST, TOctetsUdp{1, 2, 3}));  // does not read
  // Only the accepted host got through: c's first one was refused for its product, and d's three
  // octets do not deserialise. That leaves a single change as well.
  EXPECT_EQ(LRecus, std::vector<int32_t>{1});
  EXPECT_EQ(Changements, 1);
  TypeClientIP p;
  ASSERT_TRUE(Serveur->TableClientPresent()->TrouverDAdresse(c, p));
  EXPECT_EQ(p.Host, u"poste-5");
  EXPECT_EQ(p.GenreClient, GP_Client);
  EXPECT_EQ(p.GenreProduit, PCV_MALVERO);
  EXPECT_EQ(p.Proto, UDP);
  EXPECT_EQ(p.Statut, NonAutorise);
}

TEST_F(ServeurUdp, UneDemandeMalDimensionneeOuVideNObtientRien) {
  Activer();
  std::vector<UString> LRapports;
  Serveur->SurMauvaisFormatEchangeDonnees = [&](const sockaddr_in&, const UString&,
                                                const UString& r) { LRapports.push_back(r); };
  const sockaddr_in c = AdresseUdp(0x0A000005);
  // 11 and 13 stand on either side of the required 12: a longer request is refused just like a
  // shorter one.
  Recevoir(c, TrameUdp(CM_DEMANDER_PRESENCE, TOctetsUdp(11, 0)));
  Recevoir(c, TrameUdp(CM_DEMANDER_PRESENCE, TOctetsUdp(13, 0)));
  Recevoir(c, {});
  Recevoir(c, {1, 2, 3});  // a frame's start: dropped with its datagram
  Recevoir(c, DemandePresence());
  // The two wrongly sized requests are reported. The empty datagram and the three stray octets are
  // not, as no whole frame comes out of them.
  EXPECT_EQ(LRapports.size(), 2u);
  EXPECT_EQ(EnvoisA(c).size(), 2u);  // only the last one answered
}

TEST_F(ServeurUdp, UnPairSilencieuxPartApresTroisOuQuatreTops) {
  Activer();
  std::vector<int32_t> LSupprimes;
  Serveur->SurSuppressionInfosDistant = [&](int32_t i, int32_t) { LSupprimes.push_back(i); };
  const sockaddr_in a = AdresseUdp(0x0A000005), b = AdresseUdp(0x0A000006);
  // One tick separates the two arrivals, so the next three make four for a and three for b. A peer
  // leaves on its fourth tick of silence, which is between three and four intervals in real time,
  // depending on when it last spoke.
  Recevoir(a, DemandePresence());
  Serveur->ControlerActivitePresents();
  Recevoir(b, DemandePresence());
  for (int i = 0; i < 3; ++i) Serveur->ControlerActivitePresents();
  EXPECT_EQ(Presents(), 1u);  // a: 4 ticks
  EXPECT_EQ(LSupprimes, std::vector<int32_t>{1});
  Recevoir(b, DemandePresence());  // b speaks again: counted from 3 again
  for (int i = 0; i < 3; ++i) Serveur->ControlerActivitePresents();
  EXPECT_EQ(Presents(), 1u);
  Serveur->ControlerActivitePresents();
  EXPECT_EQ(Presents(), 0u);
  EXPECT_EQ(LSupprimes, (std::vector<int32_t>{1, 2}));
  // The request by which b renews its presence is not a change, so it does not notify.
  EXPECT_EQ(Changements, 4);  // two arrivals, two departures
}

TEST_F(ServeurUdp, SesPropresDiffusionsSontIgnorees) {
  Activer();
  // Address and port must both match for a datagram to count as the server's own. Loopback is
  // ignored too, although it is not in the list given to SetAdressesLocales. Port 55201 on the
  // same machine is another process, hence a peer.
  Recevoir(AdresseUdp(0xC0A8010A, 55200), DemandePresence());
  Recevoir(AdresseUdp(0x7F000001, 55200), DemandePresence());
  EXPECT_EQ(Presents(), 0u);
  EXPECT_TRUE(Couche->Envois.empty());
  Recevoir(AdresseUdp(0xC0A8010A, 55201), DemandePresence());
  EXPECT_EQ(Presents(), 1u);
}

TEST_F(ServeurUdp, UneAdresseInterditeOuBlacklisteeNObtientPasDeReponse) {
  TClassBlackListageClientServeur b;
  b.AutorisationIP(u"10.0.0.6", ParametreSecuriteClientServeur_AdresseInderdite);
  // The limit for an address is 100 and the event weighs 500, so a single recorded occurrence is
  // enough to blacklist it.
  b.SetLimiteBlackListage(EntiteIP, 100);
  b.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
  Creer(&b, nullptr);
  Activer();
  const sockaddr_in LInterdite = AdresseUdp(0x0A000006), LAdmise = AdresseUdp(0x0A000005),
                    LBlacklistee = AdresseUdp(0x0A000007);
  Recevoir(LInterdite, DemandePresence());
  EXPECT_TRUE(EnvoisA(LInterdite).empty());
  // A malformed datagram names an address that proves nothing: not scored.
  Recevoir(LBlacklistee, TrameUdp(CM_DEMANDER_PRESENCE, TOctetsUdp(3, 0)));
  EXPECT_EQ(b.NombreEnregistrements(), 0u);
  Recevoir(LBlacklistee, DemandePresence());
  EXPECT_EQ(EnvoisA(LBlacklistee).size(), 2u);
  // Drops the two answers just checked, so an empty result below can only concern the next
  // request.
  Couche->Envois.clear();
  // Recorded under "tcp", yet it silences the address over UDP as well: the score belongs to the
  // address and not to the protocol.
  b.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.0.0.7", {}, true, u"tcp");
  Recevoir(LBlacklistee, DemandePresence());
  EXPECT_TRUE(EnvoisA(LBlacklistee).empty());
  Recevoir(LAdmise, DemandePresence());
  EXPECT_EQ(EnvoisA(LAdmise).size(), 2u);
}

TEST_F(ServeurUdp, LeLimiteurSuspendLaLecture) {
  // The clock stands still at 10:00:07, so the seven requests fall within the same second.
  double LMaintenant = 46368 + 10.0 / 24 + 7.0 / 86400;
  TClassLimitationDemandeDePresence l([&] { return TDateTime(LMaintenant); });
  Creer(nullptr, &l);
  Activer();
  for (int i = 0; i < 7; ++i) Recevoir(AdresseUdp(0x0A000100 + i), DemandePresence());
  EXPECT_TRUE(l.FSignalerPresenceEnLimitation);
  Recevoir(AdresseUdp(0x0A000200), DemandePresence());
  EXPECT_EQ(Presents(), 7u);
  // Seven requests at two answers each. The seventh is still answered although it starts the
  // limitation; the eighth adds neither a peer nor an answer.
  EXPECT_EQ(Couche->Envois.size(), 14u);
}

TEST_F(ServeurUdp, LesOrdresObjetsDUnDatagrammeNeSontPasExecutesParLeServeur) {
  TypeEnteteEnvoiOrdre LEntete;
  LEntete.NomOrdre = TypeChaineCourte128(u"TOrdreQuelconque");
  const TOctetsUdp LOrdre = {1, 2, 3};
  const TOctetsUdp LTrame =
      TrameUdp(CM_ENVOYER_OrdreReseau,
               EcrireEnvoiOrdre(LEntete, LOrdre.data(), static_cast<uint32_t>(LOrdre.size())));
  int LExecutes = 0;
  // The same handler is given to both transports, so the count shows which one runs the order: it
  // stays at 0 through the server and becomes 1 through the plain transport.
  auto Compter = [&](TCommunicationIp*, const sockaddr_in& a, const TypeInfosEchange&,
                     const TypeChaineCourte128& n, int32_t, int32_t, std::vector<uint8_t>& o) {
    EXPECT_EQ(ntohl(a.sin_addr.s_addr), 0x0A000005u);
    EXPECT_TRUE(n == u"TOrdreQuelconque");
    EXPECT_EQ(o, LOrdre);
    ++LExecutes;
    return true;
  };
  Serveur->ExecuterOrdreReseau = Compter;
  Activer();
  Recevoir(AdresseUdp(0x0A000005), LTrame);
  EXPECT_EQ(LExecutes, 0);
  // The plain transport hands it to its owner with the sender's address.
  auto c = std::make_unique<TCoucheDatagrammeEssai>();
  TCoucheDatagrammeEssai* LCouche = c.get();
  TCommunicationUdp LClient(std::move(c));
  LClient.SetPortLocal(u"0");
  LClient.ExecuterOrdreReseau = Compter;
  ASSERT_TRUE(LClient.Activer(true));
  LCouche->Evenements->DatagrammeRecu(AdresseUdp(0x0A000005), LTrame.data(), LTrame.size());
  EXPECT_EQ(LExecutes, 1);
  // An answer goes to OnReceptionReponseOrdre.
  std::vector<TOctetsUdp> LReponses;
  LClient.OnReceptionReponseOrdre = [&](const TypeInfosEchange&, const TypeChaineCourte128& n,
                                        const uint8_t* p, uint32_t t) {
    EXPECT_TRUE(n == u"TOrdreQuelconque");
    LReponses.emplace_back(p, p + t);
    return true;
  };
  // The answer carries the order's name, and the callback must get back exactly the three octets
  // given here.
  const TOctetsUdp LReponse =
      TrameUdp(CM_REPONDRE_OrdreReseau, EcrireReponseOrdre(LEntete.NomOrdre, LOrdre.data(), 3));
  LCouche->Evenements->DatagrammeRecu(AdresseUdp(0x0A000005), LReponse.data(), LReponse.size());
  EXPECT_EQ(LReponses, std::vector<TOctetsUdp>{LOrdre});
}

TEST_F(ServeurUdp, UnAfluxDExpediteursResteBorne) {
  Activer();
  // No limiter is set, so the bound comes from the table of peers itself. The 200 extra senders
  // have distinct addresses; only the table's size is checked, not which of them stay.
  for (uint32_t i = 0; i < KNombreMaxPresentsUdp + 200; ++i)
    Recevoir(AdresseUdp(0x0B000000 + i), DemandePresence());
  EXPECT_EQ(Presents(), KNombreMaxPresentsUdp);
}

TEST_F(ServeurUdp, LesErreursDActivation) {
  Serveur->SetPortLocal(u"service-qui-n-existe-pas");
  // The port text is resolved during activation, not by SetPortLocal, so this is where an unknown
  // service name throws.
  EXPECT_THROW(Serveur->Activer(true), EConversionPortImpossible);
  EXPECT_FALSE(Serveur->Actif());
  Serveur->SetPortLocal(u"55200");
  // An address already in use has its own exception, carrying protocol and port. Another code,
  // such as EACCES below, comes out as EErreurReseau with the system's number.
  Couche->ErreurOuverture = EADDRINUSE;
  try {
    Serveur->Activer(true);
    ADD_FAILURE() << "activated on a taken port";
  } catch (const EActivationImpossible& e) {
    EXPECT_EQ(e.Protocole(), UDP);
    EXPECT_EQ(e.PortNum(), 55200);
  }
  Couche->ErreurOuverture = EACCES;
  try {
    Serveur->Activer(true);
    ADD_FAILURE() << "activated on a refused socket";
  } catch (const EErreurReseau& e) {
    EXPECT_EQ(e.CodeErreur(), EACCES);
  }
  EXPECT_FALSE(Serveur->Actif());
  Couche->ErreurOuverture = 0;
  // A service name is accepted as a port: "domain" resolves to 53 through the system's service
  // database. This activation also shows that the failed ones left the server usable.
  Serveur->SetPortLocal(u"domain");
  Activer();
  EXPECT_EQ(Serveur->GetPortNum(), 53);
  // Errors of the running socket never leave the loop; they are journalled.
  auto LJournaux = Nouveau<TJournauxUdp>();
  // The journal receives events only while this registration holds. LJournaux keeps its own
  // reference, so the entries can still be read after Retirer.
  TInscriptionExtensions LInscription(
      IJournauxEvenements::IID,
      IPtr<IInterface>(static_cast<IJournauxEvenements*>(LJournaux.get())));
  EXPECT_NO_THROW(Couche->Evenements->ErreurDatagramme(ENETDOWN));
  Couche->Evenements->ErreurDatagramme(EWOULDBLOCK);  // ignored
  LInscription.Retirer();
  ASSERT_EQ(LJournaux->Entrees.size(), 1u);
  // rfind with position 0 tests for a prefix; what follows it is the error's own text and is not
  // compared.
  EXPECT_EQ(LJournaux->Entrees[0].rfind("Base|Anomalie|1|Erreur UDP EErreurReseau : ", 0), 0u)
      << LJournaux->Entrees[0];
  // The answers now fail to leave. The error must not come out through the receiving call, and it
  // must not stop the server.
  Couche->ErreurEnvoi = EHOSTUNREACH;
  EXPECT_NO_THROW(Recevoir(AdresseUdp(0x0A000005), DemandePresence()));
  EXPECT_TRUE(Serveur->Actif());
}

TEST_F(ServeurUdp, LaDesactivationOublieLesPresentsEnUneNotification) {
  Activer();
  Recevoir(AdresseUdp(0x0A000005), DemandePresence());
  Recevoir(AdresseUdp(0x0A000006), DemandePresence());
  Changements = 0;
  // Two peers are forgotten with one notification, where silent peers leaving one at a time notify
  // once each.
  ASSERT_TRUE(Serveur->Desactiver(MDA_Aucun, true));
  EXPECT_EQ(Presents(), 0u);
  EXPECT_EQ(Changements, 1);
  EXPECT_FALSE(Couche->Ouverte);
}

TEST_F(ServeurUdp, UnServeurQuiDemarreDemandeLesAutresEtLesDetecte) {
  std::vector<uint32_t> LDetectes;
  // This callback and the application name are set before activation. The fixture sets neither,
  // and activation then sends nothing: SesPropresDiffusionsSontIgnorees relies on Envois being
  // empty.
  Serveur->SurDetectionServeurPresent = [&](const sockaddr_in& a, const TypeClientIP&) {
    LDetectes.push_back(ntohl(a.sin_addr.s_addr));
  };
  Serveur->SetNomApplication(u"Serveur");
  Activer();
  ASSERT_EQ(Couche->Envois.size(), 1u);
  // The request goes to the broadcast address on the server's own port, where other servers using
  // the same port receive it.
  EXPECT_EQ(Couche->Envois[0].Destination.sin_addr.s_addr, htonl(INADDR_BROADCAST));
  EXPECT_EQ(ntohs(Couche->Envois[0].Destination.sin_port), 55200);
  const auto r = Pair.Decoder(Couche->Envois[0].Octets);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].OrdreID, CM_DEMANDER_PRESENCE);
  EXPECT_EQ(r[0].Parametres.size(), 12u);
  EXPECT_EQ(r[0].Parametres[0], GP_Serveur);
  // The sender uses the server's port, but its address is not local, so it is not taken for an own
  // broadcast.
  Recevoir(AdresseUdp(0x0A000009, 55200), TrameUdp(CM_SIGNALER_PRESENCE, {}));
  EXPECT_EQ(LDetectes, std::vector<uint32_t>{0x0A000009u});
}

TEST(ServeurUdpHorloge, LeControleDActiviteTourneToutesLesCinqSecondes) {
  essai::THorlogeEssai LHorloge;
  // Put in place before the loop and the server are built, so that their timers run on the test
  // clock.
  TSubstitutionHorloge LSubstitution{LHorloge};
  TBoucleMessages LBoucle;
  auto c = std::make_unique<TCoucheDatagrammeEssai>();
  TCoucheDatagrammeEssai* LCouche = c.get();
  TCommunicationUdpServeur s(std::move(c), nullptr, nullptr);
  s.SetPortLocal(u"55200");
  s.SetAdressesLocales({});
  ASSERT_TRUE(s.Activer(true));
  const TOctetsUdp d = DemandePresence();
  LCouche->Evenements->DatagrammeRecu(AdresseUdp(0x0A000005), d.data(), d.size());
  // One interval passes, then the loop is drained so that the due timer really runs. Advancing the
  // clock alone would do nothing. The peer survives three of these and leaves on the fourth.
  const auto Tic = [&] {
    LHorloge.Avancer(std::chrono::milliseconds(KIntervalleControlePresents));
    while (LBoucle.TraiterMessage()) {
    }
  };
  for (int i = 0; i < 3; ++i) Tic();
  EXPECT_EQ(s.TableClientPresent()->Nombre(), 1u);
  Tic();
  EXPECT_EQ(s.TableClientPresent()->Nombre(), 0u);
}

// --- The limiter on its own.

class LimitationPresence : public ::testing::Test {
 protected:
  // Sets the clock to a time of day on day 46368, which the display test reads back as 12/12/2026.
  // A(10, 0, 7.1) gives 46368 + 36007.1 / 86400.
  void A(int AHeure, int AMinute, double ASeconde) {
    Maintenant = 46368 + (AHeure * 3600 + AMinute * 60 + ASeconde) / 86400;
  }
  double Maintenant = 46368 + 10.0 / 24;
  // The limiter calls the lambda whenever it needs the time, so a change made by A counts from the
  // next call. Maintenant is declared first and is therefore set before L is built.
  TClassLimitationDemandeDePresence L{[this] { return TDateTime(Maintenant); }};
};

TEST_F(LimitationPresence, SeptDemandesDansUneSecondePuisLaPause) {
  A(10, 0, 7.1);
  // The seventh call is granted and opens the pause at the same time, so refusals start with the
  // eighth.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(L.AutoriserSignalerPresence()) << i;
  EXPECT_TRUE(L.FSignalerPresenceEnLimitation);
  ASSERT_EQ(L.Pauses().size(), 1u);
  A(10, 0, 8);
  EXPECT_FALSE(L.AutoriserSignalerPresence());
  A(10, 0, 18.099);  // 10.999 s: not more than 10 whole seconds
  EXPECT_FALSE(L.AutoriserSignalerPresence());
  // Exactly 11 s after 10:00:07.1. Elapsed time is cut to whole seconds and must exceed 10, so a
  // pause lasts 11 s in effect.
  A(10, 0, 18.1);
  EXPECT_TRUE(L.AutoriserSignalerPresence());
  EXPECT_FALSE(L.FSignalerPresenceEnLimitation);
  // The call that ends the pause is granted without being counted.
  EXPECT_EQ(L.FNombreSignalerPresenceDansSecondeCourante, 0u);
}

TEST_F(LimitationPresence, SeulLaSecondeDansLaMinuteCompte) {
  A(10, 0, 5);
  EXPECT_TRUE(L.AutoriserSignalerPresence());
  // Five requests so far. The one a minute later is the sixth and the next the seventh, which
  // opens the pause although the first five are 60 s old.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(L.AutoriserSignalerPresence());
  A(10, 1, 5);  // the same clock second for the limiter
  EXPECT_TRUE(L.AutoriserSignalerPresence());
  EXPECT_FALSE(L.FSignalerPresenceEnLimitation);
  EXPECT_TRUE(L.AutoriserSignalerPresence());
  EXPECT_TRUE(L.FSignalerPresenceEnLimitation);
}

TEST_F(LimitationPresence, LaVingtEtUniemePauseChasseLaPlusAncienneEtLesListes) {
  EXPECT_EQ(L.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence(), u"");
  // Each round makes eight calls. In round 0 the seventh opens the pause and the eighth is
  // refused; later, the first call ends the previous pause uncounted and the other seven open a
  // new one. Rounds are a minute apart, well beyond the pause.
  for (int p = 0; p < 21; ++p) {
    A(10, p, 30);
    L.AutoriserSignalerPresence();  // ends the previous pause, or starts the count
    L.AutoriserSignalerPresence();  // the second differs from 0 after a pause
    for (int i = 0; i < 6; ++i) L.AutoriserSignalerPresence();
    ASSERT_TRUE(L.FSignalerPresenceEnLimitation) << p;
  }
  ASSERT_EQ(L.Pauses().size(), KNombreMaxPausesPresence);
  // The newest pause is at the front. Of the rounds at 10:00:30 to 10:20:30, the first has been
  // pushed out, so the oldest left is 10:01:30.
  EXPECT_DOUBLE_EQ(L.Pauses().front().HeureEvenement, 46368 + (10 * 3600 + 20 * 60 + 30) / 86400.0);
  EXPECT_DOUBLE_EQ(L.Pauses().back().HeureEvenement, 46368 + (10 * 3600 + 1 * 60 + 30) / 86400.0);
  const std::string t =
      essai::S(L.ProduireChainePourAffichageEvenementLimitationDemandeDePresence());
  // Each entry takes 20 characters with its semicolon, so 40 covers the two most recent.
  EXPECT_EQ(t.substr(0, 40), "12/12/2026 10:20:30;12/12/2026 10:19:30;");
  const std::string h =
      essai::S(L.ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence());
  const std::string LDebut =
      "<BR><TABLE cellspacing=\"0\" cellpadding=\"0\" width=300px><TR><TD COLSPAN=2 "
      "class=titreborddroit>Saturation du serveur sur le réseau local</TD></TR><TR><TD "
      "class=contenubordgauche >12/12/2026</TD><TD class=contenuborddroit>10:20:30</TD></TR>";
  // The length is taken from the expected text and not written as a number, because the accented
  // letter takes more than one octet.
  EXPECT_EQ(h.substr(0, LDebut.size()), LDebut);
  EXPECT_EQ(h.substr(h.size() - 12), "</TABLE><BR>");
}

TEST(IPEndPoint, TexteSockAddrEtOctets) {
  // The address is given in network order but the port in host order; EnSockAddr swaps only the
  // port.
  const TIPEndPoint e(htonl(0xC0A80102u), 55200);
  EXPECT_EQ(essai::S(e.ToString()), "192.168.1.2:55200");
  const sockaddr_in s = e.EnSockAddr();
  EXPECT_EQ(s.sin_family, AF_INET);
  EXPECT_EQ(ntohs(s.sin_port), 55200);
  EXPECT_EQ(ntohl(s.sin_addr.s_addr), 0xC0A80102u);
  std::vector<uint8_t> o;
  e.Serialiser(o);
  // Four address octets, then the port with its high octet first: 55200 is 0xD7A0.
  EXPECT_EQ(o, (std::vector<uint8_t>{192, 168, 1, 2, 0xD7, 0xA0}));
  TIPEndPoint f;
  size_t n = 0;
  // One octet short of the six needed: the reading is refused. The full reading then leaves n at
  // 6.
  EXPECT_FALSE(f.Deserialiser(o.data(), 5, n));
  ASSERT_TRUE(f.Deserialiser(o.data(), o.size(), n));
  EXPECT_EQ(n, 6u);
  EXPECT_EQ(f.ToString(), e.ToString());
}

// --- Over loopback, on the Asio datagram socket.

TEST(ServeurUdpBoucleLocale, UneDemandeEstReponduePresenceEtHost) {
  TBoucleMessages LBoucle;
  TCommunicationUdpServeur s(CreerCoucheDatagrammeAsio(), nullptr, nullptr);
  s.SetAdresseLocal(u"127.0.0.1");
  // Port 0 lets the system choose a free port, so the test cannot collide with a running server.
  // GetPortNum must then give the port really bound, as the client needs it.
  s.SetPortLocal(u"0");
  ASSERT_TRUE(s.Activer(true));
  ASSERT_NE(s.GetPortNum(), 0);
  const int c = ::socket(AF_INET, SOCK_DGRAM, 0);
  // Bounds each recv to ten seconds: a lost answer makes the assertion on n fail instead of
  // hanging the test.
  timeval LDelai{10, 0};
  ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof LDelai);
  // INADDR_LOOPBACK is in host order, which is what AdresseUdp expects.
  const sockaddr_in LServeur = AdresseUdp(INADDR_LOOPBACK, s.GetPortNum());
  const TOctetsUdp d = DemandePresence();
  ASSERT_EQ(::sendto(c, d.data(), d.size(), 0, reinterpret_cast<const sockaddr*>(&LServeur),
                     sizeof LServeur),
            static_cast<ssize_t>(d.size()));
  bool LEchue = false;
  // A way out if the request never arrives: the timer fires in the same loop and ends the wait,
  // and the count asserted below then fails.
  const auto t = LBoucle.CreerTimer(10000, [&] { LEchue = true; });
  while (s.TableClientPresent()->Nombre() == 0 && !LEchue) LBoucle.TraiterUnMessage();
  LBoucle.LibererTimer(t);
  ASSERT_EQ(s.TableClientPresent()->Nombre(), 1u);
  TPairUdp p;
  std::vector<uint32_t> LOrdres;
  uint8_t b[KTailleMaxDatagramme];
  // Each answer is expected in its own datagram. Were both orders sent in one, the second recv
  // would time out.
  for (int i = 0; i < 2; ++i) {
    const ssize_t n = ::recv(c, b, sizeof b, 0);
    ASSERT_GT(n, 0);
    for (const auto& o : p.Decoder(TOctetsUdp(b, b + n))) LOrdres.push_back(o.OrdreID);
  }
  ::close(c);
  EXPECT_EQ(LOrdres, (std::vector<uint32_t>{CM_SIGNALER_PRESENCE, CM_ENVOYER_HOST}));
  // A second server on the bound port cannot start.
  TCommunicationUdpServeur LSecond(CreerCoucheDatagrammeAsio(), nullptr, nullptr);
  LSecond.SetAdresseLocal(u"127.0.0.1");
  // The port the system gave the first server, which is still active and holds it. The refusal
  // thus comes from the real socket and must be translated like the one played in
  // LesErreursDActivation.
  LSecond.SetPortLocal(U(std::to_string(s.GetPortNum())));
  try {
    LSecond.Activer(true);
    ADD_FAILURE() << "two servers on one port";
  } catch (const EActivationImpossible& e) {
    EXPECT_EQ(e.Protocole(), UDP);
    EXPECT_EQ(e.PortNum(), s.GetPortNum());
  }
  EXPECT_FALSE(LSecond.Actif());
}

}  // namespace
}  // namespace tessaron
