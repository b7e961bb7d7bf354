// The serialisation context of a stored base: the objects read from a stream
// on behalf of a base (the commands of its file, the orders that reach a
// published base, the serialisers of service parameters) find by name the
// base's stored data (tables and parameter blocks), the stored base
// ("NetBase") and its in-memory base ("BaseXi"), so that a description
// written by one process is bound to the receiving process's own tables.
#pragma once

#include "database/NetBase.h"

namespace tessaron {

class TContexteSerialisationNetBase : public TContexteSerialisation {
 public:
  TS_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
  // ANetBase is not owned and must outlive the context. Registers it under
  // "NetBase" and its in-memory base under "BaseXi".
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase);

  // The base's stored datum of that name first, else the object set under
  // the name; raises EListError "Table stockée inconnue : %s" when there is
  // neither.
  TObjetInterfacable* GetObjet(const UString& ACle) override;
  TNetBase* NetBase() const { return FNetBase; }

 private:
  TNetBase* FNetBase;
};

// The stored table named ANom in the formatter's serialisation context.
// Raises EListError "Table stockée inconnue : %s" when the formatter has no
// context or the context has no stored table of that name.
TNetXi* NetXiDuContexte(IFormatter* AFormateur, const UString& ANom);

}  // namespace tessaron
