// Fuzz target: an array of record numbers of the constraint engine read from
// bytes of outside through the binary formatter (a count, then the numbers).
// A read may fail with the system's exceptions and then keeps nothing; it
// must never crash, leak, overrun or allocate for a count that the bytes do
// not hold. What it reads, it writes back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/engine/TableauIndices.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  IPtr<TTableauIndices> t = Nouveau<TTableauIndices>(true, TTableauIndices::KPasLecture);
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    t->Deserialiser(LFormateur.get(), TFSTout::Instance());
  } catch (const Exception&) {
    if (t->Nombre() != 0 || t->Capacite() != 0) std::abort();  // a failed read keeps nothing
    return 0;
  }
  // Never more items, nor more room, than the bytes could hold.
  if (size_t(t->Nombre()) * 4 > ATaille) std::abort();
  if (t->Capacite() - t->Nombre() >= TTableauIndices::KPasLecture) std::abort();
  const int64_t lus = LFlux.GetPosition();
  TMemoryStream LSortie;
  auto LEcrivain = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
  t->Serialiser(LEcrivain.get(), TFSTout::Instance());
  if (LSortie.Octets() != std::vector<uint8_t>(AOctets, AOctets + lus)) std::abort();
  // Edits after a read keep the insertion order rules.
  t->Inserer(0);
  t->Ajouter(0xFFFFFFFFu);
  t->Dedoublonner();
  return 0;
}
