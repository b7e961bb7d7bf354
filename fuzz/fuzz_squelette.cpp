// Fuzz target: the fingerprint message and the minimal stream of base files.
// The first byte chooses the reader of the rest: 0, a client's fingerprint
// message, then the minimal stream of a fixed server base for the records
// read; 1, a minimal stream rebuilt over a fixed client copy; 2, a base file
// walked for its skeleton.
#include <cstdint>

#include "essais/SqueletteEssai.h"
#include "foundation/noyau/Flux.h"

using namespace tessaron;

namespace {

struct TBasesFuzz {
  std::vector<uint8_t> Image;
  std::unique_ptr<TSqueletteNetFichier> Squelette;
};

const TBasesFuzz& BaseFuzz() {
  static const TBasesFuzz* LBase = [] {
    auto* b = new TBasesFuzz;
    std::vector<std::pair<int32_t, UString>> LArticles;
    for (int32_t i = 1; i <= 40; ++i) LArticles.emplace_back(i, u"article");
    b->Image = essai::ImageBaseEssai({{u"A", LArticles}, {u"B", {}}}, u"r", 2);
    b->Squelette = essai::SqueletteEssai(b->Image, 64);
    return b;
  }();
  return *LBase;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0 || ATaille > (1 << 20)) return 0;
  const TBasesFuzz& LBase = BaseFuzz();
  std::vector<uint8_t> LReste(AOctets + 1, AOctets + ATaille);
  try {
    if (AOctets[0] == 0) {
      TMemoryStream f(LReste);
      auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
      uint32_t LTaille = 0;
      const auto LEmpreintes =
          TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(b.get(), LTaille);
      TMemoryStream LFichier(LBase.Image);
      auto LSource = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFichier);
      TMemoryStream LSortie;
      auto LDest = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LSortie);
      TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(LDest.get(), LSource.get(), nullptr, {},
                                                            {}, LEmpreintes, *LBase.Squelette);
    } else if (AOctets[0] == 1) {
      TMemoryStream f(LBase.Image);
      auto b = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f);
      TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(LReste, b.get(), *LBase.Squelette);
    } else if (AOctets[0] == 2) {
      essai::SqueletteEssai(LReste, 64);
    }
  } catch (const Exception&) {
  }
  return 0;
}
