// The serialisation context of a stored base: the serialisers of stored
// forms and of service parameters find a stored table (TNetXi) by its name
// through the formatter's context, so that a description written by one
// process is bound to the receiving process's own tables.
#pragma once

#include "database/NetBase.h"

namespace tessaron {

class TContexteSerialisationNetBase : public TContexteSerialisation {
 public:
  TS_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
  // ANetBase is not owned and must outlive the context.
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase) : TContexteSerialisation(true), FNetBase(ANetBase) {}

  // An object set under the key, else the base's stored table of that name;
  // raises EListError "Table stockée inconnue : %s" when there is neither.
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
