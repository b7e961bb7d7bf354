// The text of a verification pass's answer as the monitoring report and the
// base verification order give it to their caller: the answer's message and,
// when it has sub-results, an empty line, "Détail :" and the whole text of
// each sub-result (TexteCompletErreur). A whole-base pass answers its tables'
// faults two levels down (references, then checks, then each table): a
// sub-result's message alone would leave every table and fault out.
#pragma once

#include "database/VerificateurTable.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// Empty when there is no answer.
inline UString TexteRapportVerification(const IPtr<IErreur>& AReponse) {
  if (!AReponse) return {};
  IPtr<IErreur> LDeplie = Nouveau<TErreur>(AReponse->GetMessage());
  for (const IPtr<IResultat>& LSous : AReponse->GetResultats())
    LDeplie->AjouterResultat(Nouveau<TErreur>(TexteCompletErreur(LSous)));
  return TexteResultatAvecDetail(LDeplie);
}

}  // namespace tessaron
