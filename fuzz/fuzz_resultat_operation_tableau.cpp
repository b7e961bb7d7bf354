// Fuzz target: the result of an operation on an array of records as a peer
// sends it, read against a small base whose classes bind the Idents; what is
// read is written back.
#include <cstdint>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "service/application/tests/BaseServiceEssai.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/ResultatOperationTableau.h"

using namespace tessaron;

namespace {

base_service_essai::TBaseServiceEssai& BaseResultatTableauFuzz() {
  static base_service_essai::TBaseServiceEssai LBase;
  static const bool LRemplie = [] {
    for (const char16_t* n : {u"6A", u"6B", u"5A", u"5B"}) LBase.CreerClasse(n);
    return true;
  }();
  (void)LRemplie;
  return LBase;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  auto& LBase = BaseResultatTableauFuzz();
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->SetContexte(Nouveau<TContexteSerialisationNetBase>(LBase.Net.get()));
  auto r = Nouveau<TResultatOperationTableau>();
  try {
    r->Deserialiser(f.get(), TFSTout::Instance());
  } catch (const Exception&) {
    return 0;
  }
  r->EstErreur();
  r->EstAnnulation();
  TMemoryStream LSortie;
  auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
  r->Serialiser(g.get(), TFSTout::Instance());
  return 0;
}
