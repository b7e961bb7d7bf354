#include "service/base/EvenementChangementModeExclusif.h"

namespace tessaron {

IPtr<IInvocateurMultipleChangementModeExclusif> GetInvocateurChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur =
      AGestionnaire.GetInvocateurMultiple(InfoType<TEvenementChangementModeExclusif>());
  return IPtr<IInvocateurMultipleChangementModeExclusif>(
      dynamic_cast<IInvocateurMultipleChangementModeExclusif*>(LInvocateur.get()));
}

IPtr<IInvocateurMultipleChangementVerrouModeExclusif> GetInvocateurChangementVerrouModeExclusif(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur =
      AGestionnaire.GetInvocateurMultiple(InfoType<TEvenementChangementVerrouModeExclusif>());
  return IPtr<IInvocateurMultipleChangementVerrouModeExclusif>(
      dynamic_cast<IInvocateurMultipleChangementVerrouModeExclusif*>(LInvocateur.get()));
}

}  // namespace tessaron
