// The TCP server's reports to the blacklisting object and its verdicts, over
// a test socket layer: admission, malformed frames, host records of a kind
// refused at their address, and a blacklisted peer told why and no longer read.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "essais/HorlogeEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "network/BlackListageClientServeur.h"
#include "network/BufferDynamique.h"
#include "network/CommunicationTcp.h"
#include "network/EnvoiHost.h"
#include "network/tests/CoucheSocketEssai.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;
using TOctetsBlkTcp = std::vector<uint8_t>;

// Builds 10.0.0.ADernier. Port and address are put in network byte order, as sockaddr_in requires.
sockaddr_in AdresseBlkTcp(uint8_t ADernier) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(50000);
  a.sin_addr.s_addr = htonl(0x0A000000u | ADernier);
  return a;
}

// A peer used only to decode what the server wrote, with the same frame code as the real one.
class TPairBlkTcp : public TCommunicationIp {
 public:
  TPairBlkTcp() { Activer(true); }
  UString PortServeur() const override { return u"0"; }
  // Starts from a new buffer each time, so AOctets must begin on a frame boundary; the loop stops
  // when no further order can be extracted.
  std::vector<TOrdreDecode> Decoder(const TOctetsBlkTcp& AOctets) {
    TBufferDynamique q;
    q.Put(AOctets.data(), AOctets.size());
    std::vector<TOrdreDecode> r;
    TOrdreDecode o;
    while (DecoderTrameOrdre(q, sockaddr_in{}, {}, u"", o)) r.push_back(o);
    return r;
  }
};

class BlackListageTcp : public ::testing::Test {
 protected:
  BlackListageTcp() {
    B.SetHorloge([this] { return TDateTime(Maintenant); });
    B.SetLimiteBlackListage(EntiteIP, 1000);
    B.SetLimiteBlackListage(EntiteMachine, 500);
    B.DeclarerEvenement(u"Connexion", false, true, 100, 100);
    B.DeclarerEvenement(u"IdentificationMachine", true, false, 50, 0);
    B.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
    // The raw pointer is taken before the layer is moved into the server, which then owns it;
    // Couche is valid only as long as Serveur lives.
    auto c = std::make_unique<essai::TCoucheSocketEssai>();
    Couche = c.get();
    Serveur = std::make_unique<TCommunicationTcpServeur>(std::move(c), &B);
    Serveur->SetPortLocal(u"49500");
    Serveur->SetGenreApplication(GP_Serveur);
    EXPECT_TRUE(Serveur->Activer(true));
  }

  // Creates the socket's entry before announcing it, so the server's writes have somewhere to go.
  // Returns 0 when the server did not keep the connection.
  int32_t Connecter(TIdSocket ASocket, uint8_t AAdresse) {
    Couche->Connexions[ASocket];
    Couche->Evenements->SocketAcceptee(ASocket, AdresseBlkTcp(AAdresse));
    int32_t n = 0;
    TypeClientIP c;
    return Serveur->TrouverClientConnecteDeSocket(ASocket, n, c) ? c.IdentConnexion : 0;
  }
  TypeClientIP Client(TIdSocket ASocket) {
    int32_t n = 0;
    TypeClientIP c;
    Serveur->TrouverClientConnecteDeSocket(ASocket, n, c);
    return c;
  }
  // Delivers a complete, well-formed frame in a single read.
  void Recevoir(TIdSocket ASocket, uint32_t AOrdre, const TOctetsBlkTcp& AParametres) {
    const TOctetsBlkTcp t = TCommunicationIp::ConstruireTrame(AOrdre, 1, {}, AParametres);
    Couche->Evenements->SocketLue(ASocket, t.data(), t.size());
  }
  void EnvoyerHost(TIdSocket ASocket, TypeGenreProcess AGenre) {
    TEnvoiHostClient h;
    h.FGenreProcess = AGenre;
    h.FHost = u"poste-1";
    Recevoir(ASocket, CM_ENVOYER_HOST, h.Serialiser(VHC_HostClient));
  }
  // Decodes everything written since the connection began, so the counts are cumulative.
  std::vector<TOrdreDecode> Recus(TIdSocket ASocket) {
    return Pair.Decoder(Couche->Connexions[ASocket].Ecrits);
  }
  // Gives 0 both for a missing row and for a row without points.
  uint32_t Points(uint8_t AAdresse, const UString& AMachine = {}) {
    TypeBlackListageCSIP l;
    return B.LireEnregistrement(0x0A000000u | AAdresse, AMachine, l) ? l.PointBlackList : 0;
  }
  // Advances the timer clock and drains the message loop, which is when a disconnected socket
  // really closes. The blacklist's clock, Maintenant, does not move.
  void Tic() {
    Horloge.Avancer(1s);
    while (Boucle.TraiterMessage()) {
    }
  }

  double Maintenant = 46368.5;
  essai::THorlogeEssai Horloge;
  TSubstitutionHorloge Substitution{Horloge};
  TBoucleMessages Boucle;
  TClassBlackListageClientServeur B;
  essai::TCoucheSocketEssai* Couche = nullptr;
  // Declared after B, the loop and the clocks, so it is destroyed before the objects it uses.
  std::unique_ptr<TCommunicationTcpServeur> Serveur;
  TPairBlkTcp Pair;
};

// Merely connecting costs 100 points, and the client is marked so.
TEST_F(BlackListageTcp, UneConnexionAdmiseEstCompteeEtMarqueeARecuperer) {
  Connecter(1, 1);
  EXPECT_EQ(Points(1), 100u);
  EXPECT_TRUE(Client(1).PointsBlackListageConnexionARecuperer);
}

// The points go to the peer's own address, whatever the widths of its numbers.
TEST_F(BlackListageTcp, LesPointsVontALAdresseDuPair) {
  const uint32_t LAdresses[] = {0x0A000001u, 0xC0A80AFFu, 0x7F64090Cu, 0x01020304u, 0xFFFEFDFCu};
  TIdSocket s = 1;
  for (const uint32_t a : LAdresses) {
    SCOPED_TRACE(a);
    sockaddr_in p{};
    p.sin_family = AF_INET;
    p.sin_addr.s_addr = htonl(a);
    Couche->Connexions[s];
    Couche->Evenements->SocketAcceptee(s++, p);
    TypeBlackListageCSIP l;
    ASSERT_TRUE(B.LireEnregistrement(a, {}, l));
    EXPECT_EQ(l.PointBlackList, 100u);
  }
}

TEST_F(BlackListageTcp, UneTrameMalformeeCompteEchangeDonnees) {
  Connecter(1, 1);
  // Six bytes, exactly one frame header.
  const TOctetsBlkTcp LMauvaise = {9, 1, 0, 0, 0, 0};
  Couche->Evenements->SocketLue(1, LMauvaise.data(), LMauvaise.size());
  // 100 for the connection and 500 for the bad frame.
  EXPECT_EQ(Points(1), 600u);
}

TEST_F(BlackListageTcp, UnHostCompteLaMachineEtUnGenreInterditEstDeconnecte) {
  B.FFiltrageDesApplications = true;
  B.AutorisationIP(u"10.0.0.2", ParametreSecuriteClientServeur_AdresseRelais);
  Connecter(1, 1);
  Connecter(2, 2);
  EnvoyerHost(2, GP_Relais);
  EXPECT_EQ(Points(2, u"poste-1"), 50u);
  ASSERT_EQ(Recus(2).size(), 1u);
  EXPECT_EQ(Recus(2)[0].OrdreID, CM_ENVOYER_HOST);
  EXPECT_EQ(Client(2).GenreClient, GP_Relais);

  // The same record from the other address: its machine is scored before the refusal, but the kind
  // is not recorded and the only reply is the disconnection.
  EnvoyerHost(1, GP_Relais);
  EXPECT_EQ(Points(1, u"poste-1"), 50u);
  const auto r = Recus(1);
  ASSERT_EQ(r.size(), 1u);  // no host record in answer
  EXPECT_EQ(r[0].OrdreID, CM_DECONNEXION);
  ASSERT_FALSE(r[0].Parametres.empty());
  EXPECT_EQ(r[0].Parametres[0], MDA_AdresseIpInterditeACeTypeDeClient);
  EXPECT_EQ(Client(1).GenreClient, GP_Inconnu);
  // The close waits for the loop, after the reason has been written.
  Tic();
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
}

TEST_F(BlackListageTcp, UneAdresseBlacklisteeApprendPourquoiEtNEstPlusLue) {
  Connecter(1, 3);
  // With the 100 points of the connection, two failures pass 1000. The peer is already connected,
  // so the verdict falls on its next read.
  B.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.0.0.3", {}, true, u"r");
  B.EnregistrerResultatEvenement(u"EchangeDonnées", u"10.0.0.3", {}, true, u"r");
  int LRecus = 0;
  // Counts the host records that get through to the application; there must be none.
  Serveur->OnReceptionHostClient = [&](TCommunicationIp*, int32_t, const TEnvoiHostClient&) {
    ++LRecus;
    return true;
  };
  EnvoyerHost(1, GP_Client);
  EXPECT_EQ(LRecus, 0);
  const auto r = Recus(1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].OrdreID, CM_DECONNEXION);
  // The reason is in byte 0 and the delay, a double in days, starts at byte 8. It is copied out
  // because a byte buffer cannot be read directly as a double.
  ASSERT_EQ(r[0].Parametres.size(), 16u);
  EXPECT_EQ(r[0].Parametres[0], MDA_AdresseIpBlacklistee);
  double LDelai = 0;
  std::memcpy(&LDelai, r[0].Parametres.data() + 8, 8);
  EXPECT_DOUBLE_EQ(LDelai, 2.0 / (24 * 60));
  // Its reads are no longer asked for, and what was still on its way is dropped.
  const int LConsommees = Couche->Connexions[1].LecturesConsommees;
  EnvoyerHost(1, GP_Client);
  EXPECT_EQ(Couche->Connexions[1].LecturesConsommees, LConsommees);
  // Still the one disconnection order: the second record brings no second answer.
  EXPECT_EQ(Recus(1).size(), 1u);
  Tic();
  EXPECT_TRUE(Couche->Connexions[1].Fermee);
  // A new connection from it is closed at once and creates nothing.
  EXPECT_EQ(Connecter(2, 3), 0);
  EXPECT_TRUE(Couche->Connexions[2].Fermee);
  // Once its delay is over it may come back.
  Maintenant += 121.0 / 86400;
  // 121 seconds after the entry, just past the two-minute delay of an address.
  EXPECT_NE(Connecter(3, 3), 0);
}

}  // namespace
}  // namespace tessaron
