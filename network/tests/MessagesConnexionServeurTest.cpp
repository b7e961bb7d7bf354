// The server's login-sequence messages byte for byte over a test socket
// layer, with a scripted random source: login, identification (challenge
// encrypted under the credentials) and authentication answers (session key
// encrypted, a decoy in clear unless the key may travel in clear), the
// connection identifiers, request and reconnection signals, the challenge
// blocks, the link's senders; then the long processing over loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/tests/SourceAleatoireEssai.h"
#include "essais/AttenteBoucle.h"
#include "essais/Textes.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/BufferDynamique.h"
#include "network/MessagesConnexionServeur.h"
#include "network/tests/CoucheSocketEssai.h"
#include "protocol/ChiffreurClientServeur.h"

namespace tessaron {
namespace {

using TOctetsMc = std::vector<uint8_t>;

// Copies four bytes in the host's byte order, so on a little-endian machine 44 33 22 11 reads as
// 0x11223344. There is no range check: APosition + 4 must not exceed the size of AOctets.
uint32_t LireU32Mc(const TOctetsMc& AOctets, size_t APosition) {
  uint32_t v = 0;
  std::memcpy(&v, AOctets.data() + APosition, 4);
  return v;
}

// Serves as the receiving end: it turns bytes back into orders with the same DecoderTrameOrdre
// that a real link uses. Activer runs inside this constructor, so a derived class's overrides are
// not yet in effect at that moment.
class TPairMc : public TCommunicationIp {
 public:
  TPairMc() { Activer(true); }
  UString PortServeur() const override { return u"0"; }
  // The queue is new on each call, so an incomplete frame at the end of AOctets is dropped rather
  // than kept for the next call. AFormat must be the format the bytes were written under.
  std::vector<TOrdreDecode> Decoder(const TOctetsMc& AOctets,
                                    const TypeFormatFluxDonnees& AFormat = {}) {
    TBufferDynamique q;
    q.Put(AOctets.data(), AOctets.size());
    std::vector<TOrdreDecode> r;
    TOrdreDecode o;
    while (DecoderTrameOrdre(q, sockaddr_in{}, AFormat, u"", o)) r.push_back(o);
    return r;
  }
};

// A link that keeps what it would send.
class TLienMc : public TPairMc {
 public:
  // Filled by EnvoyerTrame in sending order. Frames are decoded with the default format, so this
  // suits a link that sends in clear.
  std::vector<TOrdreDecode> Envoyes;

 protected:
  void EnvoyerTrame(const TypeInfosEchange&, const std::vector<uint8_t>& ATrame) override {
    for (auto& o : Decoder(ATrame)) Envoyes.push_back(o);
  }
};

// One set of credentials shared by the server's records and the test's own decryption; both sides
// must use the same values for the blocks to open.
struct TIdentifiantsMc {
  TypeLoginChiffre Login, LoginEtendu;
  TypeMotDePasseChiffre MotDePasse, MotDePasseEtendu;
  TIdentifiantsMc() {
    Login.SetEnClair(u"Marie");
    MotDePasse.SetEnClair(u"Secret-1");
    LoginEtendu.SetEnClair(u"Lycee");
    MotDePasseEtendu.SetEnClair(u"Etab-2");
    // A value unlike the ordinary login's mode, which the identification test reads as 1, so that
    // swapping the two login modes in the answer would show.
    LoginEtendu.FModeComparaison = 3;
  }
  // Built from the fields as they are at the time of the call: changing MotDePasse first, as the
  // identification test does, gives a cipher that cannot open blocks made with the original
  // credentials.
  std::unique_ptr<TChiffreurClientServeur> Chiffreur() const {
    return std::make_unique<TChiffreurClientServeur>(Login, MotDePasse, LoginEtendu,
                                                     MotDePasseEtendu);
  }
};

class MessagesConnexion : public ::testing::Test {
 protected:
  MessagesConnexion() {
    auto c = std::make_unique<essai::TCoucheSocketEssai>();
    // The raw pointer is taken before the move, because the server then owns the layer. It is
    // valid only as long as Serveur lives.
    Couche = c.get();
    Serveur = std::make_unique<TCommunicationTcpServeurConnexion>(std::move(c));
    Serveur->SetPortLocal(u"55201");
    EXPECT_TRUE(Serveur->Activer(true));
  }

  // Plays an accepted connection and returns the identifier the server gave it, which is distinct
  // from the socket number. All connections share one peer address, so only the socket and the
  // identifier tell them apart.
  int32_t Connecter(TIdSocket ASocket) {
    Couche->Connexions[ASocket];
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(0x0A000001u);
    Couche->Evenements->SocketAcceptee(ASocket, a);
    int32_t n = 0;
    TypeClientIP c;
    EXPECT_TRUE(Serveur->TrouverClientConnecteDeSocket(ASocket, n, c));
    return c.IdentConnexion;
  }
  // Returns a copy, so changes to it do not reach the table. The lookup's result is ignored: for a
  // connection that has left, the caller sees IdentConnexion 0.
  TypeClientIP Client(int32_t AIdent) {
    int32_t n = 0;
    TypeClientIP c;
    Serveur->TrouverClientConnecteDIdent(AIdent, n, c);
    return c;
  }
  // Reads the record, changes the copy and writes it back through the notifying path. The ASSERT
  // leaves only this helper when the identifier is unknown; the calling test goes on.
  void Modifier(int32_t AIdent, const std::function<void(TypeClientIP&)>& AChangement) {
    int32_t n = 0;
    TypeClientIP c;
    ASSERT_TRUE(Serveur->TrouverClientConnecteDIdent(AIdent, n, c));
    AChangement(c);
    Serveur->ModifierClientConnecteAvecNotifications(n, c);
  }
  // Sets the logged state directly in the record, without playing the login sequence. GP_Relais
  // makes the connection one that can carry others behind it.
  void Loguer(int32_t AIdent, TypeGenreProcess AGenre = GP_Client) {
    Modifier(AIdent, [&](TypeClientIP& c) {
      c.Statut = AutoriseModif;
      c.GenreClient = AGenre;
    });
  }
  // The server encrypts the session key under these four fields, so they must equal Ids for
  // Ids.Chiffreur() to recover it. The numbers 3, 77 and 5 are expected back in the authentication
  // answer.
  void DonnerIdentifiants(int32_t AIdent) {
    Modifier(AIdent, [&](TypeClientIP& c) {
      c.Login = Ids.Login;
      c.MotDePasse = Ids.MotDePasse;
      c.LoginEtendu = Ids.LoginEtendu;
      c.MotDePasseEtendu = Ids.MotDePasseEtendu;
      c.GenreUtilisateur = 3;
      c.IdentUtilisateur = 77;
      c.IdentEtendu = 5;
    });
  }
  // The orders written to the socket since the last call.
  std::vector<TOrdreDecode> Recus(TIdSocket ASocket, const TypeFormatFluxDonnees& AFormat = {}) {
    // A reference, so the clear below empties the layer's own record. Bytes that did not decode
    // are discarded too, and a raw comparison has to be made before this call.
    auto& e = Couche->Connexions[ASocket].Ecrits;
    auto r = Pair.Decoder(e, AFormat);
    e.clear();
    return r;
  }
  // Also catches surplus orders: two frames where one is due fail the count. With none, an empty
  // order is returned because front() on an empty vector is undefined.
  TOrdreDecode SeulRecu(TIdSocket ASocket, const TypeFormatFluxDonnees& AFormat = {}) {
    auto r = Recus(ASocket, AFormat);
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? TOrdreDecode{} : r.front();
  }
  // Hands a clear frame to the server as if the socket had just been read. The tests look for the
  // answer straight afterwards, without running the loop.
  void Recevoir(TIdSocket ASocket, uint32_t AOrdre, const TOctetsMc& AParametres) {
    const TOctetsMc t = TCommunicationIp::ConstruireTrame(AOrdre, 1, {}, AParametres);
    Couche->Evenements->SocketLue(ASocket, t.data(), t.size());
  }

  // Declared before Serveur, hence destroyed after it: the server never outlives the loop.
  TBoucleMessages Boucle;
  essai::TCoucheSocketEssai* Couche = nullptr;
  std::unique_ptr<TCommunicationTcpServeurConnexion> Serveur;
  TPairMc Pair;
  TIdentifiantsMc Ids;
};

TEST_F(MessagesConnexion, MessagesCourtsOctetParOctet) {
  const int32_t a = Connecter(1);
  const int32_t b = Connecter(2);
  Loguer(b);

  Serveur->RepondreLogin(a, {AutoriseConsult, LoginInconnu});
  TOrdreDecode o = SeulRecu(1);
  EXPECT_EQ(o.OrdreID, 0x40003u);
  // One byte per value: the status, then the login result.
  EXPECT_EQ(o.Parametres, (TOctetsMc{2, 3}));

  Serveur->EnvoyerIdentConnexion(a, 1, 0x02030405, 3, -1);
  o = SeulRecu(1);
  EXPECT_EQ(o.OrdreID, 0x110002u);
  // Four 32-bit slots, low byte first: 0x02030405 goes out as 5, 4, 3, 2 and -1 as four 0xFF
  // bytes.
  EXPECT_EQ(o.Parametres, (TOctetsMc{1, 0, 0, 0, 5, 4, 3, 2, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));

  Serveur->SignalerReconnexion(a);
  o = SeulRecu(1);
  EXPECT_EQ(o.OrdreID, 0xA0002u);
  EXPECT_TRUE(o.Parametres.empty());

  Serveur->RepondreDemandeTraitementLong(TCommunicationTcpServeur::AuClient(a), 1);
  o = SeulRecu(1);
  EXPECT_EQ(o.OrdreID, 0xC0002u);
  EXPECT_EQ(o.Parametres, (TOctetsMc{1}));
}

// The start and end of a request go to the emitter alone, when logged (to
// its relay for a connection behind one), in the frame of a broadcast to
// logged clients, byte for byte; the other clients receive nothing.
TEST_F(MessagesConnexion, SignauxDeRequeteAuSeulEmetteur) {
  const int32_t LNonLogue = Connecter(1);
  const int32_t LLogue = Connecter(2);
  Loguer(LLogue);
  const int32_t LAutre = Connecter(3);
  Loguer(LAutre);
  const int32_t LRelais = Connecter(4);
  Loguer(LRelais, GP_Relais);
  // The relay asks for an identifier on behalf of a connection behind it. The server then adds a
  // record for that connection, which has no socket of its own here: its traffic uses socket 4.
  Recevoir(4, CM_DEMANDER_IDENT_CONNEXION, TOctetsMc(4, 0));
  TypeClientIP e;
  // Takes the last entry in identifier order as the one just added. The check that follows stops
  // the test if it is still the relay itself.
  Serveur->TableClientConnecte()->Lire(Serveur->TableClientConnecte()->NumerosParIdent().back(), e);
  ASSERT_NE(e.IdentConnexion, LRelais);
  const int32_t LDerriereRelais = e.IdentConnexion;
  // The encrypted client decodes the same frame.
  TypeFormatFluxDonnees LChiffre;
  LChiffre.Genre = GFD_Cryptees;
  LChiffre.Cle = u"cle-de-session";
  // Format[0] governs what the server writes to this client, so socket 3 must now be decoded with
  // LChiffre.
  Modifier(LAutre, [&](TypeClientIP& c) { c.InfosFluxDonnees.Format[0] = LChiffre; });
  for (TIdSocket s : {1, 2, 3, 4}) Couche->Connexions[s].Ecrits.clear();

  // Builds the exact bytes expected, start then end. The exchange header carries connection 0 and
  // GE_TousLogues although a single socket receives the frames; the emitter's identifier travels
  // as the four parameter bytes.
  auto Trames = [](int32_t AEmetteur) {
    TOctetsMc p(4);
    std::memcpy(p.data(), &AEmetteur, 4);
    TOctetsMc t = TCommunicationIp::ConstruireTrame(0x70010, 1, {0, GE_TousLogues}, p);
    const TOctetsMc f = TCommunicationIp::ConstruireTrame(0x70011, 1, {0, GE_TousLogues}, p);
    t.insert(t.end(), f.begin(), f.end());
    return t;
  };
  struct TCas {
    const char* Nom;
    int32_t Emetteur;
    TIdSocket Recoit;  // 0: nobody
  };
  // For the connection behind a relay, the expected socket is the relay's while the identifier in
  // the frame stays that of the emitter. The last row uses an identifier expected to match no
  // connection.
  const TCas LCas[] = {
      {"logged", LLogue, 2},
      {"encrypted", LAutre, 3},
      {"behind a relay", LDerriereRelais, 4},
      {"not logged", LNonLogue, 0},
      {"gone", 0x0104, 0},
  };
  // The second round sends the same contents again.
  for (int LTour = 0; LTour < 2; ++LTour)
    for (const TCas& c : LCas) {
      SCOPED_TRACE(c.Nom + std::string(LTour ? " again" : ""));
      for (TIdSocket s : {1, 2, 3, 4}) Couche->Connexions[s].Ecrits.clear();
      Serveur->SignalerDebutRequete(c.Emetteur);
      Serveur->SignalerFinRequete(c.Emetteur);
      for (TIdSocket s : {1, 2, 3, 4}) {
        if (s != c.Recoit) {
          EXPECT_TRUE(Couche->Connexions[s].Ecrits.empty()) << "socket " << s;
          continue;
        }
        // Socket 3 receives encrypted bytes, which cannot equal the clear frames; there only the
        // decoded content is checked. The raw comparison comes first because Recus empties the
        // record.
        if (s != 3) {
          EXPECT_EQ(Couche->Connexions[s].Ecrits, Trames(c.Emetteur));
        }
        const auto r = Recus(s, s == 3 ? LChiffre : TypeFormatFluxDonnees{});
        ASSERT_EQ(r.size(), 2u);
        EXPECT_EQ(r[0].OrdreID, 0x70010u);
        EXPECT_EQ(r[1].OrdreID, 0x70011u);
        EXPECT_EQ(r[0].InfosEchange.IdentConnexion, 0);
        EXPECT_EQ(r[0].InfosEchange.Genre, GE_TousLogues);
        EXPECT_EQ(LireU32Mc(r[0].Parametres, 0), static_cast<uint32_t>(c.Emetteur));
        EXPECT_EQ(r[1].Parametres, r[0].Parametres);
      }
    }
}

TEST_F(MessagesConnexion, IdentificationChallengeChiffreSousLesIdentifiants) {
  const int32_t a = Connecter(1);
  // The sixteen bytes 0xA0 to 0xAF become the challenge, which lets the test know its clear value
  // in advance.
  TOctetsMc LScript;
  for (uint8_t k = 0; k < 16; ++k) LScript.push_back(static_cast<uint8_t>(0xA0 + k));
  essai::TSourceScriptee LSource(LScript);
  // Declared after LSource and so destroyed before it: the replacement ends while the source it
  // refers to still exists.
  TSourceAleatoireRemplacee LRemplacee(LSource);

  Serveur->RepondreIdentification(a, 3, 0x11223344, 9, LoginOk, true, Ids.Login, Ids.MotDePasse,
                                  Ids.LoginEtendu, Ids.MotDePasseEtendu);
  const TOrdreDecode o = SeulRecu(1);
  EXPECT_EQ(o.OrdreID, 0x40102u);
  // 30 bytes then the 16-byte challenge encrypted: 16 + 16 + 4 + 4 + 32.
  ASSERT_EQ(o.Parametres.size(), 102u);
  const TOctetsMc& p = o.Parametres;
  // The header before the encrypted block has a byte at 0, three zero bytes to align, two 32-bit
  // values at 4 and 8, four comparison modes from 12 to 27, then the result at 28 and a zero byte.
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(TOctetsMc(p.begin() + 1, p.begin() + 4), TOctetsMc(3, 0));
  EXPECT_EQ(LireU32Mc(p, 4), 0x11223344u);
  EXPECT_EQ(LireU32Mc(p, 8), 9u);
  EXPECT_EQ(LireU32Mc(p, 12), 1u);  // logins: mode 1, passwords: mode 0
  EXPECT_EQ(LireU32Mc(p, 16), 0u);
  // The modes follow the order login, password, extended login, extended password; this is the 3
  // set in TIdentifiantsMc.
  EXPECT_EQ(LireU32Mc(p, 20), 3u);
  EXPECT_EQ(LireU32Mc(p, 24), 0u);
  EXPECT_EQ(p[28], LoginOk);
  EXPECT_EQ(p[29], 0);

  // The client decrypts the challenge that the record now holds.
  const TOctetsMc LBloc(p.begin() + 30, p.end());
  EXPECT_EQ(Ids.Chiffreur()->Dechiffrer(LBloc), LScript);
  const TypeClientIP c = Client(a);
  // The record keeps the challenge in clear, since the client's reply can only be checked against
  // the original bytes.
  EXPECT_EQ(TOctetsMc(c.Challenge.Octets.begin(), c.Challenge.Octets.end()), LScript);
  TIdentifiantsMc LAutres;
  LAutres.MotDePasse.SetEnClair(u"autre");
  TOctetsMc LSortie(16);
  // 72 is the encrypted size, 102 - 30, and 16 the clear size. A wrong password makes the call
  // return false instead of yielding altered bytes.
  EXPECT_FALSE(LAutres.Chiffreur()->TryDechiffrer(LBloc.data(), 72, 16, LSortie.data()));
}

TEST_F(MessagesConnexion, AuthentificationCleChiffreeEtLeurreEnClair) {
  const int32_t a = Connecter(1);
  DonnerIdentifiants(a);
  TypeReponseChallenge LReponse;
  for (uint8_t k = 0; k < 32; ++k) LReponse.Octets[k] = k;
  // Output parameter: the server writes the session key it generated here, giving the test the
  // true value to compare with both fields of the message.
  TypeChaineCourte60 LCle;
  // A direct connection never receives the key in clear, even when asked.
  for (bool LEnClair : {false, true}) {
    Serveur->RepondreAuthentification(a, LoginOk, LReponse, LCle, LEnClair);
    const TOrdreDecode o = SeulRecu(1);
    EXPECT_EQ(o.OrdreID, 0x40104u);
    // The size adds up as 44 bytes up to the clear key, 122 for that key, 2 zero bytes, 4 for the
    // encrypted size, 168 encrypted bytes and 2 zero bytes: 342.
    ASSERT_EQ(o.Parametres.size(), 342u);
    const TOctetsMc& p = o.Parametres;
    TypeParametresReponseAuthentification r;
    ASSERT_TRUE(r.Lire(p.data(), 342));
    EXPECT_EQ(r.Resultat, LoginOk);
    EXPECT_EQ(r.GenreUtilisateur, 3);
    EXPECT_EQ(r.IdentUtilisateur, 77u);
    EXPECT_EQ(r.IdentEtendu, 5u);
    EXPECT_EQ(r.ReponseChallenge.Octets, LReponse.Octets);
    EXPECT_EQ(r.TailleCryptee, 168u);
    // The padding bytes are combined with OR, so one non-zero byte among the six is enough to
    // fail.
    EXPECT_EQ(p[2] | p[3] | p[166] | p[167] | p[340] | p[341], 0);

    const UString LTexte = LCle.Texte();
    ASSERT_EQ(LTexte.size(), 60u);
    // The alphabet leaves out characters that are easily confused: 0, 1, and the letters i, l and
    // o in both cases.
    for (char16_t x : LTexte)
      EXPECT_NE(UStringView(u"23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ").find(x),
                UStringView::npos);
    // The decoy has the length of a real key, so its size does not give it away; only its content
    // differs.
    EXPECT_EQ(r.CleSessionEnClair.Texte().size(), 60u);
    EXPECT_NE(r.CleSessionEnClair, LCle);

    TypeChaineCourte60 LDechiffree;
    // The credentials recover the key from the encrypted field in both passes, whatever was asked
    // for the clear one.
    Ids.Chiffreur()->Dechiffrer(r.CleSessionCryptee.data(), 168, sizeof LDechiffree, &LDechiffree);
    EXPECT_EQ(LDechiffree, LCle);
  }
  // The reader refuses a clear key longer than its capacity, or another size.
  TOctetsMc LAbime = TypeParametresReponseAuthentification().Octets();
  LAbime[44] = 61;
  TypeParametresReponseAuthentification LLu;
  EXPECT_FALSE(LLu.Lire(LAbime.data(), 342));
  // 60 is the largest length accepted. With it in place the refusal at 341 bytes comes from the
  // size alone, and the same content passes at 342.
  LAbime[44] = 60;
  EXPECT_FALSE(LLu.Lire(LAbime.data(), 341));
  EXPECT_TRUE(LLu.Lire(LAbime.data(), 342));
}

TEST_F(MessagesConnexion, CleEnClairSeulementAuTraversDUnRelaisChiffre) {
  const int32_t r = Connecter(4);
  Loguer(r, GP_Relais);
  TOctetsMc p(4, 0);
  Recevoir(4, CM_DEMANDER_IDENT_CONNEXION, p);
  const auto n = Serveur->TableClientConnecte()->NumerosParIdent();
  TypeClientIP e;
  Serveur->TableClientConnecte()->Lire(n.back(), e);
  ASSERT_NE(e.IdentConnexion, r);
  const int32_t LEnfant = e.IdentConnexion;
  DonnerIdentifiants(LEnfant);
  // Discards the answer to the identifier request; otherwise SeulRecu(4) would count it along with
  // the authentication answer.
  Recus(4);

  // Always asks for the key in clear and tells whether the clear field really held it. The message
  // for the child is read on the relay's socket, so AFormat must be the format the relay's link
  // currently writes with.
  auto LEnClair = [&](const TypeFormatFluxDonnees& AFormat) {
    TypeChaineCourte60 LCle;
    Serveur->RepondreAuthentification(LEnfant, LoginOk, {}, LCle, true);
    const TOrdreDecode o = SeulRecu(4, AFormat);
    TypeParametresReponseAuthentification a;
    EXPECT_TRUE(a.Lire(o.Parametres.data(), static_cast<uint32_t>(o.Parametres.size())));
    return a.CleSessionEnClair == LCle;
  };
  // The relay's link in clear: a decoy.
  EXPECT_FALSE(LEnClair({}));
  // Encrypted one way only: still a decoy.
  TypeFormatFluxDonnees LChiffre;
  LChiffre.Genre = GFD_Cryptees;
  LChiffre.Cle = u"cle-du-relais";
  Modifier(r, [&](TypeClientIP& c) { c.InfosFluxDonnees.Format[0] = LChiffre; });
  EXPECT_FALSE(LEnClair(LChiffre));
  // Encrypted both ways: the key itself.
  Modifier(r, [&](TypeClientIP& c) { c.InfosFluxDonnees.Format[1] = LChiffre; });
  EXPECT_TRUE(LEnClair(LChiffre));

  // The raw form: the clear field replaced on a direct connection.
  const int32_t d = Connecter(5);
  TypeParametresReponseAuthentification LBrut;
  // A 12-character key: finding 60 characters in the message received shows that the field was
  // replaced.
  LBrut.CleSessionEnClair = u"la-vraie-cle";
  const TOctetsMc LOctets = LBrut.Octets();
  Serveur->RepondreAuthentification(d, LOctets.data(), 342, true);
  TOrdreDecode o = SeulRecu(5);
  ASSERT_EQ(o.Parametres.size(), 342u);
  TypeParametresReponseAuthentification LLu;
  ASSERT_TRUE(LLu.Lire(o.Parametres.data(), 342));
  EXPECT_EQ(LLu.CleSessionEnClair.Texte().size(), 60u);
  // The clear key occupies bytes 44 to 165. What lies before and after must come through
  // unchanged, so the replacement touches that field alone.
  EXPECT_EQ(TOctetsMc(o.Parametres.begin(), o.Parametres.begin() + 44),
            TOctetsMc(LOctets.begin(), LOctets.begin() + 44));
  EXPECT_EQ(TOctetsMc(o.Parametres.begin() + 166, o.Parametres.end()),
            TOctetsMc(LOctets.begin() + 166, LOctets.end()));
  // Through the encrypted relay it goes as given.
  Serveur->RepondreAuthentification(LEnfant, LOctets.data(), 342, true);
  o = SeulRecu(4, LChiffre);
  EXPECT_EQ(o.Parametres, LOctets);
}

TEST_F(MessagesConnexion, RienPourUneConnexionPartie) {
  const int32_t a = Connecter(1);
  DonnerIdentifiants(a);
  Couche->Evenements->SocketFermee(1, 0);
  ASSERT_EQ(Client(a).IdentConnexion, 0);
  // Empties the record after the close, so that anything found at the end was written by the calls
  // below.
  Couche->Connexions[1].Ecrits.clear();
  // A marker value: for a connection that has gone, the output key must be left as it was, not
  // overwritten with a key nobody received.
  TypeChaineCourte60 LCle = u"inchangee";
  Serveur->RepondreAuthentification(a, LoginOk, {}, LCle, false);
  Serveur->RepondreIdentification(a, 1, 1, 1, LoginOk, true, Ids.Login, Ids.MotDePasse,
                                  Ids.LoginEtendu, Ids.MotDePasseEtendu);
  const uint8_t x[2] = {1, 2};
  Serveur->RepondreIdentification(a, true, x, 2);
  Serveur->RepondreAuthentification(a, x, 2, false);
  EXPECT_EQ(LCle, u"inchangee");
  EXPECT_TRUE(Couche->Connexions[1].Ecrits.empty());
}

TEST(ReponseChallenge, PositionsDuMasque) {
  TypeChallenge LDefi;
  TypeMasqueCryptage LMasque;
  for (uint8_t i = 0; i < 16; ++i) {
    LDefi.Octets[i] = static_cast<uint8_t>(0xC0 + i);
    // For i = 0 the mask byte is 95, and 95 & 31 = 31; for i = 15 it is 65, giving 1. The
    // challenge therefore fills the odd positions from the top down, and the 64 shows that the
    // high bits are ignored.
    LMasque.Octets[i] = static_cast<uint8_t>(31 - 2 * i + 64);  // "and 31" keeps 31 - 2i
  }
  essai::TSourceScriptee LSource(TOctetsMc(32, 0x55));
  TSourceAleatoireRemplacee LRemplacee(LSource);
  TypeReponseChallenge r;
  ConstruireReponseChallenge(LDefi, LMasque, r);
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(r.Octets[31 - 2 * i], 0xC0 + i);
  for (uint8_t i = 0; i < 16; ++i) EXPECT_EQ(r.Octets[30 - 2 * i], 0x55);  // filler
  EXPECT_TRUE(VerifierReponseChallenge(LDefi, LMasque, r));

  // The right bytes at other positions fail.
  TypeReponseChallenge LDecalee;
  // A rotation by one moves the challenge bytes to the even positions: the byte at 31 lands at 30.
  // All 32 values are still present, so only their places can make the check fail.
  for (size_t k = 0; k < 32; ++k) LDecalee.Octets[k] = r.Octets[(k + 1) % 32];
  EXPECT_FALSE(VerifierReponseChallenge(LDefi, LMasque, LDecalee));
  TypeReponseChallenge LBrute;
  for (uint8_t i = 0; i < 16; ++i) LBrute.Octets[i] = LDefi.Octets[i];
  EXPECT_FALSE(VerifierReponseChallenge(LDefi, LMasque, LBrute));

  // Two entries on one position: the later byte stays.
  LMasque.Octets[5] = LMasque.Octets[2];
  ConstruireReponseChallenge(LDefi, LMasque, r);
  EXPECT_EQ(r.Octets[LMasque.Octets[2] & 31], LDefi.Octets[5]);
  EXPECT_FALSE(VerifierReponseChallenge(LDefi, LMasque, r));
}

TEST(LienServeur, DemandesDIdentEtDeLogin) {
  TLienMc l;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(0x1234);
  a.sin_addr.s_addr = htonl(0x0A000102u);
  EnvoyerDemandeIdentConnexion(l, 9, 0x01020304, a);
  EnvoyerDemandeLogin(l, 9, 6, 2);
  ASSERT_EQ(l.Envoyes.size(), 2u);
  EXPECT_EQ(l.Envoyes[0].OrdreID, CM_DEMANDER_IDENT_CONNEXION);
  EXPECT_EQ(l.Envoyes[0].InfosEchange, (TypeInfosEchange{9, GE_Unique}));
  // The identifier comes first, low byte first, then the 16 bytes of the sockaddr_in as they lie
  // in memory: family in host order, port and address in network order, eight zero bytes.
  EXPECT_EQ(l.Envoyes[0].Parametres,
            (TOctetsMc{4, 3, 2, 1, 2, 0, 0x12, 0x34, 10, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(l.Envoyes[1].OrdreID, CM_DEMANDER_LOGIN);
  EXPECT_EQ(l.Envoyes[1].Parametres, (TOctetsMc{6, 0, 0, 0, 2, 0, 0, 0}));
}

// --- Long processing.

TOctetsMc EtatMc(bool AActive) {
  // Starts and ends use the same message and differ only in Active.
  TypeEtatTraitementLong e;
  e.Active = AActive;
  e.InfosDemandeur = u"poste 12";
  return e.Octets();
}

TEST_F(MessagesConnexion, TraitementLongRefusesEtTaillesErronees) {
  const int32_t a = Connecter(1);
  const int32_t b = Connecter(2);
  Loguer(a);
  const TOctetsMc e = EtatMc(true);
  // The flag is at 0, the text's length at 1 and the text from offset 3. The text area keeps its
  // full 400 bytes however short the text is, which is why any other message size can be rejected.
  ASSERT_EQ(e.size(), 403u);
  EXPECT_EQ(e[0], 1);
  EXPECT_EQ(e[1], 8);  // the text's length, then its characters
  EXPECT_EQ(e[3], 'p');

  // A start from a client that has not logged in: refused.
  Recevoir(2, CM_ENVOYER_TRAITEMENT_LONG, e);
  EXPECT_EQ(SeulRecu(2).Parametres, (TOctetsMc{0}));
  EXPECT_FALSE(Serveur->TraitementLongEnCours());
  EXPECT_FALSE(Client(b).TraitementLongEnCours);
  // Another size: nothing at all.
  Recevoir(1, CM_ENVOYER_TRAITEMENT_LONG, TOctetsMc(402, 1));
  EXPECT_TRUE(Recus(1).empty());
  // An end while none runs: refused.
  Recevoir(1, CM_ENVOYER_TRAITEMENT_LONG, EtatMc(false));
  EXPECT_EQ(SeulRecu(1).Parametres, (TOctetsMc{0}));

  std::vector<std::tuple<int32_t, TypeGenreProcess, bool>> LChangements;
  // Installed after the refusals above, so the list holds only what the accepted start causes.
  Serveur->OnChangementTraitementLongEnCours = [&](int32_t i, TypeGenreProcess g, bool v) {
    LChangements.emplace_back(i, g, v);
  };
  Recevoir(1, CM_ENVOYER_TRAITEMENT_LONG, e);
  const auto r = Recus(1);
  // The requester is itself a logged client, so it receives the broadcast as well as its own
  // answer.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].OrdreID, 0xC0003u);  // the broadcast comes first
  ASSERT_EQ(r[0].Parametres.size(), 403u);
  EXPECT_EQ(r[0].Parametres[0], 1);
  EXPECT_EQ(r[1].OrdreID, 0xC0002u);
  EXPECT_EQ(r[1].Parametres, (TOctetsMc{1}));
  // Two notifications: first the client's own record, then the server as a whole under identifier
  // 0.
  EXPECT_EQ(LChangements, (std::vector<std::tuple<int32_t, TypeGenreProcess, bool>>{
                              {a, GP_Client, true}, {0, GP_Serveur, true}}));
  // A start while it runs: refused.
  Recevoir(1, CM_ENVOYER_TRAITEMENT_LONG, e);
  EXPECT_EQ(SeulRecu(1).Parametres, (TOctetsMc{0}));
  // The end from the holder.
  Recevoir(1, CM_ENVOYER_TRAITEMENT_LONG, EtatMc(false));
  const auto f = Recus(1);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].Parametres[0], 0);
  // An accepted end is also answered 0, just like a refusal. The answer alone does not tell them
  // apart; the broadcast before it does.
  EXPECT_EQ(f[1].Parametres, (TOctetsMc{0}));
  EXPECT_FALSE(Serveur->TraitementLongEnCours());
  EXPECT_FALSE(Client(a).TraitementLongEnCours);
}

TEST_F(MessagesConnexion, TraitementLongDuServeurSurvitAuxChangementsDeLaTable) {
  const int32_t a = Connecter(1);
  Loguer(a);
  // The server takes the hold itself, under identifier 0. Logged clients get the broadcast, but
  // there is no answer message since no client asked.
  EXPECT_TRUE(Serveur->SetTraitementLongEnCours(true, GP_Serveur, 0));
  TOrdreDecode o = SeulRecu(1);
  EXPECT_EQ(o.OrdreID, 0xC0003u);
  EXPECT_EQ(o.Parametres[0], 1);
  // The hold is not counted: a second start fails even for the same holder, and one end releases
  // it.
  EXPECT_FALSE(Serveur->SetTraitementLongEnCours(true, GP_Serveur, 0));

  // A connection that comes and goes leaves the server's hold in place.
  Connecter(2);
  Couche->Evenements->SocketFermee(2, 0);
  EXPECT_TRUE(Serveur->TraitementLongEnCours());
  EXPECT_TRUE(Recus(1).empty());
  // A client's start is refused meanwhile.
  Recevoir(1, CM_ENVOYER_TRAITEMENT_LONG, EtatMc(true));
  EXPECT_EQ(SeulRecu(1).Parametres, (TOctetsMc{0}));

  EXPECT_TRUE(Serveur->SetTraitementLongEnCours(false, GP_Serveur, 0));
  o = SeulRecu(1);
  EXPECT_EQ(o.OrdreID, 0xC0003u);
  EXPECT_EQ(o.Parametres[0], 0);
  // The processing is free again at this point, so the refusal is due to the kind GP_Inconnu and
  // not to a hold in place.
  EXPECT_FALSE(Serveur->SetTraitementLongEnCours(true, GP_Inconnu, a));
}

// Over loopback on the main loop's socket layer: plain sockets play the clients.
class TraitementLongBoucleLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur = std::make_unique<TCommunicationTcpServeurConnexion>(CreerCoucheSocketBoucle());
    Serveur->SetAdresseLocal(u"127.0.0.1");
    // Port 0 lets the system choose a free port; the clients read the real one from GetPortNum.
    Serveur->SetPortLocal(u"0");
    Serveur->SetGenreApplication(GP_Serveur);
    ASSERT_TRUE(Serveur->Activer(true));
  }
  void TearDown() override {
    // The server is destroyed before the client sockets are closed, so those closes cause no
    // departure handling.
    Serveur.reset();
    for (int s : Sockets) ::close(s);
  }
  bool Attendre(const std::function<bool()>& ACondition) {
    return essai::AttendreBoucle(Boucle, ACondition);
  }
  size_t Nombre() const {
    // A null table counts as no clients.
    return Serveur->TableClientConnecte() ? Serveur->TableClientConnecte()->Nombre() : 0;
  }
  // A logged client: its socket.
  int ConnecterLogue() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(Serveur->GetPortNum());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The kernel completes the connection from the listening queue, so connect returns before the
    // server has accepted anything.
    EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    timeval LDelai{10, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof LDelai);
    Sockets.push_back(s);
    // Assumes that no earlier client has left. After a departure the table would hold fewer
    // records than there are sockets, and this wait could not succeed.
    const size_t LAttendu = Sockets.size();
    EXPECT_TRUE(Attendre([&] { return Nombre() == LAttendu; }));
    const auto n = Serveur->TableClientConnecte()->NumerosParIdent();
    TypeClientIP c;
    Serveur->TableClientConnecte()->Lire(n.back(), c);
    c.Statut = AutoriseModif;
    Serveur->ModifierClientConnecteAvecNotifications(n.back(), c);
    // Index k designates the same client in Sockets and Queues, so both must grow together.
    Queues.emplace_back(std::make_unique<TBufferDynamique>());
    return s;
  }
  void Envoyer(int s, const TOctetsMc& AParametres) {
    const TOctetsMc t =
        TCommunicationIp::ConstruireTrame(CM_ENVOYER_TRAITEMENT_LONG, 1, {}, AParametres);
    ASSERT_EQ(::send(s, t.data(), t.size(), 0), static_cast<ssize_t>(t.size()));
  }
  // The next order the server sent to client k, handling the server's
  // messages meanwhile; false after 10 s.
  bool RecevoirOrdre(size_t k, TOrdreDecode& AOrdre) {
    const auto LFin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    uint8_t b[4096];
    while (std::chrono::steady_clock::now() < LFin) {
      // The queue is tried first because one read may bring several orders, such as a broadcast
      // and an answer. What remains stays in the queue for the next call.
      if (Pair.DecoderTrameOrdre(*Queues[k], sockaddr_in{}, {}, u"", AOrdre)) return true;
      // Must not block: the server runs on this same thread, and a blocking read would keep the
      // loop from producing the bytes awaited.
      const ssize_t n = ::recv(Sockets[k], b, sizeof b, MSG_DONTWAIT);
      if (n > 0) {
        Queues[k]->Put(b, static_cast<size_t>(n));
        continue;
      }
      while (Boucle.TraiterMessage()) {
      }
      // Waits at most 10 ms for data, then goes round again so that the server's loop keeps being
      // served.
      pollfd LAttente{Sockets[k], POLLIN, 0};
      ::poll(&LAttente, 1, 10);
    }
    return false;
  }

  TBoucleMessages Boucle;
  std::unique_ptr<TCommunicationTcpServeurConnexion> Serveur;
  std::vector<int> Sockets;
  std::vector<std::unique_ptr<TBufferDynamique>> Queues;
  TPairMc Pair;
};

TEST_F(TraitementLongBoucleLocale, LeDepartDuDetenteurLibereLeTraitement) {
  ConnecterLogue();
  ConnecterLogue();
  ConnecterLogue();
  TOrdreDecode o;

  Envoyer(Sockets[0], EtatMc(true));
  // The requester is included: it reads the broadcast here before its own answer below, since its
  // queue delivers orders in the order they were sent.
  for (size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(RecevoirOrdre(k, o)) << k;
    EXPECT_EQ(o.OrdreID, KOrdreEtatTraitementLong);
    ASSERT_EQ(o.Parametres.size(), 403u);
    EXPECT_EQ(o.Parametres[0], 1);
  }
  ASSERT_TRUE(RecevoirOrdre(0, o));
  EXPECT_EQ(o.OrdreID, KOrdreReponseTraitementLong);
  EXPECT_EQ(o.Parametres, (TOctetsMc{1}));
  EXPECT_TRUE(Serveur->TraitementLongEnCours());

  Envoyer(Sockets[1], EtatMc(true));
  ASSERT_TRUE(RecevoirOrdre(1, o));
  EXPECT_EQ(o.OrdreID, KOrdreReponseTraitementLong);
  // The refused start must not be broadcast: client 2 reads no order for it, and its next one
  // below has to be the end.
  EXPECT_EQ(o.Parametres, (TOctetsMc{0}));

  // The holder goes: every remaining logged client is told.
  ::shutdown(Sockets[0], SHUT_RDWR);
  // The departure is handled only as the loop runs, so the test waits for the table to drop from
  // three records to two before reading the broadcasts.
  ASSERT_TRUE(Attendre([&] { return Nombre() == 2; }));
  for (size_t k = 1; k < 3; ++k) {
    ASSERT_TRUE(RecevoirOrdre(k, o)) << k;
    EXPECT_EQ(o.OrdreID, KOrdreEtatTraitementLong);
    ASSERT_EQ(o.Parametres.size(), 403u);
    // The flag is 0 although nobody sent an end: losing the holder's connection releases the
    // processing.
    EXPECT_EQ(o.Parametres[0], 0);
  }
  EXPECT_FALSE(Serveur->TraitementLongEnCours());
}

}  // namespace
}  // namespace tessaron
