// Fuzz target: the reader of the parameters section of a school base file
// (tags with their renames, canaries, the blocks that older versions lack).
// Input: the product (byte 0), the version (bytes 1 to 4), whether the
// blocks carry fields (byte 5, bit 0: a canary, a 32-bit value, a canary),
// then the section.
#include <cstdint>
#include <vector>

#include "database/NetBase.h"
#include "essais/MiseEnPageEssai.h"
#include "school/base/NetFichierParametresNebrix.h"
#include "school/base/ParametresBaseNebrix.h"

using namespace tessaron;

namespace {

class TNetBaseFuzz : public TNetBase {
 public:
  TS_CLASSE(TNetBaseFuzz, TNetBase)
  using TNetBase::GetVersionProgramme;
  using TNetBase::TNetBase;
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = {24, 0, 5, 0}; }
};

class TBlocFuzz : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TBlocFuzz, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void LireChamps(IFormatter* f) override {
    VerifierCanary(f);
    uint32_t v = 0;
    f->LireCardinal(v);
    VerifierCanary(f);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 6) return 0;
  auto LBase = Nouveau<TNetBaseFuzz>(0u, nullptr, 0u, nullptr, nullptr);
  LBase->SetProduit(static_cast<TypeProduitCorvalis>(AOctets[0] % (PCV_OUTIL + 1)));
  LBase->SetVersion(TypeVersion{AOctets[1], AOctets[2], AOctets[3], AOctets[4]}, false);
  const bool LChamps = (AOctets[5] & 1) != 0;
  auto* LDonnee = CreerNonCompte<TNetDonneeParametresBaseSco>(LBase.get(), LBase->GetProduit());
  LDonnee->CreerBlocs(LBase.get(), nullptr, [LChamps](int32_t r, TNetBase* b, TBaseXiSco* x) {
    if (!LChamps) return CreerBlocParametresNebrix(r, b, x);
    return static_cast<TNetParametresBase*>(
        CreerNonCompte<TBlocFuzz>(b, x, nullptr, UString(CBlocsParametresNebrix[r].Etiquette)));
  });
  {
    auto LConteneur =
        Nouveau<TNetFichierParametresNebrix>(static_cast<INetBaseFichier*>(LBase.get()));
    LConteneur->AjouterNetDonnee(LDonnee);
    TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 6, AOctets + ATaille));
    auto LFormateur = Nouveau<essai::TNetFormatterNeutre>(ENC_UTF8, false, &LFlux);
    IPtr<IErreur> LErreur;
    try {
      LConteneur->LireParametresBase(LFormateur.get(), LErreur);
    } catch (const Exception&) {
    }
    LConteneur->RetirerNetDonnee(LDonnee);
  }
  LDonnee->Detruire();
  return 0;
}
