#include "invocation/GestionUtilisateurConnecte.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

template <class TEvenement>
IPtr<IInvocateurMultipleExecutionRequete> InvocateurDe(TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur = AGestionnaire.GetInvocateurMultiple(InfoType<TEvenement>());
  return IPtr<IInvocateurMultipleExecutionRequete>(
      dynamic_cast<IInvocateurMultipleExecutionRequete*>(LInvocateur.get()));
}

}  // namespace

IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() {
  return Supports<IGestionUtilisateurConnecte>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID));
}

IPtr<IInvocateurMultipleExecutionRequete> GetInvocateurAvantExecutionRequete(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  return InvocateurDe<TEvenementAvantExecutionRequete>(AGestionnaire);
}

IPtr<IInvocateurMultipleExecutionRequete> GetInvocateurApresExecutionRequete(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  return InvocateurDe<TEvenementApresExecutionRequete>(AGestionnaire);
}

}  // namespace tessaron
