// Fuzz target: one parameter block of a school base read from outside input,
// in the layout of any version, over one school base kept between inputs.
// Input: the block's rank in the table (byte 0, modulo 26), the file's
// version (bytes 1 to 4; byte 1 = 0: a three-number version), the product
// (byte 5), then the block as stored (its tag, then its fields). A block
// read whole and written is read back in the current layout without failing.
#include <cstdint>
#include <vector>

#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"

using namespace tessaron;

namespace {

TBaseXiSco* BaseFuzzBlocs() {
  static TBaseXiSco* LBase = [] {
    auto* b = CreerNonCompte<TBaseXiSco>();
    b->InitialiserBaseVide();
    return b;
  }();
  return LBase;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 6) return 0;
  TBaseXiSco* LSco = BaseFuzzBlocs();
  auto LBase = Nouveau<TNetBase>(0u, nullptr, 0u, nullptr, nullptr);
  LBase->SetProduit(static_cast<TypeProduitCorvalis>(AOctets[5] % (PCV_OUTIL + 1)));
  const TypeVersion LVersion = AOctets[1] == 0
                                   ? TypeVersion{AOctets[2], AOctets[3], AOctets[4]}
                                   : TypeVersion{AOctets[1], AOctets[2], AOctets[3], AOctets[4]};
  LBase->SetVersion(LVersion, true);
  TNetParametresBase* LBloc =
      CreerBlocParametresNebrix(AOctets[0] % CNombreBlocsParametresNebrix, LBase.get(), LSco);
  try {
    TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 6, AOctets + ATaille));
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    bool LLu = false;
    try {
      LBloc->Lire(f.get());
      LLu = true;
    } catch (const Exception&) {
    }
    TMemoryStream LEcrit;
    auto e = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LEcrit);
    if (LLu) {
      try {
        LBloc->Ecrire(e.get());
      } catch (const Exception&) {
        LLu = false;  // a block whose writing needs what this base lacks
      }
    }
    if (LLu) {
      LEcrit.SetPosition(0);
      LBase->SetVersion({24, 0, 5, 0}, false);
      LBloc->Lire(e.get());
    }
  } catch (...) {
    LBloc->Detruire();
    throw;
  }
  LBloc->Detruire();
  return 0;
}
