// The school's identity images: the JPEG of a signature, of a second
// signature and of the stamp. Stored block "PID": the three byte arrays (a
// 32-bit length, then the bytes); the rollback snapshot is the body.
//
// An image is held as a shared immutable array and a setter compares
// handles, not bytes: the array a getter gave back changes nothing, any
// other array (even with the same bytes) is a change, snapshot and record.
// No parameter notifies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/ParametresBase.h"

namespace tessaron {

// A held image; nil is the empty image.
using TypeContenuJpeg = std::shared_ptr<const std::vector<uint8_t>>;

struct IParametresIdentite : public virtual IInterface {
  TS_INTERFACE(IParametresIdentite, "{39E7C923-3703-4FA9-B4F3-7853F61374DA}");
  virtual TypeContenuJpeg GetContenuJpegSignature() const = 0;
  virtual TypeContenuJpeg GetContenuJpegSignatureAdj() const = 0;
  virtual TypeContenuJpeg GetContenuJpegCachet() const = 0;
};

struct IParametresIdentiteRW : public virtual IParametresIdentite {
  TS_INTERFACE(IParametresIdentiteRW, "{AF4564FE-23BE-4B3D-8417-EABFA1AB9196}");
  virtual void SetContenuJpegSignature(const TypeContenuJpeg& AContenu) = 0;
  virtual void SetContenuJpegSignatureAdj(const TypeContenuJpeg& AContenu) = 0;
  virtual void SetContenuJpegCachet(const TypeContenuJpeg& AContenu) = 0;
};

class TParametresIdentite : public TParametresBase, public virtual IParametresIdentiteRW {
 public:
  TS_CLASSE(TParametresIdentite, TParametresBase)
  TS_INTERFACES(IParametresIdentite, IParametresIdentiteRW)
  using TParametresBase::TParametresBase;

  // Parameter numbers, as recorded (0 to 14 are retired).
  enum : int32_t { NoContenuJpegSignature = 15, NoContenuJpegSignatureAdj, NoContenuJpegCachet };

  TypeContenuJpeg GetContenuJpegSignature() const override { return FContenus[0]; }
  TypeContenuJpeg GetContenuJpegSignatureAdj() const override { return FContenus[1]; }
  TypeContenuJpeg GetContenuJpegCachet() const override { return FContenus[2]; }
  void SetContenuJpegSignature(const TypeContenuJpeg& A) override {
    Modifier(NoContenuJpegSignature, A);
  }
  void SetContenuJpegSignatureAdj(const TypeContenuJpeg& A) override {
    Modifier(NoContenuJpegSignatureAdj, A);
  }
  void SetContenuJpegCachet(const TypeContenuJpeg& A) override { Modifier(NoContenuJpegCachet, A); }

  // The three arrays; Deserialiser reads all three before assigning any.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Three empty images.
  void InitialiserValeursParDefaut() override;
  // Parameters 15 to 17 from their value key (a byte array); other numbers
  // do nothing.
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override;

  // The value key of parameter ANumero (15 to 17).
  static UString CleContenu(int32_t ANumero);

 private:
  void Modifier(int32_t ANumero, const TypeContenuJpeg& AContenu);

  std::array<TypeContenuJpeg, 3> FContenus;
};

}  // namespace tessaron
