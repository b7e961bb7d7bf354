// The texts of the verifiers that several units share.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_VerifModificationArticleImpossible, u"Modification article impossible");
TS_RESOURCESTRING(RS_VerifNumeroOriginalIncorrect, u"NumeroOriginal incorrect");

}  // namespace tessaron
