#include "school/services/JournalEchecsTableau.h"

#include <cstdint>
#include <string>
#include <vector>

#include "database/XiCS.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "journal/JournalException.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

void JournaliserEchecsTableau(TXiClientServeur_* ATable, const IPtr<IResultat>& AResultat,
                              const UString& ACode, const UString& AMessage,
                              const UString& AContexte) {
  std::vector<uint32_t> l;
  NumerosEnErreurDeResultat(AResultat, l);
  if (l.empty()) return;
  const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>();
  if (!j) return;
  for (uint32_t n : l) {
    const uint32_t LIdent = ATable->ArticleExiste(n) ? ATable->GetIdent(n) : 0;
    j->EcrireException(ACode, AMessage + U(std::to_string(LIdent)), AContexte);
  }
}

}  // namespace tessaron
