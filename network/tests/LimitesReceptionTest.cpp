// What received bytes may cost the receiver: the frame length and the
// inflated block allowed by a connection's state, bodies that give no order,
// the budget of bytes held across connections; and, on the TCP server, the
// closing of a refused connection, the deadline of a partial frame and the
// deadline of the host record, each journalled once.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "essais/HorlogeEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/BlackListageClientServeur.h"
#include "network/BufferDynamique.h"
#include "network/ClientsConnectes.h"
#include "network/CommunicationTcp.h"
#include "network/EnvoiHost.h"
#include "network/tests/CoucheSocketEssai.h"

namespace tessaron {
namespace limites_reception_test {

using namespace std::chrono_literals;
using TOctets = std::vector<uint8_t>;

// The one order that TReceptionEssai accepts; frames built here carry it so that their parameters
// end up in Appels.
constexpr uint32_t KOrdreLimite = 0x50002;

// The left side is taken by value, so chains of pieces extend one vector and the callers' own
// vectors stay unchanged.
TOctets operator+(TOctets a, const TOctets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds the 6 header bytes: version, format, then the length with its lowest byte first. A length
// of 16385 gives 01 40 00 00. The length is whatever the caller says, so a header can announce a
// body that never comes.
TOctets EnteteTrame(uint32_t ALongueur, uint8_t AFormat = 1) {
  TOctets r{1, AFormat};
  for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(ALongueur >> (8 * k)));
  return r;
}

// A format-1 frame around ACorps.
TOctets TrameDe(const TOctets& ACorps) {
  return EnteteTrame(static_cast<uint32_t>(ACorps.size())) + ACorps;
}

// compressBound gives room for the worst case; compress then sets n to the size really used, and
// the vector is cut to it.
TOctets Deflate(const TOctets& ABloc) {
  uLongf n = compressBound(ABloc.size());
  TOctets r(n);
  EXPECT_EQ(compress(r.data(), &n, ABloc.data(), ABloc.size()), Z_OK);
  r.resize(n);
  return r;
}

// An order block declaring ALongueur bytes of parameters, followed by AParametres.
TOctets Bloc(int32_t ALongueur, const TOctets& AParametres) {
  // The block header takes 15 bytes: 2 fixed ones, 4 for the order, 5 zeros and 4 for the declared
  // length. That length is independent of the bytes that follow, so a test can make it lie.
  TOctets r{1, 0};
  for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(KOrdreLimite >> (8 * k)));
  r.insert(r.end(), 5, 0);
  // The conversion to unsigned keeps the bit pattern of a negative length: -5 goes out as FB FF FF
  // FF.
  const auto l = static_cast<uint32_t>(ALongueur);
  for (int k = 0; k < 4; ++k) r.push_back(static_cast<uint8_t>(l >> (8 * k)));
  return r + AParametres;
}

// Well-formed frames come from the frame layer's own builder, unlike those put together by hand
// above.
TOctets Trame(const TOctets& AParametres) {
  return TCommunicationIp::ConstruireTrame(KOrdreLimite, 1, {}, AParametres);
}

// The fixed seed gives the same bytes at every run. Such bytes hardly compress, so a frame made
// from them stays about as long as its content.
TOctets Aleatoires(size_t ATaille) {
  std::mt19937 g(7);
  TOctets r(ATaille);
  for (uint8_t& o : r) o = static_cast<uint8_t>(g());
  return r;
}

UString Texte(const std::string& AUtf8) {
  return DepuisUtf8(AUtf8);
}

// Keeps the failures only, as "event/address", and ignores successes; the tests can thus compare
// the whole list with the one failure expected.
class TBlackListageCompteur : public TBlackListageClientServeur {
 public:
  void EnregistrerResultatEvenement(const UString& ANom, const UString& AIp, const UString&,
                                    bool AEchec, const UString&) override {
    if (AEchec) Echecs.push_back(ANom + u"/" + AIp);
  }
  std::vector<UString> Echecs;
};

// A frame layer whose limits the test sets, recording the refusals.
class TReceptionEssai : public TCommunicationIp {
 public:
  explicit TReceptionEssai(TBlackListageClientServeur* b = nullptr) : TCommunicationIp(b) {
    // The order's handler copies the parameters it is given, so the tests can read them after the
    // receive buffer has moved on.
    DefinirOrdreReseau(KOrdreLimite, u"CM_LIMITE", 0, -1,
                       [this](const sockaddr_in&, const TypeInfosEchange&, uint32_t,
                              const uint8_t* p, uint32_t t) {
                         Appels.emplace_back(p, p + t);
                         return true;
                       });
    SurMauvaisFormatEchangeDonnees = [this](const sockaddr_in&, const UString&, const UString& r) {
      Rapports.push_back(r);
    };
    // Comes last, so the layer is active only once its order and its report handler are in place.
    Activer(true);
  }
  UString PortServeur() const override { return u"0"; }

  void Recevoir(TBufferDynamique& AQueue, const TOctets& AOctets, int32_t AConnexion = 7,
                const TypeFormatFluxDonnees& AFormat = {}) {
    // What is not consumed stays in the caller's queue, so a frame can be delivered in pieces by
    // several calls with the same queue. The sender's address is always the same, which is why the
    // failures recorded name 10.0.0.2.
    AQueue.Put(AOctets.data(), AOctets.size());
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x0A000002);  // 10.0.0.2
    TraiterDonneesRecues(AQueue, a, AFormat, u"poste-2", AConnexion);
  }

  struct TRefus {
    int32_t Connexion;
    UString Raison;
  };
  TypeLimitesTrame Limites;
  std::vector<TRefus> Refus;
  std::vector<TOctets> Appels;
  std::vector<UString> Rapports;

 protected:
  // The state of a connection is reduced to one value set by the test; the connection number is
  // not looked at.
  TypeLimitesTrame LimitesTrame(int32_t) const override { return Limites; }
  // Records the refusal where a real server would close the connection, so the test can look at
  // the queue afterwards.
  void ConnexionRefusee(int32_t AConnexion, const sockaddr_in&, const UString& ARaison) override {
    Refus.push_back({AConnexion, ARaison});
  }
};

// The first value limits the length of a frame, the second the size of its block once inflated.
// Before login both are the same; the default values below stand for a logged connection.
const TypeLimitesTrame KAvantLogin{KTailleMaxTrameAvantLogin, KTailleMaxTrameAvantLogin};
const TypeLimitesTrame KLogue{};

// A declared length is judged as soon as the header is out: beyond the
// state's limit, the connection is refused, scored and nothing is kept; within
// it, the partial frame waits and is counted.
TEST(LimitesReception, LongueurAnnonceeSelonLEtat) {
  // The lengths sit on both sides of each limit: 16384 waits and 16385 is refused before login,
  // while a logged peer may announce up to 209715200. One byte more is an error in either state,
  // and then the message no longer mentions the state.
  struct TCas {
    const char* Etat;
    TypeLimitesTrame Limites;
    uint32_t Longueur;
    const char16_t* Refus;  // none: the frame waits
  } const LCas[] = {
      {"avant login", KAvantLogin, 16384, nullptr},
      {"avant login", KAvantLogin, 16385,
       u"Taille de trame 16385 refusée : au plus 16384 dans l'état de la connexion"},
      {"avant login", KAvantLogin, 209715200,
       u"Taille de trame 209715200 refusée : au plus 16384 dans l'état de la connexion"},
      {"avant login", KAvantLogin, 209715201,
       u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
      {"logué", KLogue, 16385, nullptr},
      {"logué", KLogue, 209715200, nullptr},
      {"logué", KLogue, 209715201, u"Exception (Taille erronée !) pendant le décodége de l'ordre"},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(std::string(k.Etat) + " " + std::to_string(k.Longueur));
    TBlackListageCompteur b;
    TReceptionEssai c(&b);
    c.Limites = k.Limites;
    TBufferDynamique q;
    // Only 100 bytes follow the header, less than any length in the table, so the frame is always
    // partial and the verdict rests on the header alone.
    c.Recevoir(q, EnteteTrame(k.Longueur) + TOctets(100, 0));
    if (k.Refus) {
      ASSERT_EQ(c.Refus.size(), 1u);
      EXPECT_EQ(c.Refus[0].Connexion, 7);
      EXPECT_EQ(c.Refus[0].Raison, k.Refus);
      EXPECT_EQ(c.Rapports, std::vector<UString>{k.Refus});
      EXPECT_EQ(b.Echecs, std::vector<UString>{u"EchangeDonnées/10.0.0.2"});
      EXPECT_TRUE(q.EstVide());
      EXPECT_EQ(c.OctetsEnAttente(), 0u);
    } else {
      EXPECT_TRUE(c.Refus.empty());
      EXPECT_TRUE(c.Rapports.empty());
      // The whole partial frame is held, header included: 6 + 100 = 106 bytes, and the layer's
      // count agrees with the queue.
      EXPECT_EQ(q.GetSize(), 106u);
      EXPECT_EQ(c.OctetsEnAttente(), 106u);
    }
  }
}

// The largest orders of a legitimate peer before login fit the limit.
TEST(LimitesReception, LesOrdresAvantLoginTiennentDansLaLimite) {
  TEnvoiHostClient h;
  // Every variable part is made long: a host name of 255 characters, an application name of 64 and
  // 64 local addresses. If the record grows, this test tells whether it still passes before login.
  h.FGenreProcess = GP_Client;
  h.FHost = UString(255, u'p');
  h.FNomApplication = UString(64, u'a');
  h.FStrVersion = u"24.0.5.15";
  for (uint32_t a = 1; a <= 64; ++a) h.FAdressesIpLocales.push_back(0x0A000000u + a);
  const TOctets LHost = h.Serialiser(VHC_HostClient);
  TReceptionEssai c;
  c.Limites = KAvantLogin;
  TBufferDynamique q;
  // Three frames arrive in one call and must all run. One has parameters that compress well and
  // one has random ones, since only the latter come near their full size in the frame.
  c.Recevoir(q, Trame(LHost) + Trame(TOctets(800, 0xA5)) + Trame(Aleatoires(800)));
  EXPECT_TRUE(c.Refus.empty());
  EXPECT_TRUE(c.Rapports.empty());
  ASSERT_EQ(c.Appels.size(), 3u);
  EXPECT_EQ(c.Appels[0], LHost);
  // Encrypted, an 800-byte authentication still fits.
  TypeFormatFluxDonnees f;
  f.Genre = GFD_Cryptees;
  f.Cle = u"cle";
  // The same queue goes on with an encrypted format, which is possible because the earlier frames
  // were consumed entirely.
  c.Recevoir(q, TCommunicationIp::AdapterTrameAuFormat(Trame(Aleatoires(800)), f), 7, f);
  EXPECT_EQ(c.Appels.size(), 4u);
  EXPECT_TRUE(c.Rapports.empty());
}

// A body consumed that gives no order is scored and dropped; the connection
// is not refused and the next frame runs. A bomb stops at the block header
// or at the state's limit.
TEST(LimitesReception, UnCorpsSansOrdreEstCompteEtLaSuiteTraitee) {
  TypeFormatFluxDonnees LChiffre;
  LChiffre.Genre = GFD_Cryptees;
  LChiffre.Cle = u"cle-K";
  // The receiver works with the first key while the frame is encrypted with this one, which makes
  // the body unreadable for it.
  TypeFormatFluxDonnees LAutreCle = LChiffre;
  LAutreCle.Cle = u"cle-L";
  const TOctets LNonGonflable = Aleatoires(300);
  const TOctets LIndechiffrable = TCommunicationIp::AdapterTrameAuFormat(Trame({1}), LAutreCle);
  // Each case is a complete frame whose length is acceptable, so the refusal can only come from
  // its body. Zeros deflate roughly a thousand to one: 1000000 of them fit in far less than 16384
  // bytes, and only the limit on the inflated block stops them.
  struct TCas {
    const char* Nom;
    TypeLimitesTrame Limites;
    TOctets Trame;
    TypeFormatFluxDonnees Format;
    UString Rapport;
  } const LCas[] = {
      {"bombe annonçant plus que le plafond",
       {KTailleMaxCorpsTrame, 1000000},
       TrameDe(Deflate(Bloc(10000000, TOctets(10000000, 0)))),
       {},
       u"En-tête de bloc d'ordre erroné (10000000 octets de paramètres annoncés)"},
      {"bombe avant login",
       KAvantLogin,
       TrameDe(Deflate(Bloc(1000000, TOctets(1000000, 0)))),
       {},
       u"En-tête de bloc d'ordre erroné (1000000 octets de paramètres annoncés)"},
      {"bombe dont l'en-tête ment",
       KLogue,
       TrameDe(Deflate(Bloc(4, TOctets(10000000, 0)))),
       {},
       u"En-tête de bloc d'ordre erroné (4 octets de paramètres annoncés)"},
      {"longueur de paramètres négative",
       KLogue,
       TrameDe(Deflate(Bloc(-5, {}))),
       {},
       u"En-tête de bloc d'ordre erroné (-5 octets de paramètres annoncés)"},
      {"paramètres plus courts qu'annoncé",
       KLogue,
       TrameDe(Deflate(Bloc(10, {1, 2}))),
       {},
       u"En-tête de bloc d'ordre erroné (10 octets de paramètres annoncés)"},
      {"bloc plus court que son en-tête",
       KLogue,
       TrameDe(Deflate({1, 0, 2})),
       {},
       u"Bloc d'ordre de 3 octets, plus court que son en-tête"},
      {"corps non décompressable",
       KAvantLogin,
       TrameDe(LNonGonflable),
       {},
       u"Corps de trame de 300 octets non décompressable"},
      {"corps indéchiffrable", KAvantLogin, LIndechiffrable, LChiffre,
       Texte("Corps de trame de " + std::to_string(LIndechiffrable.size() - 6) +
             " octets indéchiffrable")},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TBlackListageCompteur b;
    TReceptionEssai c(&b);
    c.Limites = k.Limites;
    TBufferDynamique q;
    // A connection keeps one format, so the frame that follows is encrypted when the bad one is;
    // otherwise it would be lost as well and the test would prove nothing.
    const TOctets LSuivante = k.Format.Genre == GFD_Cryptees
                                  ? TCommunicationIp::AdapterTrameAuFormat(Trame({9}), k.Format)
                                  : Trame({9});
    // Both frames come in a single delivery: dropping the bad body must leave the reader exactly
    // at the start of the next header.
    c.Recevoir(q, k.Trame + LSuivante, 7, k.Format);
    EXPECT_EQ(c.Rapports, std::vector<UString>{k.Rapport});
    EXPECT_EQ(b.Echecs, std::vector<UString>{u"EchangeDonnées/10.0.0.2"});
    EXPECT_TRUE(c.Refus.empty());
    // The bad frame never reached the handler, and the {9} of the following one did.
    EXPECT_EQ(c.Appels, std::vector<TOctets>{{9}});
    EXPECT_TRUE(q.EstVide());
  }
}

// The budget is shared by the queues: a queue that grows beyond it is emptied
// and refused; the others keep theirs; a queue released gives its count back.
TEST(LimitesReception, LeBudgetDesOctetsEnAttenteRefuseCeQuiLeDepasse) {
  TReceptionEssai c;
  TypeGardeReception g;
  g.OctetsEnAttenteMax = 1000;
  c.SetGardeReception(g);
  // Random parameters keep the frame longer than the budget of 1000 even after compression; the
  // assertion below guards that assumption.
  const TOctets LGrande = Trame(Aleatoires(2000));
  ASSERT_GT(LGrande.size(), 1000u);
  TBufferDynamique a;
  // On the heap, so that the test can end this queue while the layer is still alive.
  auto b = std::make_unique<TBufferDynamique>();
  c.Recevoir(a, TOctets(LGrande.begin(), LGrande.begin() + 600), 1);
  EXPECT_EQ(c.OctetsEnAttente(), 600u);
  // 600 bytes are already held and 500 more would make 1100, above 1000. The queue that caused the
  // excess is refused, not the one that was there first.
  c.Recevoir(*b, TOctets(LGrande.begin(), LGrande.begin() + 500), 2);
  ASSERT_EQ(c.Refus.size(), 1u);
  EXPECT_EQ(c.Refus[0].Connexion, 2);
  EXPECT_EQ(c.Refus[0].Raison,
            u"Trame partielle refusée : 1100 octets en attente sur l'ensemble "
            u"des connexions, au plus 1000");
  EXPECT_TRUE(b->EstVide());
  // The 500 bytes of the refused queue are no longer counted, which leaves the 600 of the other.
  EXPECT_EQ(c.OctetsEnAttente(), 600u);
  // The first one may still grow up to the budget... but not beyond it.
  c.Recevoir(a, TOctets(LGrande.begin() + 600, LGrande.begin() + 1000), 1);
  EXPECT_EQ(c.Refus.size(), 1u);
  // A total equal to the budget is allowed; only going beyond it is refused.
  EXPECT_EQ(c.OctetsEnAttente(), 1000u);
  // One byte more gives 1001: this queue is refused in turn, and the 1000 bytes it held are given
  // back at once.
  c.Recevoir(a, {LGrande[1000]}, 1);
  ASSERT_EQ(c.Refus.size(), 2u);
  EXPECT_EQ(c.Refus[1].Connexion, 1);
  EXPECT_EQ(c.OctetsEnAttente(), 0u);
  // A whole frame is never held; a queue released gives its bytes back.
  c.Recevoir(a, LGrande, 1);
  // The frame is longer than the budget but arrives complete, so it runs without being counted as
  // waiting.
  EXPECT_EQ(c.Appels.size(), 1u);
  c.Recevoir(*b, TOctets(LGrande.begin(), LGrande.begin() + 300), 2);
  EXPECT_EQ(c.OctetsEnAttente(), 300u);
  // Destroying the queue is enough to return its 300 bytes; nothing else has to be told.
  b.reset();
  EXPECT_EQ(c.OctetsEnAttente(), 0u);
}

// --- The TCP server.

sockaddr_in AdressePair(uint8_t ADernier) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(50000);
  a.sin_addr.s_addr = htonl(0x0A000000u | ADernier);
  return a;
}

class TJournauxLimites : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxLimites, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxLimites() : TObjetInterfacable(true) {}
  std::vector<std::string> Textes;
  // Only the text is kept, because it already names the peer and the cause.
  void AjouterEvenement(const UString&, const UString&, int32_t, const UString& ATexte,
                        const UString&) override {
    Textes.push_back(essai::S(ATexte));
  }
};

// A wall clock that follows the test's clock.
class TMuraleSuivante : public IHorlogeMurale {
 public:
  explicit TMuraleSuivante(IHorloge& AHorloge) : FHorloge(AHorloge) {}
  TInstantMural Maintenant() override {
    // Adds a fixed offset to the test's clock, so advancing that clock by one second moves the
    // wall time by one second too.
    return TInstantMural(std::chrono::seconds(1800000000)) +
           std::chrono::duration_cast<TInstantMural::duration>(FHorloge.Maintenant());
  }

 private:
  IHorloge& FHorloge;
};

class LimitesServeurTcp : public ::testing::Test {
 protected:
  LimitesServeurTcp() {
    auto c = std::make_unique<essai::TCoucheSocketEssai>();
    // The server takes the socket layer over; this pointer stays usable for the tests only as long
    // as the server lives.
    Couche = c.get();
    Serveur = std::make_unique<TCommunicationTcpServeur>(std::move(c));
    Serveur->SetPortLocal(u"55200");
  }
  ~LimitesServeurTcp() override {
    // The server is destroyed while the journal is still registered, and the registration is
    // withdrawn afterwards.
    Serveur.reset();
    Inscription.Retirer();
  }
  // The guard is handed over before the server starts, so the first connection already falls under
  // it.
  void Activer(const TypeGardeReception& AGarde) {
    Serveur->SetGardeReception(AGarde);
    ASSERT_TRUE(Serveur->Activer(true));
  }
  int32_t Connecter(TIdSocket ASocket) {
    // Creates the layer's record of the socket before the acceptance is announced, so that the
    // server finds it there. The identifier returned is the one the server gave the connection,
    // which need not be the socket's number.
    Couche->Connexions[ASocket];
    Couche->Evenements->SocketAcceptee(ASocket, AdressePair(static_cast<uint8_t>(ASocket)));
    int32_t n = 0;
    TypeClientIP c;
    EXPECT_TRUE(Serveur->TrouverClientConnecteDeSocket(ASocket, n, c));
    return c.IdentConnexion;
  }
  void Recevoir(TIdSocket ASocket, const TOctets& AOctets) {
    // Plays the arrival of bytes on the socket; the server puts them together into frames, so any
    // cut is possible.
    Couche->Evenements->SocketLue(ASocket, AOctets.data(), AOctets.size());
  }
  void EnvoyerHost(TIdSocket ASocket) {
    TEnvoiHostClient h;
    h.FGenreProcess = GP_Client;
    h.FHost = u"poste";
    Recevoir(ASocket, TCommunicationIp::ConstruireTrame(CM_ENVOYER_HOST, 1, {},
                                                        h.Serialiser(VHC_HostClient)));
  }
  // Changes a copy of the client's record and hands it back to the server, which then applies the
  // logged state's limits and delays to the connection.
  void Loguer(int32_t AIdent) {
    int32_t n = 0;
    TypeClientIP c;
    ASSERT_TRUE(Serveur->TrouverClientConnecteDIdent(AIdent, n, c));
    c.Statut = AutoriseModif;
    Serveur->ModifierClientConnecteAvecNotifications(n, c);
  }
  bool Present(int32_t AIdent) {
    int32_t n = 0;
    TypeClientIP c;
    return Serveur->TrouverClientConnecteDIdent(AIdent, n, c);
  }
  // ASecondes seconds, the loop's timers run at each.
  void Attendre(int ASecondes) {
    // Goes forward one second at a time and empties the message queue after each step, so each
    // deadline falls at its own second and not together with others after one long jump.
    for (int k = 0; k < ASecondes; ++k) {
      Horloge.Avancer(1s);
      while (Boucle.TraiterMessage()) {
      }
    }
  }

  // The order of the members matters: the clocks come before the substitutions that refer to them,
  // and the server is declared last so that it is destroyed before the loop and the clocks.
  essai::THorlogeEssai Horloge;
  TSubstitutionHorloge Substitution{Horloge};
  TMuraleSuivante Murale{Horloge};
  TSubstitutionHorlogeMurale SubstitutionMurale{Murale};
  TBoucleMessages Boucle;
  IPtr<TJournauxLimites> Journaux = Nouveau<TJournauxLimites>();
  TInscriptionExtensions Inscription{IJournauxEvenements::IID, IPtr<IInterface>(Journaux)};
  essai::TCoucheSocketEssai* Couche = nullptr;
  std::unique_ptr<TCommunicationTcpServeur> Serveur;
};

// Before login a frame beyond the limit closes the connection at once, with
// one journal line naming the peer and the cause; once logged, it waits.
TEST_F(LimitesServeurTcp, UneTrameTropLongueAvantLoginFermeAussitot) {
  Activer({});
  const int32_t a = Connecter(1), l = Connecter(2);
  // Sending the host record identifies the peer but does not log it in, so the limit before login
  // still applies to socket 1.
  EnvoyerHost(1);
  Loguer(l);
  // 200 MiB is the longest body accepted in a logged state, so the same header separates the two
  // connections.
  const TOctets LEntete = EnteteTrame(200 * 1024 * 1024);
  Recevoir(1, LEntete + TOctets(1000, 0));
  Recevoir(2, LEntete + TOctets(1000, 0));
  EXPECT_FALSE(Present(a));
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  EXPECT_EQ(Journaux->Textes,
            std::vector<std::string>{"Connexion de 10.0.0.1 fermée : Taille de trame 209715200 "
                                     "refusée : au plus 16384 dans l'état de la connexion"});
  EXPECT_TRUE(Present(l));
  // Only the logged connection still holds bytes: 6 of header and 1000 of body.
  EXPECT_EQ(Serveur->OctetsEnAttente(), 1006u);
  // A bad version is a refused header as well.
  const int32_t v = Connecter(3);
  // A single byte is enough: the version comes first and is judged before the rest of the header
  // arrives.
  Recevoir(3, {7});
  EXPECT_FALSE(Present(v));
  ASSERT_EQ(Journaux->Textes.size(), 2u);
  EXPECT_EQ(Journaux->Textes[1], "Connexion de 10.0.0.3 fermée : Version 7 non supportée");
  // Disconnecting the client releases the 1006 bytes of its unfinished frame.
  Serveur->DeconnecterClient(l, MDA_Aucun);
  EXPECT_EQ(Serveur->OctetsEnAttente(), 0u);
}

// A partial frame has its own deadline, whatever else the peer sends, longer
// once logged; a frame that completes in time starts nothing.
TEST_F(LimitesServeurTcp, UneTrameLenteEstCoupeeAuDelaiDeSonEtat) {
  TypeGardeReception g;
  g.DelaiTramePartielle = 5;
  g.DelaiTramePartielleLogue = 8;
  // Zero switches the identification deadline off: the second connection never sends a host record
  // and is still there at the end. Without this, that deadline would mix with the ones under test.
  g.DelaiIdentification = 0;
  Activer(g);
  const int32_t s = Connecter(1), v = Connecter(2), l = Connecter(3);
  Loguer(l);
  const TOctets t = Trame(TOctets(100, 1));
  // 8 bytes are the header and the first two of the body, enough to start a partial frame.
  Recevoir(1, TOctets(t.begin(), t.begin() + 8));
  Recevoir(3, TOctets(t.begin(), t.begin() + 8));
  // Socket 1 receives one more byte each second, so it holds 12 bytes after 4 seconds. Socket 2
  // gets a complete frame every time and never has one waiting.
  for (int k = 0; k < 4; ++k) {
    Attendre(1);
    Recevoir(1, {t[8 + static_cast<size_t>(k)]});  // a byte a second
    Recevoir(2, t);
  }
  EXPECT_TRUE(Present(s));
  EXPECT_TRUE(Journaux->Textes.empty());
  // The fifth second closes the connection although its last byte came one second earlier: the
  // delay runs from the start of the frame, not from the latest byte.
  Attendre(1);
  EXPECT_FALSE(Present(s));
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  EXPECT_EQ(Journaux->Textes,
            std::vector<std::string>{
                "Connexion de 10.0.0.1 fermée : trame incomplète depuis plus de 5 s (12 octets "
                "reçus)"});
  EXPECT_TRUE(Present(l));
  // The logged connection has now waited 4 + 1 + 2 = 7 seconds out of its 8; the next second ends
  // it.
  Attendre(2);
  EXPECT_TRUE(Present(l));
  Attendre(1);
  EXPECT_FALSE(Present(l));
  ASSERT_EQ(Journaux->Textes.size(), 2u);
  EXPECT_EQ(Journaux->Textes[1],
            "Connexion de 10.0.0.3 fermée : trame incomplète depuis plus de 8 s (8 octets reçus)");
  // Nothing was left waiting on the second connection, so no deadline runs against it however long
  // the silence.
  Attendre(20);
  EXPECT_TRUE(Present(v));
  EXPECT_EQ(Journaux->Textes.size(), 2u);
  EXPECT_EQ(Serveur->OctetsEnAttente(), 0u);
}

// A connection that has not sent its host record in time is closed; one that
// did stays, however quiet.
TEST_F(LimitesServeurTcp, UneConnexionSansIdentificationEstFermeeASonDelai) {
  TypeGardeReception g;
  g.DelaiIdentification = 3;
  Activer(g);
  const int32_t muet = Connecter(1), poste = Connecter(2);
  EnvoyerHost(2);
  Attendre(2);
  EXPECT_TRUE(Present(muet));
  // The third second is the limit itself: at 2 the silent connection was still there, at 3 it is
  // closed.
  Attendre(1);
  EXPECT_FALSE(Present(muet));
  EXPECT_EQ(Journaux->Textes,
            std::vector<std::string>{
                "Connexion de 10.0.0.1 fermée : aucune identification du poste en 3 s"});
  // The host record ends this deadline for good; silence alone does not close an identified
  // connection.
  Attendre(60);
  EXPECT_TRUE(Present(poste));
  EXPECT_EQ(Journaux->Textes.size(), 1u);
}

// The budget spent, a new partial frame closes its connection, journalled.
TEST_F(LimitesServeurTcp, UnBudgetEpuiseFermeLaConnexionQuiLeDepasse) {
  TypeGardeReception g;
  g.OctetsEnAttenteMax = 10000;
  Activer(g);
  const int32_t a = Connecter(1), b = Connecter(2);
  EnvoyerHost(1);
  EnvoyerHost(2);
  // The announced 16000 stays below the limit before login, so only the budget can refuse. This
  // connection holds 6 + 8000 = 8006 bytes and the next one adds 4006, which makes 12012 against
  // 10000.
  Recevoir(1, EnteteTrame(16000) + TOctets(8000, 0));
  Recevoir(2, EnteteTrame(16000) + TOctets(4000, 0));
  EXPECT_TRUE(Present(a));
  EXPECT_FALSE(Present(b));
  EXPECT_EQ(Journaux->Textes,
            std::vector<std::string>{
                "Connexion de 10.0.0.2 fermée : Trame partielle refusée : 12012 octets en "
                "attente sur l'ensemble des connexions, au plus 10000"});
  // The refused connection's bytes have left the count, and the first connection's frame is
  // untouched.
  EXPECT_EQ(Serveur->OctetsEnAttente(), 8006u);
  Serveur->DeconnecterClient(a, MDA_Aucun);
  EXPECT_EQ(Serveur->OctetsEnAttente(), 0u);
}

}  // namespace limites_reception_test
}  // namespace tessaron
