// Serialisable objects and the formatter contract.
//
// An object writes and reads its own content (IFSTout, TObjetSerialisable);
// a serialisation format (TCustomFormatSerialisation) chooses which interface
// of the object is asked; a formatter (IFormatter, TCustomFormateur) turns
// typed values into bytes or text on a stream. Objects cross as envelopes:
// their meta-information name ("NIL" for none), then their content. Serialised
// data carries no field names: writer and reader follow the same order.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

struct IFormatter;
class TCustomFormatSerialisation;

struct IFSTout : public virtual IInterface {
  TS_INTERFACE(IFSTout, "{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
};

struct IFSJustePourTailleMemoire : public virtual IInterface {
  TS_INTERFACE(IFSJustePourTailleMemoire, "{DBEA9D74-394D-432C-9693-05C901AE209B}");
  virtual void SerialiserTailleMemoire(IFormatter* AFormatter,
                                       TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserTailleMemoire(IFormatter* AFormatter,
                                         TCustomFormatSerialisation* AFormat) = 0;
};

struct IFSPourTrace : public virtual IInterface {
  TS_INTERFACE(IFSPourTrace, "{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void SerialiserPourTrace(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
};

// Serialisation formats: which interface of an object writes and reads it.
class TCustomFormatSerialisation : public TObjetInterfacable {
 public:
  TS_CLASSE(TCustomFormatSerialisation, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
  virtual void Serialiser(IInterface* AObjet, IFormatter* AFormatter) = 0;
  virtual void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) = 0;
};

// The whole object, through IFSTout.
class TFSTout : public TCustomFormatSerialisation {
 public:
  TS_CLASSE(TFSTout, TCustomFormatSerialisation)
  explicit TFSTout(bool ALiberer = true) : TCustomFormatSerialisation(ALiberer) {}
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  // The process-wide instance (never freed).
  static TFSTout* Instance();
};

// For traces: IFSPourTrace when the object has it, else as TFSTout; reads nothing.
class TFSPourTrace : public TFSTout {
 public:
  TS_CLASSE(TFSPourTrace, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface*, IFormatter*) override {}
  static TFSPourTrace* Instance();
};

// To measure memory size: IFSJustePourTailleMemoire when present, else as TFSTout.
class TFSJustePourTailleMemoire : public TFSTout {
 public:
  TS_CLASSE(TFSJustePourTailleMemoire, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  static TFSJustePourTailleMemoire* Instance();
};

void SerialiserObjet(TCustomFormatSerialisation* AFormat, IInterface* AObjet,
                     IFormatter* AFormatter);
void DeserialiserObjet(TCustomFormatSerialisation* AFormat, IInterface* AObjet,
                       IFormatter* AFormatter);

// Text encodings of formatters.
enum TypeEncodage : uint8_t { ENC_UTF8, ENC_UTF16LE, ENC_ANSI };

struct IFormatterTypesSimples : public virtual IInterface {
  TS_INTERFACE(IFormatterTypesSimples, "{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");
  // Every operation returns the count of bytes written or read, or -1 after a
  // failure when strict mode is off.
  virtual int32_t EcrireBooleen(bool AValeur) = 0;
  virtual int32_t LireBooleen(bool& AValeur) = 0;
  virtual int32_t EcrireCaractere(char16_t AValeur) = 0;
  virtual int32_t LireCaractere(char16_t& AValeur) = 0;
  virtual int32_t EcrireShortInt(int8_t AValeur) = 0;
  virtual int32_t LireShortInt(int8_t& AValeur) = 0;
  virtual int32_t EcrireSmallInt(int16_t AValeur) = 0;
  virtual int32_t LireSmallInt(int16_t& AValeur) = 0;
  virtual int32_t EcrireLongInt(int32_t AValeur) = 0;
  virtual int32_t LireLongInt(int32_t& AValeur) = 0;
  virtual int32_t EcrireInt64(int64_t AValeur) = 0;
  virtual int32_t LireInt64(int64_t& AValeur) = 0;
  virtual int32_t EcrireInteger(int32_t AValeur) = 0;
  virtual int32_t LireInteger(int32_t& AValeur) = 0;
  virtual int32_t EcrireByte(uint8_t AValeur) = 0;
  virtual int32_t LireByte(uint8_t& AValeur) = 0;
  virtual int32_t EcrireWord(uint16_t AValeur) = 0;
  virtual int32_t LireWord(uint16_t& AValeur) = 0;
  virtual int32_t EcrireLongWord(uint32_t AValeur) = 0;
  virtual int32_t LireLongWord(uint32_t& AValeur) = 0;
  virtual int32_t EcrireCardinal(uint32_t AValeur) = 0;
  virtual int32_t LireCardinal(uint32_t& AValeur) = 0;
  virtual int32_t EcrireSingle(float AValeur) = 0;
  virtual int32_t LireSingle(float& AValeur) = 0;
  virtual int32_t EcrireDouble(double AValeur) = 0;
  virtual int32_t LireDouble(double& AValeur) = 0;
  virtual int32_t EcrireExtended(Extended AValeur) = 0;
  virtual int32_t LireExtended(Extended& AValeur) = 0;
  virtual int32_t EcrireReal(double AValeur) = 0;
  virtual int32_t LireReal(double& AValeur) = 0;
  virtual int32_t EcrireDateHeure(TDateTime AValeur) = 0;
  virtual int32_t LireDateHeure(TDateTime& AValeur) = 0;
  virtual int32_t EcrireString(const UString& AValeur) = 0;
  virtual int32_t LireString(UString& AValeur) = 0;
  virtual int32_t EcrireClasse(const TClasse* AClasse) = 0;
  virtual int32_t LireClasse(const TClasse*& AClasse) = 0;
  virtual int32_t EcrireGuid(const TGUID& AValeur) = 0;
  virtual int32_t LireGuid(TGUID& AValeur) = 0;
  virtual int32_t EcrireOctets(const void* AAdresse, int32_t ACompte) = 0;
  virtual int32_t LireOctets(void* AAdresse, int32_t ACompte) = 0;
  virtual int32_t EcrireValeur(const void* AAdresse, const TInfoType* AType) = 0;
  virtual int32_t LireValeur(void* AAdresse, const TInfoType* AType) = 0;
  virtual int32_t DebutElementEcriture(const UString& ANom) = 0;
  virtual int32_t DebutElementLecture(const UString& ANom) = 0;
  virtual int32_t FinElementEcriture() = 0;
  virtual int32_t FinElementLecture() = 0;
  virtual TStream* GetFlux() = 0;
  virtual TypeEncodage GetEncodage() = 0;
  virtual void SetEncodage(TypeEncodage AEncodage) = 0;
  virtual bool GetStrict() = 0;
  virtual void SetStrict(bool AStrict) = 0;

  // Typed helpers over EcrireValeur/LireValeur.
  template <class T>
  int32_t Ecrire(const T& AValeur) {
    return EcrireValeur(&AValeur, InfoType<T>());
  }
  template <class T>
  int32_t Lire(T& AValeur) {
    return LireValeur(&AValeur, InfoType<T>());
  }
};

struct IFormatter : public virtual IFormatterTypesSimples {
  TS_INTERFACE(IFormatter, "{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
  virtual IPtr<IInterface> GetContexte() = 0;
  virtual void SetContexte(const IPtr<IInterface>& AContexte) = 0;
  virtual int32_t EcrireObjet(IInterface* AObjet, TCustomFormatSerialisation* AFormat) = 0;
  virtual IPtr<IInterface> LireInterface(TCustomFormatSerialisation* AFormat) = 0;
  // Object references: the object read is uncounted; its reader owns it.
  virtual int32_t EcrireObjetClasse(IInterface* AObjet, TCustomFormatSerialisation* AFormat) = 0;
  virtual IInterface* LireObjet(TCustomFormatSerialisation* AFormat) = 0;
};

// Writes an element named ANom around what AEcrire writes.
template <class F>
void EcrireElement(IFormatter* AFormateur, const char16_t* ANom, F&& AEcrire) {
  AFormateur->DebutElementEcriture(ANom);
  AEcrire();
  AFormateur->FinElementEcriture();
}

// Serialisable objects that are not TObjetInterfacable (serialisable
// exceptions, serialisable streams): their IInterface does not count, so the
// reader that creates one through an instanciator owns it. An object read as an
// interface (LireInterface) is handed to counting instead, and its last release
// frees it.
class TObjetSansComptage : public virtual IInterface {
 public:
  HRESULT QueryInterface(const TGUID& AGuid, void** AObjet) final;
  // 1, without counting, until the object is handed to counting.
  int32_t _AddRef() override;
  int32_t _Release() override;
  // The object's own interface lookup; on success stores a counted pointer.
  virtual bool ChercherInterface(const TGUID& AGuid, void** ASortie);
  // From now on references count and the last release frees the object (heap only).
  void CompterReferences() { FCompte = true; }
  bool EstCompte() const { return FCompte; }
  ~TObjetSansComptage() override = default;

 protected:
  TObjetSansComptage() = default;
  // A copy (the object raised by throw) is never counted.
  TObjetSansComptage(const TObjetSansComptage&) : IInterface() {}
  TObjetSansComptage& operator=(const TObjetSansComptage&) { return *this; }

 private:
  int32_t FCompteur = 0;
  bool FCompte = false;
};

// Base of every formatter. Created with free-on-last-release off: its creator
// frees it or hands it over with Liberer.
class TCustomFormateur : public TObjetInterfacable, public virtual IFormatter {
 public:
  TS_CLASSE(TCustomFormateur, TObjetInterfacable)
  TS_INTERFACES(IFormatterTypesSimples, IFormatter)
  // Without a stream the formatter creates and owns a memory stream.
  TCustomFormateur(TypeEncodage AEncodage, bool APossedeFlux, TStream* AFlux);

  // Deepest nesting of objects read from a stream: no real object graph
  // reaches it; an envelope read deeper raises EReadError.
  static constexpr int32_t KProfondeurMaxObjets = 256;

  // Objects, meta-information names and markers are written without element markers.
  void DesactiverEnveloppes() { FSansEnveloppe = true; }
  bool SansEnveloppe() const { return FSansEnveloppe; }

  TStream* GetFlux() override { return FFlux; }
  virtual int32_t EcrireMetaInfo(const IPtr<IMetaInfo>& AMetaInfo);
  virtual IPtr<IMetaInfo> LireMetaInfo();
  virtual int32_t TailleEnTeteBloc() { return 0; }
  virtual int32_t TailleFinBloc() { return 0; }

  int32_t EcrireInteger(int32_t v) final { return EcrireLongInt(v); }
  int32_t LireInteger(int32_t& v) final;
  int32_t EcrireCardinal(uint32_t v) final { return EcrireLongWord(v); }
  int32_t LireCardinal(uint32_t& v) final;
  int32_t EcrireReal(double v) final { return EcrireDouble(v); }
  int32_t LireReal(double& v) final;

  int32_t EcrireClasse(const TClasse* AClasse) override;
  int32_t LireClasse(const TClasse*& AClasse) override;
  int32_t EcrireOctets(const void* AAdresse, int32_t ACompte) override;
  int32_t LireOctets(void* AAdresse, int32_t ACompte) override;
  int32_t EcrireValeur(const void* AAdresse, const TInfoType* AType) override;
  int32_t LireValeur(void* AAdresse, const TInfoType* AType) override;

  TypeEncodage GetEncodage() override { return FEncodage; }
  void SetEncodage(TypeEncodage AEncodage) override { FEncodage = AEncodage; }
  bool GetStrict() override { return FStrict; }
  void SetStrict(bool AStrict) override { FStrict = AStrict; }
  IPtr<IInterface> GetContexte() override { return FContexte; }
  void SetContexte(const IPtr<IInterface>& AContexte) override { FContexte = AContexte; }

  int32_t EcrireObjet(IInterface* AObjet, TCustomFormatSerialisation* AFormat) override;
  IPtr<IInterface> LireInterface(TCustomFormatSerialisation* AFormat) override;
  int32_t EcrireObjetClasse(IInterface* AObjet, TCustomFormatSerialisation* AFormat) override;
  IInterface* LireObjet(TCustomFormatSerialisation* AFormat) override;

 protected:
  ~TCustomFormateur() override;
  // Reads an envelope's object, uncounted and not yet handed to counting.
  IInterface* LireEnveloppe(TCustomFormatSerialisation* AFormat);

  bool FPossedeFlux;
  bool FStrict = true;
  TStream* FFlux;
  TypeEncodage FEncodage;
  IPtr<IInterface> FContexte;
  bool FSansEnveloppe = false;

 private:
  int32_t FProfondeurObjets = 0;  // envelopes being read, one inside the other
};

class TObjetSerialisable : public TObjetInterfacable,
                           public virtual IFSTout,
                           public virtual IAvecMetaInfoClasse {
 public:
  TS_CLASSE(TObjetSerialisable, TObjetInterfacable)
  TS_INTERFACES(IFSTout, IAvecMetaInfoClasse)
  // The virtual constructor Create(ALibererSurDerniereReference).
  explicit TObjetSerialisable(bool ALibererSurDerniereReference)
      : TObjetInterfacable(ALibererSurDerniereReference) {}

  void Serialiser(IFormatter*, TCustomFormatSerialisation*) override {}
  void Deserialiser(IFormatter*, TCustomFormatSerialisation*) override {}
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // Class-level: attaches the instanciators of the class to its meta-information.
  static void DeclarerInstanciateursClasse(const TClasse& AClasse, IInterface* AMetaInfo);
  // Class-level: the class's meta-information, with its instanciators.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse);
  template <class T>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    return DeclarerMetaInfoClasse(T::ClasseStatique());
  }

 protected:
  // One byte 0 at the start of a content; read and ignored.
  static void EcrireOctetVersion(IFormatter* AFormatter);
  static void LireOctetVersion(IFormatter* AFormatter);
};

// Declares a serialisable class at program start, so that it can be read
// before an object of it was created. Namespace scope.
#define TS_DECLARER_CLASSE_SERIALISABLE(TNom)                \
  [[maybe_unused]] static const bool TS_Declaration_##TNom = \
      (::tessaron::TObjetSerialisable::DeclarerMetaInfoClasse(TNom::ClasseStatique()), true)

// Context shared by the serialisers of one document through the formatter.
struct IContexteSerialisation : public virtual IInterface {
  TS_INTERFACE(IContexteSerialisation, "{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  // Raises EListError when the key is absent.
  virtual TObjetInterfacable* GetObjet(const UString& ACle) = 0;
  // Nil removes the key. Objects are not counted.
  virtual void SetObjet(const UString& ACle, TObjetInterfacable* AObjet) = 0;
  virtual IPtr<IInterface> GetInterface(const UString& ACle) = 0;
  // Nil removes the key. Interfaces are counted.
  virtual void SetInterface(const UString& ACle, const IPtr<IInterface>& AInterface) = 0;
};

class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
 public:
  TS_CLASSE(TContexteSerialisation, TObjetInterfacable)
  TS_INTERFACES(IContexteSerialisation)
  explicit TContexteSerialisation(bool ALiberer = true) : TObjetInterfacable(ALiberer) {}
  TObjetInterfacable* GetObjet(const UString& ACle) override;
  void SetObjet(const UString& ACle, TObjetInterfacable* AObjet) override;
  IPtr<IInterface> GetInterface(const UString& ACle) override;
  void SetInterface(const UString& ACle, const IPtr<IInterface>& AInterface) override;

 private:
  std::map<UString, TObjetInterfacable*> FObjets;
  std::map<UString, IPtr<IInterface>> FInterfaces;
};

}  // namespace tessaron
