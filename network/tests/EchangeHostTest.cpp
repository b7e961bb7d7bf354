/*
 * Sends host records from one protocol object to another and reads them back, frames being kept in
 * memory instead of written out. Both ends are the same test subclass: its sending override stores
 * the frame, a test hands that frame to the other end, and the order handler stores the record
 * bytes it receives. Deserialiser then turns those bytes into a record, so what the filling events
 * set is compared after the whole trip. The stored lists persist through a test and must be
 * emptied between two exchanges, which Transmis does.
 */
#include <gtest/gtest.h>

#include <vector>

#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"
#include "network/EnvoiHost.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {
namespace {

using TOctetsEchH = std::vector<uint8_t>;

// Both ends of the host exchange: the frames a side sends are kept, and the
// host records it receives (CM_ENVOYER_HOST) are kept too.
class TCommunicationEchH : public TCommunicationIp {
 public:
  TCommunicationEchH() {
    // Only the reason, the third argument, is kept. The lambda holds this, so the object must stay
    // at its address while the handler is set.
    SurMauvaisFormatEchangeDonnees = [this](const sockaddr_in&, const UString&, const UString& r) {
      Rapports.push_back(r);
    };
    Activer(true);
  }
  UString PortServeur() const override { return u"0"; }

  // The frame is appended to a buffer that outlives the call, so bytes left unread by one frame
  // would come before the next one.
  void Recevoir(const TOctetsEchH& ATrame) {
    Queue.Put(ATrame.data(), ATrame.size());
    TraiterDonneesRecues(Queue, sockaddr_in{}, {}, u"poste", 8);
  }

  std::vector<TOctetsEchH> Trames;
  std::vector<TOctetsEchH> Hosts;
  std::vector<UString> Rapports;
  TBufferDynamique Queue;

 protected:
  // Stands in for the write: a send that was refused shows as no new entry here, which the refusal
  // tests rely on.
  void EnvoyerTrame(const TypeInfosEchange&, const TOctetsEchH& ATrame) override {
    Trames.push_back(ATrame);
  }
  bool TraiterEnvoiHost(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                        uint32_t t) override {
    // Copied, since the bytes belong to the caller. A record refused for its size never gets this
    // far and leaves the list as it was.
    Hosts.push_back(TOctetsEchH(p, p + t));
    return true;
  }
};

// The name the senders give; empty when the system cannot tell it.
UString NomMachineEchH() {
  // A machine that cannot tell its name must not fail the tests; with an empty result they skip
  // the comparison of the host name.
  try {
    return NomCompletMachine();
  } catch (const Exception&) {
    return UString();
  }
}

// The fixture is built anew for each test, so lists start empty and event handlers do not pass
// from one test to the next.
class EchangeHost : public ::testing::Test {
 protected:
  // The record that the one frame sent carried to the other side; both
  // sides' lists are emptied.
  TOctetsEchH Transmis() {
    // EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a value; the
    // test on the next line then protects back() from an empty list.
    EXPECT_EQ(Emetteur.Trames.size(), 1u);
    if (Emetteur.Trames.empty()) return {};
    Recepteur.Recevoir(Emetteur.Trames.back());
    // Without this a second call in the same test would count two frames and fail the check above.
    Emetteur.Trames.clear();
    EXPECT_EQ(Recepteur.Hosts.size(), 1u);
    TOctetsEchH r = Recepteur.Hosts.empty() ? TOctetsEchH() : Recepteur.Hosts.back();
    Recepteur.Hosts.clear();
    return r;
  }
  TCommunicationEchH Emetteur, Recepteur;
};

TEST_F(EchangeHost, LeServeurSeDecritDansLaDispositionDemandee) {
  Emetteur.SetGenreApplication(GP_Serveur);
  Emetteur.SetGenreProduit(PCV_KIV);
  // Starts at a value the exchange does not use, so reading 4 afterwards proves that the handler
  // ran with the connection of the exchange.
  int32_t LConnexion = -1;
  Emetteur.OnRemplirInfosHostServeur = [&](TCommunicationIp* s, int32_t c, TEnvoiHostServeur& h) {
    EXPECT_EQ(s, &Emetteur);
    LConnexion = c;
    h.FPortTCP = 8080;
    h.FIdentServeurDonnees = 12;
    h.FIdentifiantBase = u"base-1";
    h.FGenreProcess = GP_Client;  // this object's kind replaces it
    h.FHost = u"remplace";
  };
  ASSERT_TRUE(Emetteur.EnvoyerHostServeur({4, GE_Unique}, VHS_HostServeur));
  EXPECT_EQ(LConnexion, 4);
  TEnvoiHostServeur r;
  TypeVersionHostServeur v;
  ASSERT_TRUE(r.Deserialiser(Transmis(), v));
  EXPECT_EQ(v, VHS_HostServeur);
  EXPECT_EQ(r.FGenreProcess, GP_Serveur);
  EXPECT_EQ(r.FGenreProduit, PCV_KIV);
  EXPECT_EQ(r.FPortTCP, 8080);
  EXPECT_EQ(r.FIdentServeurDonnees, 12u);
  EXPECT_EQ(r.FIdentifiantBase, u"base-1");
  const UString LNom = NomMachineEchH();
  // The name set by the handler must have been replaced by the machine's, as the process kind was.
  if (!LNom.empty()) {
    EXPECT_EQ(r.FHost, LNom);
  }

  // The answer to an older client: 361 bytes.
  ASSERT_TRUE(Emetteur.EnvoyerHostServeur(
      {4, GE_Unique}, TEnvoiHostServeur::GetVersionDepuisClient(VHC_HostClientAvant2013)));
  // The handler is still set, so the same values appear in binary form, low byte first: 8080 is
  // 0x1F90, giving 0x90 at 83 and 0x1F at 84.
  const TOctetsEchH b = Transmis();
  ASSERT_EQ(b.size(), 361u);
  EXPECT_EQ(b[83], 8080 & 0xFF);
  EXPECT_EQ(b[84], 8080 >> 8);
  EXPECT_EQ(b[357], 12);
}

TEST_F(EchangeHost, LeClientDonneSesAdressesLocales) {
  Emetteur.OnRemplirInfosHostClient = [](TCommunicationIp*, int32_t, TEnvoiHostClient& h) {
    h.FGenreProcess = GP_Client;
    h.FGenreProduit = PCV_KIV;
    h.FOptions.Inclure(OL_MiseAJour);
    h.FAdressesIpLocales = {1, 2, 3};  // replaced by the machine's
  };
  ASSERT_TRUE(Emetteur.EnvoyerHostClient({0, GE_Unique}, VHC_HostClient));
  TEnvoiHostClient r;
  TypeVersionHostClient v;
  ASSERT_TRUE(r.Deserialiser(Transmis(), v));
  EXPECT_EQ(v, VHC_HostClient);
  EXPECT_EQ(r.FGenreProcess, GP_Client);
  EXPECT_EQ(r.FGenreProduit, PCV_KIV);
  EXPECT_TRUE(r.FOptions.Contient(OL_MiseAJour));
  // The machine is asked twice, once by the send and once here, so the lists agree only if its
  // interfaces do not change in between.
  EXPECT_EQ(r.FAdressesIpLocales, ListerAdressesIpLocalesNumeriques());
  const UString LNom = NomMachineEchH();
  if (!LNom.empty()) {
    EXPECT_EQ(r.FHost, LNom);
  }
}

// An already built record or its bytes go as they are; a layout outside the
// enumeration, or bytes the order would refuse, send nothing.
TEST_F(EchangeHost, EnregistrementsDejaConstruits) {
  TEnvoiHostClient h;
  h.FHost = u"tel-quel";
  // With a record supplied, the machine's name does not replace FHost.
  ASSERT_TRUE(Emetteur.EnvoyerHostClient({0, GE_Unique}, VHC_HostClientOldMv, h));
  TEnvoiHostClient r;
  TypeVersionHostClient v;
  ASSERT_TRUE(r.Deserialiser(Transmis(), v));
  EXPECT_EQ(v, VHC_HostClientOldMv);
  EXPECT_EQ(r.FHost, u"tel-quel");

  EXPECT_FALSE(Emetteur.EnvoyerHostClient({0, GE_Unique}, static_cast<TypeVersionHostClient>(4)));
  EXPECT_FALSE(Emetteur.EnvoyerHostServeur({0, GE_Unique}, static_cast<TypeVersionHostServeur>(5)));
  // 52 is one byte under the smallest record accepted; the next line goes one byte over the
  // largest.
  EXPECT_FALSE(Emetteur.EnvoyerHostServeur({0, GE_Unique}, TOctetsEchH(52, 0)));
  EXPECT_FALSE(Emetteur.EnvoyerHostClient({0, GE_Unique}, TOctetsEchH(KTailleMaxEnvoiHost + 1, 0)));
  EXPECT_TRUE(Emetteur.Trames.empty());
  EXPECT_TRUE(Emetteur.EnvoyerHostServeur({0, GE_Unique}, TOctetsEchH(108, 0)));
  EXPECT_EQ(Transmis(), TOctetsEchH(108, 0));
}

// The order's size range on receipt: 53 to 102,400 bytes.
TEST_F(EchangeHost, TailleDeLOrdreRecu) {
  // The frames are built directly, since the sending methods would refuse these sizes.
  Recepteur.Recevoir(TCommunicationIp::ConstruireTrame(CM_ENVOYER_HOST, 1, {}, TOctetsEchH(52, 0)));
  Recepteur.Recevoir(TCommunicationIp::ConstruireTrame(CM_ENVOYER_HOST, 1, {},
                                                       TOctetsEchH(KTailleMaxEnvoiHost + 1, 0)));
  EXPECT_TRUE(Recepteur.Hosts.empty());
  ASSERT_EQ(Recepteur.Rapports.size(), 2u);
  EXPECT_EQ(Recepteur.Rapports[0],
            u"Taille erronée (52 hors de [53,102400])pour ordre CM_ENVOYER_HOST (0x6)");
  // The upper bound itself is accepted, and the two orders refused before it do not stop this one
  // from being read.
  Recepteur.Recevoir(TCommunicationIp::ConstruireTrame(CM_ENVOYER_HOST, 1, {},
                                                       TOctetsEchH(KTailleMaxEnvoiHost, 0)));
  EXPECT_EQ(Recepteur.Hosts.size(), 1u);
}

TEST_F(EchangeHost, ReceptionTransmiseAuxEvenements) {
  TEnvoiHostClient c;
  TEnvoiHostServeur s;
  EXPECT_TRUE(Recepteur.ReceptionHostClient(3, c));  // unset: goes on
  EXPECT_TRUE(Recepteur.ReceptionHostServeur(3, sockaddr_in{}, s));

  c.FHost = u"client";
  std::vector<UString> LRecus;
  Recepteur.OnReceptionHostClient = [&](TCommunicationIp*, int32_t i, const TEnvoiHostClient& h) {
    LRecus.push_back(h.FHost + u"#" + DepuisUtf8(std::to_string(i)));
    // The opposite of the answer given when no handler is set, so the check below can tell that
    // the handler decided.
    return false;
  };
  Recepteur.OnReceptionHostServeur = [&](TCommunicationIp*, int32_t, const sockaddr_in&,
                                         const TEnvoiHostServeur&) { return true; };
  EXPECT_FALSE(Recepteur.ReceptionHostClient(3, c));
  EXPECT_TRUE(Recepteur.ReceptionHostServeur(3, sockaddr_in{}, s));
  EXPECT_EQ(LRecus, std::vector<UString>{u"client#3"});
}

TEST_F(EchangeHost, GenreApplicationParDefaut) {
  // SetGenreApplication has not been called on this new object.
  EXPECT_EQ(Emetteur.GenreApplication(), GP_Client);
}

}  // namespace
}  // namespace tessaron
