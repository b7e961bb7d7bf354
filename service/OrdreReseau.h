// Network orders: serialisable objects that one side builds and sends and the
// other rebuilds from their class name and executes. The request form is the
// order's own fields (SerialiserParametres); the answer form is the result
// (an IResultat written as an interfaced object, nil for success) followed by
// what an order adds (SerialiserReponse). TFSModeRequete and TFSModeReponse
// are the two formats that choose between them. A command (TCommandeReseau)
// waits for no answer unless its sender asks for one.
//
// Orders run on the server's main thread; the transport that carries them
// belongs to the data server.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

struct IFSModeRequete : public virtual IInterface {
  TS_INTERFACE(IFSModeRequete, "{389BF7F2-FBDC-4541-9118-996A9AC47B74}");
  virtual void SerialiserParametres(IFormatter* AFormateur) = 0;
  virtual void DeserialiserParametres(IFormatter* AFormateur) = 0;
};

struct IFSModeReponse : public virtual IInterface {
  TS_INTERFACE(IFSModeReponse, "{FC43B9CC-ADBB-4696-830F-5DBE75DBEEDB}");
  virtual void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) = 0;
  virtual void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) = 0;
};

class TOrdreReseau : public TObjetSerialisable, public virtual IFSModeRequete, public virtual IFSModeReponse {
 public:
  TS_CLASSE(TOrdreReseau, TObjetSerialisable)
  TS_INTERFACES(IFSModeRequete, IFSModeReponse)
  // The virtual constructor: the order waits for an answer.
  explicit TOrdreReseau(bool ALibererSurDerniereReference)
      : TObjetSerialisable(ALibererSurDerniereReference) {}

  // The request fields; none in the base.
  void SerialiserParametres(IFormatter*) override {}
  void DeserialiserParametres(IFormatter*) override {}
  // The result as an interfaced object (nil for success).
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  // AvantExecution, DoExecuter, keeps the result, then ApresExecution.
  void Executer(IPtr<IResultat>& AResultat);
  // The order's identity on the wire: its class name.
  UString GetNomOrdre() const { return ClassName(); }

  bool AttendReponse() const { return FAttendReponse; }
  void SetAttendReponse(bool AValeur) { FAttendReponse = AValeur; }
  int32_t IdentInterlocuteur() const { return FIdentInterlocuteur; }
  void SetIdentInterlocuteur(int32_t AValeur) { FIdentInterlocuteur = AValeur; }
  const IPtr<IResultat>& Resultat() const { return FResultat; }

 protected:
  // The order's work; nil for success.
  virtual void DoExecuter(IPtr<IResultat>& AResultat) = 0;
  virtual void AvantExecution() {}
  virtual void ApresExecution() {}

 private:
  int32_t FIdentInterlocuteur = 0;
  bool FAttendReponse = true;
  IPtr<IResultat> FResultat;
};

// An order that its sender does not wait on.
class TCommandeReseau : public TOrdreReseau {
 public:
  TS_CLASSE(TCommandeReseau, TOrdreReseau)
  // The virtual constructor leaves the waiting flag set: the receiver goes by
  // the flag that precedes the order on the wire.
  explicit TCommandeReseau(bool ALibererSurDerniereReference) : TOrdreReseau(ALibererSurDerniereReference) {}
};

// The request form of an order (any other object as by TFSTout).
class TFSModeRequete : public TFSTout {
 public:
  TS_CLASSE(TFSModeRequete, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  static TFSModeRequete* Instance();
};

struct IAutorisationInvocation;

// The table of orders: the order classes that the data server accepts from
// its clients, by class name, each with the right it asks of the connection
// (empty: none). An order that is not declared is unknown.
class TTableOrdres {
 public:
  // Declares (or declares again, with the new right) the order class ANom.
  void DeclarerOrdre(const UString& ANom, const UString& ADroit = {});
  bool EstDeclare(const UString& ANom) const { return FOrdres.contains(ANom); }
  // The right of a declared order; empty for none or an unknown order.
  UString DroitOrdre(const UString& ANom) const;
  // Runs an order received from a connection whose rights AAutorisation
  // grants (nil: none). Raises EExceptionSerialisable, running nothing, for
  // an unknown order or a right that is not granted.
  void ExecuterOrdreRecu(TOrdreReseau& AOrdre, IAutorisationInvocation* AAutorisation,
                         IPtr<IResultat>& AResultat) const;

 private:
  std::map<UString, UString> FOrdres;
};

// The answer form of an order (any other object as by TFSTout).
class TFSModeReponse : public TFSTout {
 public:
  TS_CLASSE(TFSModeReponse, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  static TFSModeReponse* Instance();
};

}  // namespace tessaron
