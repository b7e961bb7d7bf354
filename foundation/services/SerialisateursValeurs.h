// The serialisers of single values: plain bytes in their original 32-bit form
// (integers, enumerations, reals, sets, GUIDs, plain records), texts,
// interface and object references, and records written field by field.
#pragma once

#include <cstdint>

#include "foundation/serialisation/Serialisation.h"
#include "foundation/services/InfoParametreServiceInvocable.h"
#include "foundation/services/SerialisateurParametreBase.h"

namespace tessaron {

// Fixed-size plain bytes (integers, enumerations, reals, sets, GUIDs, plain
// records): FTaille bytes in their original 32-bit form. Unbound, the value
// is FTaille bytes as they stand.
class TSerialisateurParametreRaw : public TSerialisateurParametre {
 public:
  TS_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)
  explicit TSerialisateurParametreRaw(bool = true) {}
  TSerialisateurParametreRaw(int32_t ATaille, const TInfoType* AType);

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return FTaille; }
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void LierTypeLocal(const TInfoType* AType) override;
  int64_t TailleMinimaleSurFlux() const override { return FTaille; }

  int32_t FTaille = 0;
};

// Texts (UString).
class TSerialisateurParametreString : public TSerialisateurParametre {
 public:
  TS_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)
  explicit TSerialisateurParametreString(bool = true) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }
  void LierTypeLocal(const TInfoType* AType) override;
  int64_t TailleMinimaleSurFlux() const override { return 4; }
};

// The platform's wide texts: UString here as well.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
 public:
  TS_CLASSE(TSerialisateurParametreWideString, TSerialisateurParametreString)
  explicit TSerialisateurParametreWideString(bool = true) {}
};

// An interface reference of GUID FGuid (an IPtr of the bound interface type;
// IPtr<IInterface> unbound). Not in place, the whole object crosses (its
// envelope); in place, only its content, into the object already held.
class TSerialisateurParametreInterface : public TSerialisateurParametre {
 public:
  TS_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)
  explicit TSerialisateurParametreInterface(bool = true) {}
  explicit TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // Not in place, an object that lacks FGuid (or the bound interface) leaves
  // the held value unchanged; the anomaly is reported (SignalerAnomalie).
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void LierTypeLocal(const TInfoType* AType) override;

  TGUID FGuid;

 private:
  const TInfoType* TypeValeur() const;
};

// An object reference (a pointer to the bound class; TObjetInterfacable*
// unbound). Copies and clearings free the object replaced when asked.
class TSerialisateurParametreObject : public TSerialisateurParametre {
 public:
  TS_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)
  explicit TSerialisateurParametreObject(bool = true) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // Not in place, the object read replaces the held reference; one that is
  // not of the bound class is freed, the held value kept and the anomaly
  // reported.
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return 4; }
  void LierTypeLocal(const TInfoType* AType) override;

 private:
  const TInfoType* TypeValeur() const;
};

// A record of FTaille bytes (32-bit) written field by field, in the order of
// its field descriptions, without count or names.
class TSerialisateurParametreRecord : public TSerialisateurParametre,
                                      public virtual ISerialisateurAvecSousParametres,
                                      public virtual IFSJustePourTailleMemoire {
 public:
  TS_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)
  TS_INTERFACES(ISerialisateurAvecSousParametres, IFSJustePourTailleMemoire)
  explicit TSerialisateurParametreRecord(bool = true) {}

  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
  bool ViderConteneur(TConteneurParametre*, bool) override { return false; }
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  // Each field's other arguments: a field bound to another argument (a
  // number named by its genre) reads it as a plain argument does.
  void LireAutresParametresSurPile(const TCadreAppel& ACadre,
                                   TConteneurParametre* AConteneur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  int32_t TailleMemoire() override { return FTaille; }
  // FTaille, then the field descriptions.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // FTaille only.
  void SerialiserTailleMemoire(IFormatter* AFormateur,
                               TCustomFormatSerialisation* AFormat) override;
  void DeserialiserTailleMemoire(IFormatter* AFormateur,
                                 TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void GetListeInfoParametreDeNom(const UString& ANom,
                                  TypeListeInfoParametresServiceInvocable& AListe) override;
  void LierTypeLocal(const TInfoType* AType) override;
  int64_t TailleMinimaleSurFlux() const override;

  int32_t FTaille = 0;
  TypeListeInfoParametresServiceInvocable FInfoChamps{true};
};

}  // namespace tessaron
