/*
 * Fetches the manager's multiple invoker for TEvenementAvantSuppressionSubstitutPar and returns it
 * under its typed interface, or null when the invoker does not implement that interface.
 */
#include "school/interfaces/timetable/NotifieurSubstitut.h"

namespace tessaron {

IPtr<IInvocateurMultipleSuppressionSubstitut> GetInvocateurAvantSuppressionSubstitutPar(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur =
      AGestionnaire.GetInvocateurMultiple(InfoType<TEvenementAvantSuppressionSubstitutPar>());
  return IPtr<IInvocateurMultipleSuppressionSubstitut>(
      dynamic_cast<IInvocateurMultipleSuppressionSubstitut*>(LInvocateur.get()));
}

}  // namespace tessaron
