// The layouts of school base files and their registry. TNetFormatterSco22
// writes every school base; the registry recognises, in this order:
//   1 TNetFormatterSco22                      0x1653  product 1  UTF-8
//   2 TWinFormatterKIV10                      0xBDED  product 2  version only
//   3 TWinFormatterKIVAvant10                 0xFFFF  product 2  version only
//   4 TWinFormatterKIV14                      0x0D0B  product 2  no base header
//   5 TWinFormatterKIV15                      0x0D0C  product 2
//   6 TWinFormatterKIV16                      0x1045  product 2  UTF-8
//   7 TQrvFormatterFichierQrv                 0xFF00  product 3  version only
//   8 TQrvFormatterFichierQrvAgrege           0xFFF0  product 3  version only
//   9 TQrvFormatterFichierQrvAncien           old-version test at 0, version only
//  10 TQrvFormatterMalVeroAncienMonoFichier   0xFFFF + test at 4, version only
//  11 TQrvFormatterQRVMonoFichier             0x0B50  product 3  UTF-8
// (code page 1252 where UTF-8 is not said). A file beginning with 0xFFFF is
// always taken by order 3, so order 10 never gets one from this list; both
// read the version only, and the base refuses such a file either way.
// The version-only layouts read no section: they give the version and
// product of a file, the stream put back where it was.
#pragma once

#include <cstdint>

#include "database/ListeNetFormatterClass.h"
#include "school/files/NetDatabaseFormatter.h"

namespace tessaron {

// The old-version test: the 10 bytes at AOffset read as five Words w0..w4
// pass when w0 <= 10, w1 == 0, w2 < 100, w3 < 100 and w4 == 0. False when
// the bytes cannot be read. The stream position is kept.
bool TestVersionAncienne(TStream* AFlux, int64_t AOffset);

// --- The one-file layouts: product and, for the school, name translation.

class TCustomNetDataBaseFormatterSco : public TNetDatabaseFormatter {
 public:
  TS_CLASSE(TCustomNetDataBaseFormatterSco, TNetDatabaseFormatter)
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static TypeProduitCorvalis GetProduit() { return PCV_NEBRIX; }
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
  // Files before version 23 name two tables of individuals after the
  // teachers (case ignored); every other name is kept.
  void TraduireNomNetDonnee(const UString& ANom, const TypeVersion& AVersion,
                            UString& ANomTraduit) override;
};

class TNetFormatterSco22 : public TCustomNetDataBaseFormatterSco {
 public:
  TS_CLASSE(TNetFormatterSco22, TCustomNetDataBaseFormatterSco)
  using TCustomNetDataBaseFormatterSco::TCustomNetDataBaseFormatterSco;
  static uint16_t Signature() { return 0x1653; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  uint16_t SignatureClasse() const override { return Signature(); }
};

class TCustomNetDataBaseFormatterKIV : public TNetDatabaseFormatter {
 public:
  TS_CLASSE(TCustomNetDataBaseFormatterKIV, TNetDatabaseFormatter)
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static TypeProduitCorvalis GetProduit() { return PCV_KIV; }
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
};

// The 4 header bytes, then directly "PARAM".
class TWinFormatterKIV14 : public TCustomNetDataBaseFormatterKIV {
 public:
  TS_CLASSE(TWinFormatterKIV14, TCustomNetDataBaseFormatterKIV)
  using TCustomNetDataBaseFormatterKIV::TCustomNetDataBaseFormatterKIV;
  static uint16_t Signature() { return 0x0D0B; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TypeEncodage EncodageClasse() { return ENC_ANSI; }
  uint16_t SignatureClasse() const override { return Signature(); }
  bool AvecEnteteNetBase() const override { return false; }
};

class TWinFormatterKIV15 : public TCustomNetDataBaseFormatterKIV {
 public:
  TS_CLASSE(TWinFormatterKIV15, TCustomNetDataBaseFormatterKIV)
  using TCustomNetDataBaseFormatterKIV::TCustomNetDataBaseFormatterKIV;
  static uint16_t Signature() { return 0x0D0C; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TypeEncodage EncodageClasse() { return ENC_ANSI; }
  uint16_t SignatureClasse() const override { return Signature(); }
};

class TWinFormatterKIV16 : public TCustomNetDataBaseFormatterKIV {
 public:
  TS_CLASSE(TWinFormatterKIV16, TCustomNetDataBaseFormatterKIV)
  using TCustomNetDataBaseFormatterKIV::TCustomNetDataBaseFormatterKIV;
  static uint16_t Signature() { return 0x1045; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  uint16_t SignatureClasse() const override { return Signature(); }
};

class TCustomNetDataBaseFormatterQrv : public TNetDatabaseFormatter {
 public:
  TS_CLASSE(TCustomNetDataBaseFormatterQrv, TNetDatabaseFormatter)
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static TypeProduitCorvalis GetProduit() { return PCV_MALVERO; }
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
};

class TQrvFormatterQRVMonoFichier : public TCustomNetDataBaseFormatterQrv {
 public:
  TS_CLASSE(TQrvFormatterQRVMonoFichier, TCustomNetDataBaseFormatterQrv)
  using TCustomNetDataBaseFormatterQrv::TCustomNetDataBaseFormatterQrv;
  static uint16_t Signature() { return 0x0B50; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  uint16_t SignatureClasse() const override { return Signature(); }
};

// --- The layouts that read the version only.

// A layout that recognises a file and reads four version numbers (the low
// bytes of 32-bit values or Words) at a fixed place; the stream is always
// put back. A read that fails gives no version and ResultatEchec().
class TNetFormatterVersionSeule : public TNetFormatter {
 public:
  TS_CLASSE(TNetFormatterVersionSeule, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static TypeEncodage EncodageClasse() { return ENC_ANSI; }
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override;

 protected:
  virtual TypeProduitCorvalis ProduitClasse() const = 0;
  // Reads the four numbers at their place; raises when they are not there.
  virtual TypeVersion LireNumeros() = 0;
  virtual int32_t ResultatEchec() const { return 255; }
  // The four numbers in the low bytes of 32-bit values at AOffset of a
  // block of ATailleBloc bytes read at ADebut.
  TypeVersion LireDansBloc(int64_t ADebut, int32_t ATailleBloc, int32_t AOffset);
  // Four Words at AOffset of the file.
  TypeVersion LireMots(int64_t AOffset);
};

class TWinFormatterKIV10 : public TNetFormatterVersionSeule {
 public:
  TS_CLASSE(TWinFormatterKIV10, TNetFormatterVersionSeule)
  using TNetFormatterVersionSeule::TNetFormatterVersionSeule;
  static uint16_t Signature() { return 0xBDED; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TypeProduitCorvalis GetProduit() { return PCV_KIV; }

 protected:
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
  TypeVersion LireNumeros() override { return LireDansBloc(20, 276, 256); }
};

class TWinFormatterKIVAvant10 : public TNetFormatterVersionSeule {
 public:
  TS_CLASSE(TWinFormatterKIVAvant10, TNetFormatterVersionSeule)
  using TNetFormatterVersionSeule::TNetFormatterVersionSeule;
  static uint16_t Signature() { return 0xFFFF; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TypeProduitCorvalis GetProduit() { return PCV_KIV; }

 protected:
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
  TypeVersion LireNumeros() override { return LireMots(2); }
};

class TQrvFormatterFichierQrv : public TNetFormatterVersionSeule {
 public:
  TS_CLASSE(TQrvFormatterFichierQrv, TNetFormatterVersionSeule)
  using TNetFormatterVersionSeule::TNetFormatterVersionSeule;
  static uint16_t Signature() { return 0xFF00; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TypeProduitCorvalis GetProduit() { return PCV_MALVERO; }

 protected:
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
  TypeVersion LireNumeros() override { return LireDansBloc(0, 276, 260); }
  int32_t ResultatEchec() const override { return -1; }
};

class TQrvFormatterFichierQrvAgrege : public TNetFormatterVersionSeule {
 public:
  TS_CLASSE(TQrvFormatterFichierQrvAgrege, TNetFormatterVersionSeule)
  using TNetFormatterVersionSeule::TNetFormatterVersionSeule;
  static uint16_t Signature() { return 0xFFF0; }
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == Signature();
  }
  static TypeProduitCorvalis GetProduit() { return PCV_MALVERO; }

 protected:
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
  TypeVersion LireNumeros() override { return LireDansBloc(0, 316, 260); }
  int32_t ResultatEchec() const override { return -1; }
};

// Any first Word: the old-version test at offset 0 decides.
class TQrvFormatterFichierQrvAncien : public TNetFormatterVersionSeule {
 public:
  TS_CLASSE(TQrvFormatterFichierQrvAncien, TNetFormatterVersionSeule)
  using TNetFormatterVersionSeule::TNetFormatterVersionSeule;
  static bool AccepteSignature(uint16_t, const UString&, IFormatter* AFormatter) {
    return AFormatter && TestVersionAncienne(AFormatter->GetFlux(), 0);
  }
  static TypeProduitCorvalis GetProduit() { return PCV_MALVERO; }

 protected:
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
  TypeVersion LireNumeros() override { return LireMots(0); }
};

class TQrvFormatterMalVeroAncienMonoFichier : public TNetFormatterVersionSeule {
 public:
  TS_CLASSE(TQrvFormatterMalVeroAncienMonoFichier, TNetFormatterVersionSeule)
  using TNetFormatterVersionSeule::TNetFormatterVersionSeule;
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter* AFormatter) {
    return ASignature == 0xFFFF && AFormatter && TestVersionAncienne(AFormatter->GetFlux(), 4);
  }
  static TypeProduitCorvalis GetProduit() { return PCV_MALVERO; }

 protected:
  TypeProduitCorvalis ProduitClasse() const override { return GetProduit(); }
  TypeVersion LireNumeros() override { return LireMots(4); }
};

// --- The registry.

class TListeNetFormatterClassSco : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeNetFormatterClassSco, TListeNetFormatterClass)

 protected:
  void DeclarerFormatters() override;
};

}  // namespace tessaron
