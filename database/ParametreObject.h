// The tenth typed parameter, whose value is an object. The parameter frees
// the object it holds when it drops it (a new value, its own destruction)
// while LibererValeur is set, and only forgets it otherwise. An object read
// from a stream is owned by the parameter that read it.
#pragma once

#include "database/MethodesObject.h"
#include "database/Parametres.h"

namespace tessaron {

TS_INTERFACE_PARAMETRE(IParametreObject, "{0EFE5CD3-C97E-4E1B-B966-5FC10B683F84}", TypeValeurObjet);

using TParametreObjectBase = TParametreValeur<TMethodesObject, IParametreObject>;

class TParametreObject : public TParametreObjectBase {
 public:
  TS_CLASSE(TParametreObject, TParametreObjectBase)
  using TParametreObjectBase::TParametreObjectBase;
  // Copies the name and shares the source's object; the source keeps it, so
  // this parameter does not free it (LibererValeur false).
  void Assigner(ICustomParametre* ASource) override;
  // Reads the object, which this parameter then owns (LibererValeur true).
  void DeserialiserValeur(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
};

}  // namespace tessaron
