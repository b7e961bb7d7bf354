#include "service/EvenementChangementModeExclusif.h"

namespace tessaron {

IPtr<IInvocateurMultipleChangementModeExclusif> GetInvocateurChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur = AGestionnaire.GetInvocateurMultiple(InfoType<TEvenementChangementModeExclusif>());
  return IPtr<IInvocateurMultipleChangementModeExclusif>(
      dynamic_cast<IInvocateurMultipleChangementModeExclusif*>(LInvocateur.get()));
}

}  // namespace tessaron
