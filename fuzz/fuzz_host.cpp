// Fuzz target: host records as a peer sends them, read as a server record and
// as a client record (binary layouts by length, XML after "<?"). Reading
// never raises, crashes, leaks or reads past the bytes; a record that reads is
// written again in the layout it came in and, unless it grew beyond what the
// order carries (escaped CDATA), reads back with the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "network/EnvoiHost.h"

using namespace tessaron;

namespace {

void VerifierServeurFH(const uint8_t* AOctets, size_t ATaille) {
  TEnvoiHostServeur h;
  TypeVersionHostServeur v = VHS_HostServeur;
  if (!h.Deserialiser(AOctets, ATaille, v)) return;
  const std::vector<uint8_t> b = h.Serialiser(v);
  if (b.size() > KTailleMaxEnvoiHost) return;
  TEnvoiHostServeur r;
  TypeVersionHostServeur w = VHS_HostServeurOldMv1;
  if (!r.Deserialiser(b, w) || w != v) std::abort();
  if (r.FPortTCP != h.FPortTCP || r.FVersion != h.FVersion) std::abort();
  if ((v == VHS_HostServeurOldMv || v == VHS_HostServeur2 || v == VHS_HostServeur) &&
      r.FIdentServeurDonnees != h.FIdentServeurDonnees)
    std::abort();
  if (v == VHS_HostServeur &&
      (r.FGenreProcess != h.FGenreProcess || r.FGenreProduit != h.FGenreProduit ||
       r.FPaysDeDistribution != h.FPaysDeDistribution))
    std::abort();
}

void VerifierClientFH(const uint8_t* AOctets, size_t ATaille) {
  TEnvoiHostClient h;
  TypeVersionHostClient v = VHC_HostClient;
  if (!h.Deserialiser(AOctets, ATaille, v)) return;
  const std::vector<uint8_t> b = h.Serialiser(v);
  if (b.size() > KTailleMaxEnvoiHost) return;
  TEnvoiHostClient r;
  TypeVersionHostClient w = VHC_HostClientOldMv;
  if (!r.Deserialiser(b, w) || w != v) std::abort();
  if (r.FGenreProcess != h.FGenreProcess || r.FVersion != h.FVersion) std::abort();
  if (v == VHC_HostClient && (r.FAdressesIpLocales != h.FAdressesIpLocales ||
                              !(r.FOptions == h.FOptions) || r.FGenreProduit != h.FGenreProduit))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  VerifierServeurFH(AOctets, ATaille);
  VerifierClientFH(AOctets, ATaille);
  return 0;
}
