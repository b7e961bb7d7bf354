// The base of the parameter serialisers, and the freeing of objects held by
// reference.
//
// Ownership of values (the one rule of every serialiser, dynamic arrays
// included): copying a value copies references, never the objects they name
// (interfaces are counted, object references shared, dynamic arrays copied
// element by element). An object is freed only by a clearing asked with
// "free" (ALibererValeur / ALibererDst true, FNePasLibererLaValeur false).
// The side that created values (a reader decoding them, a service filling an
// out parameter) destroys its holders with "free"; holders that took a copy
// of a caller's values are destroyed without it, since the caller keeps them.
#pragma once

#include <cstdint>

#include "foundation/serialisation/Serialisation.h"
#include "foundation/services/InfoParametreServiceInvocable.h"

namespace tessaron {

// Base of the parameter serialisers (always freed by reference counting).
class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual IFSPourTrace,
                                public virtual ISerialisateurParametre {
 public:
  TS_CLASSE(TSerialisateurParametre, TObjetSerialisable)
  TS_INTERFACES(IFSPourTrace, ISerialisateurParametre)
  explicit TSerialisateurParametre(bool = true) : TObjetSerialisable(true) {}

  void DetruireConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
  // A holder whose state is its value alone: cleared, and kept.
  bool ViderConteneur(TConteneurParametre* AConteneur, bool ALibererValeur) override;
  void LireAutresParametresSurPile(const TCadreAppel&, TConteneurParametre*) override {}
  void EcrireAutresParametresSurPile(TCadreAppel&, TConteneurParametre*) override {}
  // The element "Classe" holding the class name.
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;

  // Binds the serialiser (and its sub-parameters) to a type of this program;
  // raises EInvalidCast when the type does not suit it.
  virtual void LierTypeLocal(const TInfoType* AType);
  const TInfoType* TypeLocal() const { return FType; }
  // The fewest bytes one value takes in a binary stream (bounds the counts read).
  virtual int64_t TailleMinimaleSurFlux() const { return 0; }
  // A serialiser read from another process, written otherwise than the one
  // this program's own description gives the parameter ALocal (the default
  // serialiser of its type; AParametres: the parameters of its method): binds
  // itself to ALocal and answers whether it may take that serialiser's place.
  // None may by default; a serialiser that services set on parameters in
  // place of the default one may, when ALocal suits it (it may then raise
  // EInvalidCast as LierTypeLocal does).
  virtual bool LierALaPlaceDe(const TInfoParametreServiceInvocable& /*ALocal*/,
                              const TypeListeInfoParametresServiceInvocable& /*AParametres*/) {
    return false;
  }

 protected:
  // The bound type; raises when the serialiser is not bound.
  const TInfoType* TypeRequis() const;
  [[noreturn]] void ErreurType(const TInfoType* AType) const;
  const TInfoType* FType = nullptr;
};

// Frees an object held by reference: TObjetInterfacable objects by
// Detruire, uncounted serialisable objects by deletion.
void LibererObjet(IInterface* AObjet);

}  // namespace tessaron
