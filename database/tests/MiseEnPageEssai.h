// Small layouts of base files of the tests' own, and their registry, used by
// the formatter tests and the formatter fuzz target:
// - TNetFormatterEssai: signature 0x7E57 (the first two bytes), the product
//   as one byte, the version (TypeVersion's binary form), the base
//   identifier as a string;
// - TNetFormatterAncienEssai: any file named ".old", read in code page 1252,
//   whose first byte is the major version;
// - TNetFormatterNeutre: changes nothing of TNetFormatter.
#pragma once

#include <utility>
#include <vector>

#include "database/ListeNetFormatterClass.h"
#include "foundation/Flux.h"

namespace tessaron::essai {

class TNetFormatterEssai : public TNetFormatter {
  TS_CLASSE(TNetFormatterEssai, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  static constexpr uint16_t KSignature = 0x7E57;

  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == KSignature;
  }
  static TypeProduitCorvalis GetProduit() { return PCV_CSTEST; }

  void EcrireEnteteFichier(IPtr<IErreur>&) override {
    EcrireWord(KSignature);
    EcrireByte(GetProduit());
    FVersion.Serialiser(this);
    EcrireString(FIdentifiant);
  }
  void LireEnteteFichier(IPtr<IErreur>& AErreur) override {
    try {
      uint16_t LSignature = 0;
      uint8_t LProduit = 0;
      LireWord(LSignature);
      LireByte(LProduit);
      FVersion.Deserialiser(this);
      LireString(FIdentifiant);
    } catch (const Exception& e) {
      AErreur = IPtr<IErreur>(Creer<TErreur>(u"Erreur lecture Entete : " + e.Message()));
    }
  }
  // The version from the header, the stream put back where it was.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override {
    AProduit = GetProduit();
    const int64_t LPosition = GetFlux()->GetPosition();
    int32_t r = 1;
    try {
      GetFlux()->SetPosition(3);
      AVersion.Deserialiser(this);
    } catch (const Exception&) {
      r = -1;
    }
    GetFlux()->SetPosition(LPosition);
    return r;
  }

  TypeVersion FVersion;
  UString FIdentifiant;
};

class TNetFormatterAncienEssai : public TNetFormatter {
  TS_CLASSE(TNetFormatterAncienEssai, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  static TypeEncodage EncodageClasse() { return ENC_ANSI; }
  static bool AccepteSignature(uint16_t, const UString& AExtension, IFormatter*) {
    return AExtension == u".old";
  }
  static TypeProduitCorvalis GetProduit() { return PCV_KIV; }
  // Reads the major version without putting the stream back.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override {
    AProduit = GetProduit();
    uint8_t LMajeure = 0;
    GetFlux()->SetPosition(0);
    if (GetFlux()->Read(&LMajeure, 1) != 1) return -1;
    AVersion = TypeVersion{LMajeure};
    return 1;
  }
};

class TNetFormatterNeutre : public TNetFormatter {
  TS_CLASSE(TNetFormatterNeutre, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  static TypeProduitCorvalis GetProduit() { return PCV_OUTIL; }
  int32_t LireVersion(TypeVersion&, TypeProduitCorvalis&) override { return -1; }
};

// Records what it is offered and accepts nothing.
class TNetFormatterTemoin : public TNetFormatterNeutre {
  TS_CLASSE(TNetFormatterTemoin, TNetFormatterNeutre)
 public:
  using TNetFormatterNeutre::TNetFormatterNeutre;
  static bool AccepteSignature(uint16_t ASignature, const UString& AExtension, IFormatter*) {
    Offerts().emplace_back(ASignature, AExtension);
    return false;
  }
  static std::vector<std::pair<uint16_t, UString>>& Offerts() {
    static std::vector<std::pair<uint16_t, UString>> v;
    return v;
  }
};

// The witness first, then the current layout, then the older one.
class TListeNetFormatterClassEssai : public TListeNetFormatterClass {
  TS_CLASSE(TListeNetFormatterClassEssai, TListeNetFormatterClass)
 protected:
  void DeclarerFormatters() override {
    FFormatterCourant = ClasseNetFormatter<TNetFormatterEssai>();
    FFormatters = {ClasseNetFormatter<TNetFormatterTemoin>(),
                   ClasseNetFormatter<TNetFormatterEssai>(),
                   ClasseNetFormatter<TNetFormatterAncienEssai>()};
  }
};

}  // namespace tessaron::essai
