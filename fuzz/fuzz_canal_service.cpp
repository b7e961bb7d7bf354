// Fuzz target: what a peer writes on the service channel, handed to the
// receiving remote interlocutor. The first input byte chooses the form: odd,
// the rest is a whole channel message as it came; even, the rest is a body
// that gets a valid header with the fixed key's mark and a valid fixed-key
// encryption (so that the request reader behind is reached). A message that
// is not well formed must close the channel, a reply must be left untouched,
// and nothing may crash or read outside the frame.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/systeme/Chiffrement.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/PointDAttacheTubesNommes.h"

using namespace tessaron;

namespace {

constexpr TypeCanal KCanalFuzz = 7;

// The local interlocutor (never activated: whatever it would send is dropped).
TInterlocuteurLocalServiceCommunication& LocalFuzz() {
  static IPtr<TInterlocuteurLocalServiceCommunication> LLocal =
      Nouveau<TInterlocuteurLocalServiceCommunication>(
          0,
          Nouveau<TPointDAttacheClientTubeNomme>(u"\\\\.\\pipe\\Corvalis\\Fuzz\\Canal",
                                                 PIPE_READMODE_MESSAGE, 0u),
          KTypeDeClientAdministration, KIdentifiantInterlocuteursServiceCommunication);
  return *LLocal;
}

bool BienForme(const std::vector<uint8_t>& m) {
  if (m.size() < KTailleEnteteMessageCanal) return false;
  const auto Lire = [&](size_t p) {
    return static_cast<int32_t>(uint32_t(m[p]) | uint32_t(m[p + 1]) << 8 |
                                uint32_t(m[p + 2]) << 16 | uint32_t(m[p + 3]) << 24);
  };
  return Lire(0) == 3 && m[16] <= 1 && Lire(12) >= 0 &&
         static_cast<size_t>(Lire(12)) == m.size() - KTailleEnteteMessageCanal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  TInterlocuteurLocalServiceCommunication& LLocal = LocalFuzz();
  std::vector<uint8_t> LMessage;
  const std::vector<uint8_t> LReste(AOctets + 1, AOctets + ATaille);
  if (AOctets[0] & 1) {
    LMessage = LReste;
  } else {
    static TChiffreurAES128 LFixe(CleFixeCanal(), CRYPT_MODE_CBC);
    LMessage =
        EncoderMessageCanal(static_cast<int32_t>(KAutorisationCleFixe), AOctets[0] >> 1, false,
                            KIdentifiantInterlocuteursServiceCommunication, LFixe.Chiffrer(LReste));
  }
  const bool LBienForme = BienForme(LMessage);
  const bool LReponse = LBienForme && LMessage[16] == 1;
  const std::vector<uint8_t> LCopie = LMessage;
  auto LDistant = Nouveau<TInterlocuteurDistantServiceCommunication>(&LLocal, KCanalFuzz,
                                                                     LLocal.DonneesPartagees());
  LDistant->SurReceptionDonnees(KCanalFuzz, LMessage);
  if (!LBienForme && LDistant->GetCanal() != -1) std::abort();
  if (LReponse && (LMessage != LCopie || LDistant->GetCanal() == -1)) std::abort();
  if (LDistant->GetCanal() != -1) LDistant->Deconnecter();
  return 0;
}
