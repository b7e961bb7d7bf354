// Small layouts of base files of the tests' own, and their registry, used by
// the formatter tests and the formatter fuzz target (the reading of a version
// after the signature serves the stored base of NetBaseEssai.h too):
// - TNetFormatterEssai: signature 0x7E57 (the first two bytes), the product
//   as one byte, the version (TypeVersion's binary form), the base
//   identifier as a string; commands appended as sections: the string "CMD",
//   a 32-bit byte count, the command as an object of the commands strategy,
//   under its short type name when its class has one;
// - TNetFormatterAncienEssai: any file named ".old", read in code page 1252,
//   whose first byte is the major version;
// - TNetFormatterNeutre: changes nothing of TNetFormatter.
#pragma once

#include <utility>
#include <vector>

#include "database/CommandeModification.h"
#include "database/ListeNetFormatterClass.h"
#include "foundation/noyau/Flux.h"

namespace tessaron::essai {

// The version of a header that starts with a signature (two bytes) and a
// product (one byte), the stream put back where it was: 1, or -1 when it
// cannot be read.
inline int32_t LireVersionApresSignature(TNetFormatter& AFormatter, TypeVersion& AVersion) {
  const int64_t LPosition = AFormatter.GetFlux()->GetPosition();
  int32_t r = 1;
  try {
    AFormatter.GetFlux()->SetPosition(3);
    AVersion.Deserialiser(&AFormatter);
  } catch (const Exception&) {
    r = -1;
  }
  AFormatter.GetFlux()->SetPosition(LPosition);
  return r;
}

class TNetFormatterEssai : public TNetFormatter {
 public:
  TS_CLASSE(TNetFormatterEssai, TNetFormatter)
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
      AErreur = Nouveau<TErreur>(u"Erreur lecture Entete : " + e.Message());
    }
  }
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override {
    AProduit = GetProduit();
    return LireVersionApresSignature(*this, AVersion);
  }

  // False at the end of the stream only: anything else than a command's
  // tag, or a tag that cannot be read, raises.
  bool DebutCommandes() override {
    if (GetFlux()->Restant() == 0) return false;
    UString LSection;
    try {
      LireString(LSection);
    } catch (const Exception&) {
      throw EExceptionLectureStream(Nouveau<TErreur>(u"DebutCommandes : étiquette illisible"));
    }
    if (LSection != u"CMD")
      throw EExceptionLectureStream(Nouveau<TErreur>(u"DebutCommandes : étiquette inconnue"));
    return true;
  }
  void EcrireCommande(TCommandeModification* ACommande, IPtr<IErreur>&) override {
    GetFlux()->Seek(0, soEnd);
    EcrireString(u"CMD");
    const int64_t LPosition = GetFlux()->GetPosition();
    EcrireLongWord(0);
    EcrireObjet(static_cast<IFSFichierCommandes*>(ACommande), Strategie());
    const int64_t LFin = GetFlux()->GetPosition();
    GetFlux()->SetPosition(LPosition);
    EcrireLongWord(static_cast<uint32_t>(LFin - LPosition - 4));
    GetFlux()->SetPosition(LFin);
  }
  void LireCommande(IPtr<TCommandeModification>& ACommande, IPtr<IErreur>&) override {
    uint32_t LTaille = 0;
    LireLongWord(LTaille);
    const int64_t LDebut = GetFlux()->GetPosition();
    IPtr<IInterface> LObjet = LireInterface(Strategie());
    auto* LCommande = dynamic_cast<TCommandeModification*>(LObjet.get());
    if (!LCommande || GetFlux()->GetPosition() - LDebut != LTaille)
      throw EExceptionLectureStream(Nouveau<TErreur>(u"LireCommande : Erreur chargement"));
    ACommande = IPtr<TCommandeModification>(LCommande);
  }
  // A command class with a short type name is written under it, and a short
  // name read stands for its command class.
  int32_t EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo) override {
    if (auto a = Supports<IAvecAliasCommande>(AMetaInfo))
      return TNetFormatter::EcrireMetaInfo(a->GetMetaInfoAlias());
    return TNetFormatter::EcrireMetaInfo(AMetaInfo);
  }
  IPtr<IMetaInfo> LireMetaInfo() override {
    auto LMetaInfo = TNetFormatter::LireMetaInfo();
    if (auto a = Supports<IAliasCommande>(LMetaInfo)) return a->GetMetaInfoCommande();
    return LMetaInfo;
  }
  static TFSFichierCommandes* Strategie() {
    static auto LStrategie = Nouveau<TFSFichierCommandes>();
    return LStrategie.get();
  }

  TypeVersion FVersion;
  UString FIdentifiant;
};

class TNetFormatterAncienEssai : public TNetFormatter {
 public:
  TS_CLASSE(TNetFormatterAncienEssai, TNetFormatter)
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
 public:
  TS_CLASSE(TNetFormatterNeutre, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static TypeProduitCorvalis GetProduit() { return PCV_OUTIL; }
  int32_t LireVersion(TypeVersion&, TypeProduitCorvalis&) override { return -1; }
};

// Records what it is offered and accepts nothing.
class TNetFormatterTemoin : public TNetFormatterNeutre {
 public:
  TS_CLASSE(TNetFormatterTemoin, TNetFormatterNeutre)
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
 public:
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
