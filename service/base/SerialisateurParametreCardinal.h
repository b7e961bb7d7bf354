// The serialiser of a parameter held as an unsigned 32-bit value, base of the
// article number serialisers: its holder keeps the value in FValeur.
#pragma once

#include <cstdint>

#include "foundation/services/SerialisateurParametre.h"

namespace tessaron {

class TConteneurParametreCardinal : public TConteneurParametre {
 public:
  explicit TConteneurParametreCardinal(UString ANom) : TConteneurParametre(std::move(ANom)) {
    FAdresseValeur = &FValeur;
  }
  uint32_t FValeur = 0;
};

class TSerialisateurParametreCardinal : public TSerialisateurParametre {
 public:
  TS_CLASSE(TSerialisateurParametreCardinal, TSerialisateurParametre)
  explicit TSerialisateurParametreCardinal(bool = true) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  // The value as EcrireCardinal / LireCardinal; a value that cannot be read
  // raises the read error.
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }
  // Nothing of its own.
  void Serialiser(IFormatter*, TCustomFormatSerialisation*) override {}
  void Deserialiser(IFormatter*, TCustomFormatSerialisation*) override {}
  // 32-bit integers only (EInvalidCast otherwise).
  void LierTypeLocal(const TInfoType* AType) override;
  int64_t TailleMinimaleSurFlux() const override { return 4; }

  // FValeur of a holder that must be a TConteneurParametreCardinal (EInvalidCast otherwise).
  static uint32_t LireValeur(TConteneurParametre* AConteneur);
  static void EcrireValeur(TConteneurParametre* AConteneur, uint32_t AValeur);

 protected:
  // Reads one unsigned 32-bit value; raises the read error when it cannot.
  static uint32_t LireCardinalExistant(IFormatter* AFormateur);
  // Binds the serialiser to the type of ALocal, a parameter of this program
  // whose serialiser it is to replace: false when that one is not 4 bytes,
  // EInvalidCast when the type is not a 32-bit integer.
  bool LierAuParametreLocal(const TInfoParametreServiceInvocable& ALocal);
};

}  // namespace tessaron
