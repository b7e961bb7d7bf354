#include "service/ResultatDebug.h"

#include "service/Ressources.h"

namespace tessaron {

UString TResultatBaseContexteIncorrect::GetMessage() { return Charger(RS_ContexteIncorrect); }

TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseContexteIncorrect);

}  // namespace tessaron
