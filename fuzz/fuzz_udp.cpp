// Fuzz target: datagrams from many senders reaching the UDP presence server,
// with the blacklisting object and the presence limiter attached. The input
// is a list of records: a sender byte (the last octet of 10.0.0.x; 0 is a
// tick of the activity control, 1 a second passing on the limiter's clock),
// a 16-bit length and the datagram's bytes. Nothing may raise out of the
// server, crash or leak; the tables stay within their limits; nothing is
// ever sent to a forbidden sender (10.0.0.240 to 10.0.0.255).
#include <arpa/inet.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "network/BlackListageClientServeur.h"
#include "network/BlackListageLimitationDemandeDePresence.h"
#include "network/CommunicationUdp.h"

using namespace tessaron;

namespace {

class TCoucheFuzzUdp : public ICoucheDatagramme {
 public:
  void SetEvenements(IEvenementsDatagramme* A) override { Evenements = A; }
  int Ouvrir(const UString&, uint16_t APort, uint16_t& APortLie) override {
    APortLie = APort;
    Ouverte = true;
    return 0;
  }
  void Fermer() override { Ouverte = false; }
  int Envoyer(const sockaddr_in& ADestination, const uint8_t*, size_t) override {
    const uint32_t a = ntohl(ADestination.sin_addr.s_addr);
    if (a >= 0x0A0000F0u && a <= 0x0A0000FFu) std::abort();
    return 0;
  }
  bool Ouvert() const override { return Ouverte; }
  IEvenementsDatagramme* Evenements = nullptr;
  bool Ouverte = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  double LMaintenant = 46368.5;
  TClassBlackListageClientServeur b;
  b.SetHorloge([&] { return TDateTime(LMaintenant); });
  b.SetLimiteBlackListage(EntiteIP, 1000);
  b.SetLimiteBlackListage(EntiteMachine, 500);
  b.FLimiteNombreEnregistrementBlackList = 50;
  b.DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
  b.AutorisationPlageIP(u"10.0.0.240", u"10.0.0.255",
                        ParametreSecuriteClientServeur_AdresseInderdite);
  TClassLimitationDemandeDePresence l([&] { return TDateTime(LMaintenant); });
  auto c = std::make_unique<TCoucheFuzzUdp>();
  TCoucheFuzzUdp* LCouche = c.get();
  TCommunicationUdpServeur s(std::move(c), &b, &l);
  s.SetPortLocal(u"55200");
  s.SetAdressesLocales({});
  try {
    s.Activer(true);
  } catch (...) {
    std::abort();
  }
  size_t i = 0;
  while (i + 3 <= ATaille) {
    const uint8_t LExpediteur = AOctets[i];
    const size_t n =
        std::min<size_t>((size_t(AOctets[i + 1]) << 8) | AOctets[i + 2], ATaille - i - 3);
    const uint8_t* d = AOctets + i + 3;
    i += 3 + n;
    try {
      if (LExpediteur == 0) {
        s.ControlerActivitePresents();
      } else if (LExpediteur == 1) {
        LMaintenant += 1.0 / 86400;
      } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(40000);
        a.sin_addr.s_addr = htonl(0x0A000000u | LExpediteur);
        LCouche->Evenements->DatagrammeRecu(a, d, n);
      }
    } catch (...) {
      std::abort();
    }
    if (s.TableClientPresent()->Nombre() > KNombreMaxPresentsUdp) std::abort();
    if (b.NombreEnregistrements() > 51) std::abort();
    if (l.Pauses().size() > KNombreMaxPausesPresence) std::abort();
  }
  return 0;
}
