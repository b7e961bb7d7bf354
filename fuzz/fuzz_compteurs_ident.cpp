// Fuzz target: the ident counters of the base of origin read from bytes of
// outside, as a base file brings them. A refused read leaves the counters
// as they were; counters read are written and read again unchanged, and a
// count is never trusted before the bytes that remain are known.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/settings/ParametresTulvanex.h"

using namespace tessaron;

namespace {

std::vector<uint8_t> EcrireCompteursFuzz(TCompteurIdentBaseDOrigine& ACompteurs) {
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  ACompteurs.Serialiser(f.get(), nullptr);
  return flux.Octets();
}

void LireCompteursFuzz(TCompteurIdentBaseDOrigine& ACompteurs,
                       const std::vector<uint8_t>& AOctets) {
  TMemoryStream flux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  ACompteurs.Deserialiser(f.get(), nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  auto c = Nouveau<TCompteurIdentBaseDOrigine>(true);
  c->ViderCompteurs().SetValeur(u"TXiAvant", 3);
  const auto LAvant = EcrireCompteursFuzz(*c);
  try {
    LireCompteursFuzz(*c, std::vector<uint8_t>(AOctets, AOctets + ATaille));
  } catch (const Exception&) {
    if (EcrireCompteursFuzz(*c) != LAvant) std::abort();
    return 0;
  }
  const auto LEcrit = EcrireCompteursFuzz(*c);
  auto LCopie = Nouveau<TCompteurIdentBaseDOrigine>(true);
  LireCompteursFuzz(*LCopie, LEcrit);
  if (EcrireCompteursFuzz(*LCopie) != LEcrit) std::abort();
  return 0;
}
