// Parameter sets stored in a base. TParametresBase is the base class of every
// school-wide parameter set: derived sets hold their fields, write and read
// them, give their defaults and replay a recorded change (RestaurerParametre).
//
// Every setter of a derived set follows one pattern: compare, then
// DebuterModification (a binary snapshot of the whole set attached to the
// current transaction and to each enclosing one that has none yet), assign,
// then, unless EnregistrementInhibe, EnregistrerModification with the
// parameter's number and its values named after the setter's arguments, and
// for some parameters a notification through the base's publisher. A
// recorded change is replayed on another copy of the base by
// RestaurerParametre with the values in a TDictionnaireParametres.
//
// The field selectors TFSRollbackTransaction and TFSPersistanceParametresBase
// choose, for a set, the rollback pair or the read from a stored base.
// Sets are used on the base's thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "database/I_TransactionBase.h"
#include "database/Parametres.h"
#include "database/PublisherBaseXi.h"

namespace tessaron {

class TMemoryStream;
class TBinaryFormatter;

// The value of one stored parameter, as a change announces it: Booleen bool,
// Cardinal uint32_t, Integer int32_t, Int64 int64_t, Real/Duree/DateTime
// double, String UString.
using TypeValeurParametre = std::variant<bool, uint32_t, int32_t, int64_t, double, UString>;

// What a snapshot for rollback writes and reads.
struct IFSRollbackTransaction : public virtual IInterface {
  TS_INTERFACE(IFSRollbackTransaction, "{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}");
  virtual void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void SerialiserPourRollback(IFormatter* AFormatter,
                                      TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserPourRollback(IFormatter* AFormatter,
                                        TCustomFormatSerialisation* AFormat) = 0;
};

// What a read from a stored base reads.
struct IFSPersistanceParametresBase : public virtual IInterface {
  TS_INTERFACE(IFSPersistanceParametresBase, "{E211CD26-B586-4000-8FB5-59DD884B73DD}");
  virtual void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserDepuisBase(IFormatter* AFormatter,
                                      TCustomFormatSerialisation* AFormat) = 0;
};

// The stored block of a parameter set, which records its changes.
struct IPersistanceParametresBase : public virtual IInterface {
  TS_INTERFACE(IPersistanceParametresBase, "{3B0D6F52-8E0A-4C6B-9D51-2A7C4E9F1B63}");
  // Records a change of parameter ANumero with its named values.
  virtual void EnregistrerModification(int32_t ANumero, const TypeTableauParametres& AParametres,
                                       bool AForcer) = 0;
  // True when changes are not recorded (no stored base, or recording off).
  virtual bool ModificationNonDiffusee() = 0;
  virtual int32_t RangBase() = 0;
  virtual UString CheminBase() = 0;
  virtual bool BaseChargee() = 0;
};

class TParametresBase : public TObjetInterfacable,
                        public virtual IFSTout,
                        public virtual IFSElements,
                        public virtual IFSRollbackTransaction,
                        public virtual IFSPersistanceParametresBase {
 public:
  TS_CLASSE(TParametresBase, TObjetInterfacable)
  TS_INTERFACES(IFSTout, IFSElements, IFSRollbackTransaction, IFSPersistanceParametresBase)
  // Sets are owned by their base (not freed on the last reference).
  explicit TParametresBase(bool ALibererSurDerniereReference = false)
      : TObjetInterfacable(ALibererSurDerniereReference) {}

  // The stored fields in declaration order; nothing here (a set without
  // fields of its own is written by its stored block).
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Through TFSElements: Serialiser / Deserialiser.
  void SerialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    Serialiser(AFormatter, AFormat);
  }
  void DeserialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    Deserialiser(AFormatter, AFormat);
  }
  // Read from a stored base; by default Deserialiser.
  void DeserialiserDepuisBase(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // The rollback snapshot; by default Serialiser / Deserialiser.
  void SerialiserPourRollback(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserPourRollback(IFormatter* AFormatter,
                                TCustomFormatSerialisation* AFormat) override;
  // Every field of a new base gets its default (no snapshot, no record).
  virtual void InitialiserValeursParDefaut() = 0;
  // Replays the change of parameter ANumero with the recorded values; a
  // number the set does not have does nothing.
  virtual void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) = 0;

  // Before a change: from the current transaction outwards, until one holds
  // the set's snapshot already, attach a snapshot taken now. Outside
  // transactions (or without transaction source) nothing happens.
  void MemoriserPourRollback();
  // Before every change: counts it, then takes the snapshot.
  void DebuterModification() {
    ++FCompteurModifications;
    MemoriserPourRollback();
  }
  // Grows on every DebuterModification and every rollback of a snapshot of
  // the set: what a reader computed from the set still holds while it is
  // unchanged.
  uint32_t CompteurModifications() const { return FCompteurModifications; }
  // True without stored block, else while the stored base is not loaded yet.
  bool EnChargement();
  // True when changes go unrecorded (no stored block, or recording off).
  bool EnregistrementInhibe();
  // Hands a change to the stored block, when there is one.
  void EnregistrerModification(int32_t ANumero, const TypeTableauParametres& AParametres,
                               bool AForcer = false);
  // Appends AParametre at ANombre (growing by 10 places when full), then
  // increments ANombre.
  static void AjouterParametreAuTableau(TypeTableauParametres& ATableau,
                                        const IPtr<ICustomParametre>& AParametre, int32_t& ANombre);
  // The name of the snapshot data: "InfoRollback_" + class name.
  UString NomInfoRollback() const;

  // Links set by the stored block (both none outside a stored base) and by the base.
  void SetBaseTrans(IBaseTrans* ABaseTrans) { FBaseTrans = ABaseTrans; }
  IBaseTrans* BaseTrans() const { return FBaseTrans; }
  void SetPersistance(IPersistanceParametresBase* APersistance) { FPersistance = APersistance; }
  IPersistanceParametresBase* Persistance() const { return FPersistance; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }
  TPublisherParametresBase* Publisher() const { return FPublisher; }

 protected:
  // Announces a change of ANomParametre ("ApresModification"), when the set
  // has a publisher; subscribers receive the address of a TypeValeurParametre.
  void NotifierModification(const TypeValeurParametre& AValeur, UStringView ANomParametre);
  // The same with a value of the set's own choosing.
  void NotifierModification(void* AValeur, UStringView ANomParametre);

 private:
  IBaseTrans* FBaseTrans = nullptr;  // uncounted: the stored base outlives the set
  IPersistanceParametresBase* FPersistance = nullptr;  // uncounted: detaches itself
  TPublisherParametresBase* FPublisher = nullptr;
  uint32_t FCompteurModifications = 0;

  friend class TInfosRollbackParametresBase;
};

// A snapshot of one set attached to one transaction level.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
 public:
  TInfosRollbackParametresBase(const UString& ANom, TParametresBase* AParametres);
  ~TInfosRollbackParametresBase() override;
  // Writes the set with the rollback selection.
  void SerialiserParametres();
  // Reads the set back from the start of the snapshot.
  void Rollback(bool AEtaitSimulation) override;
  void Commit() override {}
  TParametresBase* Parametres() const { return FParametres; }

 private:
  TParametresBase* FParametres;
  std::unique_ptr<TMemoryStream> FFlux;
  IPtr<TBinaryFormatter> FFormateur;  // UTF-8, over FFlux
};

// Rollback selection: objects with IFSRollbackTransaction through their
// rollback pair, others as TFSElements.
class TFSRollbackTransaction : public TFSElements {
 public:
  TS_CLASSE(TFSRollbackTransaction, TFSElements)
  using TFSElements::TFSElements;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  static TFSRollbackTransaction* Instance();
};

// Read from a stored base: objects with IFSPersistanceParametresBase through
// DeserialiserDepuisBase; every write and other reads as TFSElements.
class TFSPersistanceParametresBase : public TFSElements {
 public:
  TS_CLASSE(TFSPersistanceParametresBase, TFSElements)
  using TFSElements::TFSElements;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  static TFSPersistanceParametresBase* Instance();
};

// The recorded values of a change, by name (the replay side of a command).
// Two values of one name raise the dictionary's duplicate-name error.
void RemplirDictionnaireParametres(const TypeTableauParametres& AParametres,
                                   TDictionnaireParametres& ADictionnaire);

}  // namespace tessaron
