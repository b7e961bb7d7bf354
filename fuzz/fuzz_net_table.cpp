// Fuzz target: the reader of a stored table (header, article markers, plain
// or encrypted records) over bytes of outside. The first byte chooses a
// plain (even) or an encrypted (odd) table; the rest is the stored table.
#include <cstdint>
#include <vector>

#include "database/NetXi.h"
#include "database/Xi.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace tessaron;

namespace tessaron {

struct TypeArticleFuzz {
  uint32_t Ident = 0;
  UString Nom;
  int32_t Valeur = 0;
  std::vector<int32_t> Liste;
};
TS_DECRIRE_RECORD(TypeArticleFuzz, (Ident, Nom, Valeur, Liste))

}  // namespace tessaron

namespace {

class TXiArticlesFuzz : public TXiClientServeur<TypeArticleFuzz> {
 public:
  TS_CLASSE(TXiArticlesFuzz, TXiClientServeur<TypeArticleFuzz>)
};

class TNetXiFuzz : public TNetXi {
 public:
  TS_CLASSE(TNetXiFuzz, TNetXi)
  TNetXiFuzz(bool ACrypte, TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, u"FUZZ", ATable), FCrypte(ACrypte) {}
  void EstCrypte(bool& ACrypte) override { ACrypte = FCrypte; }
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeArticleFuzz>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeArticleFuzz*>(AMemoire) = *static_cast<const TypeArticleFuzz*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t, int32_t) override {
    *static_cast<TypeArticleFuzz*>(AStocke) = *static_cast<const TypeArticleFuzz*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}

 private:
  bool FCrypte;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // Released in reverse order: the formatter, the stored form, its table, the stream.
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LTable = Nouveau<TXiArticlesFuzz>();
  auto LNetXi = Nouveau<TNetXiFuzz>((AOctets[0] & 1) != 0, LTable.get());
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    LNetXi->Deserialiser(LFormateur.get(), nullptr);
  } catch (const Exception&) {
  }
  return 0;
}
