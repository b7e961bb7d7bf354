/*
 * Finds the request user's object in the extension dictionary, saves and restores its context
 * around a scope, and hands out the multi-invokers of the two request events. The guard reads the
 * context once when built and writes it back when destroyed, so nested guards restore in reverse
 * order.
 */
#include "invocation/GestionUtilisateurConnecte.h"

#include <utility>

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

template <class TEvenement>
IPtr<IInvocateurMultipleExecutionRequete> InvocateurDe(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  auto LInvocateur = AGestionnaire.GetInvocateurMultiple(InfoType<TEvenement>());
  // Nil when the manager's invoker is nil or does not implement the typed interface, so callers
  // must test the result.
  return IPtr<IInvocateurMultipleExecutionRequete>(
      dynamic_cast<IInvocateurMultipleExecutionRequete*>(LInvocateur.get()));
}

}  // namespace

IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() {
  return Supports<IGestionUtilisateurConnecte>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID));
}

TContexteUtilisateurConnecteSauve::TContexteUtilisateurConnecteSauve(
    IPtr<IGestionUtilisateurConnecte> AGestion)
    : FGestion(AGestion ? std::move(AGestion) : GetGestionUtilisateurConnecte()) {
  if (FGestion) FGestion->GetTout(FSauve);
}

TContexteUtilisateurConnecteSauve::~TContexteUtilisateurConnecteSauve() {
  if (!FGestion) return;
  // A destructor is noexcept by default: an exception leaving SetTout would terminate the process.
  try {
    FGestion->SetTout(FSauve);
  } catch (...) {
    // The values are stored before the login is read back: only the login
    // of a vanished users-base article can be missing.
  }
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
