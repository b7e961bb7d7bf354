// The login sequence over loopback on the main loop's socket layer: a plain client
// socket connects, sends its host record, identifies, authenticates (the
// frames of both ways are encrypted from then on, as read on the wire) and
// logs in.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "essais/UtilisateursEssai.h"
#include "network/tests/CvServeurEssai.h"

namespace tessaron {
namespace {

using namespace essai_cv;

class CvServeurBoucleLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // Created without reference counting: the fixture owns this raw pointer and must call Detruire
    // itself.
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = u"DS1";
    DS = Base->ServeursDonnees()->CreerArticle(d);
    essai::CreerUtilisateurEssai(Base, DS, u"lea", u"Modif-3",
                                 essai::CreerGroupeEssai(Base, u"Modif", GA_Modif), u"Lea");

    Cv = Nouveau<TCvServeur>(nullptr, CreerCoucheSocketBoucle());
    Cv->SetBaseUtilisateurs(Base);
    Cv->ServeurTcp()->SetAdresseLocal(u"127.0.0.1");
    // Port 0 lets the system pick a free one, so parallel runs don't collide. The test reads the
    // real number back before connecting.
    Cv->SetPortTcp(u"0");
    TypeContexteActivation a;
    Cv->Activer(a, true);
    ASSERT_TRUE(Cv->EstActifTcp());
    // Keeps the loop from sleeping while the test waits on its socket.
    Reveil = Boucle.CreerTimer(2, [] {});
  }
  void TearDown() override {
    // The order matters: the timer goes while its loop exists, and the server is released before
    // the base it was given is destroyed.
    Boucle.LibererTimer(Reveil);
    Cv = nullptr;
    if (Socket >= 0) ::close(Socket);
    Base->Detruire();
  }
  void Envoyer(uint32_t AOrdre, const TOctetsCv& AParametres) {
    // The frame is built plain, then put into the current Format. Once the test has stored the
    // session key there, the same call sends encrypted frames.
    TOctetsCv t = TCommunicationIp::ConstruireTrame(AOrdre, 1, {}, AParametres);
    t = TCommunicationIp::AdapterTrameAuFormat(t, Format);
    ASSERT_EQ(::send(Socket, t.data(), t.size(), 0), static_cast<ssize_t>(t.size()));
  }
  // The next frame of the server (its format byte kept), within 10 s.
  bool Recevoir(TOrdreDecode& AOrdre, uint8_t& AFormatTrame) {
    for (int k = 0; k < 5000; ++k) {
      // Peeks at the second byte, the format, and restores the queue. This has to happen before
      // Decoder1, which consumes the frame.
      if (Queue.GetSize() >= 2) {
        uint8_t e[2];
        Queue.Sauver();
        Queue.Get(e, 2);
        Queue.Restaurer();
        AFormatTrame = e[1];
      }
      if (Pair.Decoder1(Queue, Format, AOrdre)) return true;
      // A zero timeout, because the server runs on this same thread: blocking here would stop the
      // very loop that has to produce the answer.
      pollfd p{Socket, POLLIN, 0};
      if (::poll(&p, 1, 0) > 0) {
        uint8_t b[65536];
        const ssize_t n = ::recv(Socket, b, sizeof b, 0);
        // A closed connection or a read error ends the wait at once instead of using up the
        // remaining turns.
        if (n <= 0) return false;
        Queue.Put(b, static_cast<size_t>(n));
      } else {
        // Nothing to read yet, so the server gets one message's worth of work before the socket is
        // looked at again.
        Boucle.TraiterUnMessage();
      }
    }
    return false;
  }
  // Skips frames of other orders until the wanted one comes. On failure it records the error and
  // returns an empty vector, which the callers' size or content checks then reject.
  TOctetsCv Reponse(uint32_t AOrdre, uint8_t& AFormatTrame) {
    TOrdreDecode o;
    while (Recevoir(o, AFormatTrame))
      if (o.OrdreID == AOrdre) return o.Parametres;
    ADD_FAILURE() << "no answer " << AOrdre;
    return {};
  }

  class TPairBl : public TPairCv {
   public:
    bool Decoder1(TBufferDynamique& q, const TypeFormatFluxDonnees& f, TOrdreDecode& o) {
      return DecoderTrameOrdre(q, sockaddr_in{}, f, u"", o);
    }
  };

  // Declared first and so destroyed last, after the server and whatever else uses the loop.
  TBoucleMessages Boucle;
  TBoucleMessages::TIdTimer Reveil = 0;
  TBaseXiUTI* Base = nullptr;
  uint32_t DS = 0;
  IPtr<TCvServeur> Cv;
  int Socket = -1;
  TPairBl Pair;
  TBufferDynamique Queue;
  TypeFormatFluxDonnees Format;
};

TEST_F(CvServeurBoucleLocale, ConnexionHostIdentificationAuthentificationLogin) {
  Socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(Cv->ServeurTcp()->GetPortNum());
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(Socket, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  TEnvoiHostClient h;
  h.FGenreProcess = GP_Client;
  h.FHost = u"poste";
  Envoyer(CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
  uint8_t LFormat = 0;
  // Waits for the server's own host record before identifying, which keeps the exchange in step.
  Reponse(CM_ENVOYER_HOST, LFormat);

  const TIdentiteCv LId = TIdentiteCv::Utilisateur(u"lea", u"Modif-3");
  std::array<uint8_t, 16> LMasque{};
  // A recognisable mask, 31 down to 16. The same bytes must be used again for the challenge
  // responses, or neither side's check would match.
  for (size_t i = 0; i < 16; ++i) LMasque[i] = static_cast<uint8_t>(31 - i);
  TOctetsCv p{ML_ModeAdministratif};
  const TOctetsCv b = LId.BlocIdentification(LMasque);
  p.insert(p.end(), b.begin(), b.end());
  Envoyer(CM_DEMANDER_IDENTIFICATION, p);
  TOctetsCv r = Reponse(KOrdreReponseIdentification, LFormat);
  // The encrypted challenge starts at offset 30 and takes 72 bytes: 30 + 72 = 102. It decrypts to
  // 16 bytes.
  ASSERT_EQ(r.size(), 102u);
  EXPECT_EQ(r[28], LoginOk);
  TypeChallenge LDefi;
  LId.Chiffreur()->Dechiffrer(r.data() + 30, 72, 16, LDefi.Octets.data());

  TypeMasqueCryptage m;
  std::memcpy(m.Octets.data(), LMasque.data(), 16);
  TypeReponseChallenge LReponse;
  ConstruireReponseChallenge(LDefi, m, LReponse);
  TOctetsCv c(LReponse.Octets.begin(), LReponse.Octets.end());
  // The client challenges the server in turn. Its 16 bytes follow the response and are encrypted
  // with it, so the authentication works both ways.
  TypeChallenge LMonDefi;
  for (size_t i = 0; i < 16; ++i) LMonDefi.Octets[i] = static_cast<uint8_t>(0xA0 + i);
  c.insert(c.end(), LMonDefi.Octets.begin(), LMonDefi.Octets.end());
  Envoyer(CM_DEMANDER_AUTHENTIFICATION, LId.Chiffreur()->Chiffrer(c));
  r = Reponse(KOrdreReponseAuthentification, LFormat);
  TypeParametresReponseAuthentification LAuth;
  ASSERT_TRUE(LAuth.Lire(r.data(), static_cast<uint32_t>(r.size())));
  ASSERT_EQ(LAuth.Resultat, LoginOk);
  EXPECT_TRUE(VerifierReponseChallenge(LMonDefi, m, LAuth.ReponseChallenge));
  EXPECT_EQ(LFormat, 1) << "the answer that carries the key is not under it";
  TypeChaineCourte60 LCle;
  LId.Chiffreur()->Dechiffrer(LAuth.CleSessionCryptee.data(), 168, sizeof LCle, &LCle);
  // Switched after the authentication answer has been decoded, since that one still travels plain.
  // From here on, both sending and decoding use the session key.
  Format.Genre = GFD_Cryptees;
  Format.Cle = LCle;

  TOctetsCv l(8, 0);
  // Login parameters are eight bytes: the data server's number in the first four, the requested
  // mode in the fifth, the rest zero.
  std::memcpy(l.data(), &DS, 4);
  l[4] = DemandeModif;
  Envoyer(CM_DEMANDER_LOGIN, l);
  r = Reponse(KOrdreReponseLogin, LFormat);
  EXPECT_EQ(r, (TOctetsCv{AutoriseModif, LoginOk}));
  EXPECT_EQ(LFormat, 2) << "the server's frames are encrypted";
}

}  // namespace
}  // namespace tessaron
