// Results of the checks of calling contexts.
#pragma once

#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// A service called where it must not be: a failure.
class TResultatBaseContexteIncorrect : public TResultat {
 public:
  TS_CLASSE(TResultatBaseContexteIncorrect, TResultat)
  explicit TResultatBaseContexteIncorrect(bool = true) : TResultat(true) {}
  UString GetMessage() override;
  bool EstErreur() override { return true; }
};

}  // namespace tessaron
