// Fuzz target: the record serialiser of stored tables over bytes of outside,
// on a record holding every kind of stored field (enumerations, Boolean,
// sets of 1, 3 (stored as 4) and 7 bytes, GUID, static arrays, strings,
// dynamic arrays of plain values and of records). Records are read one
// after the other until the bytes fail; each one read must write again and
// read back to the same bytes.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "database/NetXi.h"
#include "foundation/serialisation/BinaryFormatter.h"

using namespace tessaron;

namespace tessaron {

enum TypeCouleurFuzz : uint8_t { CF_Rouge, CF_Vert, CF_Bleu };
TS_DECRIRE_ENUM(TypeCouleurFuzz, CF_Rouge, CF_Vert, CF_Bleu)
enum TypeLargeFuzz : uint16_t { LF_Premier = 0, LF_Dernier = 300 };
TS_DECRIRE_ENUM(TypeLargeFuzz, LF_Premier, LF_Dernier)

struct TypeElementFuzz {
  TypeCouleurFuzz Couleur = CF_Rouge;
  TEnsemble<uint8_t, 0, 20> Ensemble;
  UString Nom;
  std::vector<TypeCouleurFuzz> Couleurs;
};
TS_DECRIRE_RECORD(TypeElementFuzz, (Couleur, Ensemble, Nom, Couleurs))

struct TypeEnregistrementFuzz {
  uint32_t Ident = 0;
  TypeCouleurFuzz Couleur = CF_Rouge;
  bool Actif = false;
  TypeLargeFuzz Large = LF_Premier;
  TEnsemble<uint8_t, 1, 52> Semaines;
  TEnsemble<TypeCouleurFuzz, CF_Rouge, CF_Bleu> Couleurs;
  TGUID Guid;
  std::array<TypeCouleurFuzz, 2> Statique{};
  double Reel = 0;
  UString Texte;
  std::vector<uint8_t> Octets;
  std::vector<TypeElementFuzz> Elements;
};
TS_DECRIRE_RECORD(TypeEnregistrementFuzz, (Ident, Couleur, Actif, Large, Semaines, Couleurs, Guid,
                                           Statique, Reel, Texte, Octets, Elements))

}  // namespace tessaron

namespace {

class TNetEnregistrementsFuzz : public TNetXi {
 public:
  TS_CLASSE(TNetEnregistrementsFuzz, TNetXi)
  TNetEnregistrementsFuzz() : TNetXi(nullptr, 0, nullptr, nullptr, u"FUZZ", nullptr) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeEnregistrementFuzz>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeEnregistrementFuzz*>(AMemoire) =
        *static_cast<const TypeEnregistrementFuzz*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<TypeEnregistrementFuzz*>(AStocke) =
        *static_cast<const TypeEnregistrementFuzz*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}
};

std::vector<uint8_t> Ecrire(TNetEnregistrementsFuzz& ANet, const TypeEnregistrementFuzz& AValeur) {
  TMemoryStream f;
  ANet.EcrireArticleVers(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), &AValeur);
  return f.Octets();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
  auto LNet = Nouveau<TNetEnregistrementsFuzz>();
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  while (LFlux.Restant() > 0) {
    TypeEnregistrementFuzz LLu;
    try {
      LNet->LireArticleDepuis(LFormateur.get(), &LLu);
    } catch (const Exception&) {
      break;
    }
    // What was read is a record of the type: it writes, and reads back to
    // the same bytes.
    const std::vector<uint8_t> LEcrit = Ecrire(*LNet, LLu);
    TMemoryStream LRelu(LEcrit);
    TypeEnregistrementFuzz LRelue;
    LNet->LireArticleDepuis(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LRelu).get(), &LRelue);
    if (LRelu.Restant() != 0 || Ecrire(*LNet, LRelue) != LEcrit) std::abort();
  }
  return 0;
}
