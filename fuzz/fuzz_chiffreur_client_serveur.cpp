// Fuzz target: the client/server cipher on blocks received from a peer: the
// checks of the block's sizes, then the trial decryption with a session key
// (the seeds are blocks encrypted with that key, sound and damaged). A block
// that decrypts must give the clear size it announces.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/systeme/Chiffrement.h"
#include "protocol/ChiffreurClientServeur.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille > (1u << 20)) return 0;
  TChiffreurClientServeur LChiffreur(u"cle de session");
  const auto LTaille = static_cast<int32_t>(ATaille);
  try {
    const int32_t LClaire = TChiffreurClientServeur::TailleApresDechiffrement(AOctets, LTaille);
    std::vector<uint8_t> LSortie(static_cast<size_t>(LClaire) + 1, 0xA5);
    if (LChiffreur.TryDechiffrer(AOctets, LTaille, LClaire, LSortie.data()) &&
        LSortie.back() != 0xA5)
      abort();
  } catch (const EExceptionChiffrement&) {
  }
  return 0;
}
