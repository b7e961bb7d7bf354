#include "service/base/ResultatDebug.h"

#include "service/application/Ressources.h"

namespace tessaron {

UString TResultatBaseContexteIncorrect::GetMessage() {
  return Charger(RS_ContexteIncorrect);
}

TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseContexteIncorrect);

}  // namespace tessaron
