// Fuzz target: bytes of a peer cut into receive events and decoded by the
// frame layer. The first byte chooses the connection (bit 0: encrypted with a
// fixed key; bit 1: not logged, under the limits before login) and the second the size of the
// pieces (1 to 256 bytes); the rest is what the peer sent. Nothing may crash, leak, read past the
// bytes or allocate what the frames merely announce.
#include <cstddef>
#include <cstdint>

#include "network/BufferDynamique.h"
#include "network/CommunicationIp.h"

using namespace tessaron;

namespace {

class TCommunicationFuzz : public TCommunicationIp {
 public:
  TCommunicationFuzz() {
    // A small cap keeps each input cheap; the inflating code is the same.
    SetTailleMaxBlocOrdre(1 << 20);
    const auto LLire = [this](const sockaddr_in&, const TypeInfosEchange&, uint32_t,
                              const uint8_t* p, uint32_t t) {
      for (uint32_t k = 0; k < t; ++k) FSomme += p[k];
      return true;
    };
    DefinirOrdreReseau(0x50001, u"ESSAI", 0, -1, LLire);
    DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau", 277, -1, LLire);
    Activer(true);
  }
  UString PortServeur() const override { return u"0"; }
  bool AvantLogin = false;

 protected:
  TypeLimitesTrame LimitesTrame(int32_t AConnexion) const override {
    if (AvantLogin) return {KTailleMaxTrameAvantLogin, KTailleMaxTrameAvantLogin};
    return TCommunicationIp::LimitesTrame(AConnexion);
  }
  bool TraiterDeconnexion(const sockaddr_in&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                          uint32_t) override {
    return p[0] != 0;
  }

 private:
  uint32_t FSomme = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return 0;
  static TCommunicationFuzz c;
  TypeFormatFluxDonnees LFormat;
  if (AOctets[0] & 1) {
    LFormat.Genre = GFD_Cryptees;
    LFormat.Cle = u"cle-fuzz";
  }
  c.AvantLogin = (AOctets[0] & 2) != 0;
  const size_t LPiece = 1 + size_t(AOctets[1]);
  TBufferDynamique q;
  sockaddr_in a{};
  for (size_t k = 2; k < ATaille; k += LPiece) {
    q.Put(AOctets + k, k + LPiece < ATaille ? LPiece : ATaille - k);
    c.TraiterDonneesRecues(q, a, LFormat, u"fuzz", 1);
  }
  c.TraiterDonneesRecues(q, a, LFormat, u"fuzz", 1);
  return 0;
}
