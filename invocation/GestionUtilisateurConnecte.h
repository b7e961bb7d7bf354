// Who is connected through this client, and the events broadcast around the
// execution of each request.
#pragma once

#include <cstdint>

#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

// Found in the service locator.
struct IGestionUtilisateurConnecte : public virtual IInterface {
  TS_INTERFACE(IGestionUtilisateurConnecte, "{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
  // The number of the user connected through this client.
  virtual uint32_t GetNumeroUtilisateurConnecte() = 0;
  // The kind of that user (a users-base user unless told otherwise).
  virtual uint8_t GetGenreUtilisateurConnecte() { return 0; }
};

// Nil when none is registered (or off the main thread).
IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();

// Events with the number of the user whose request runs. Two types of their
// own, so that a manager keeps one multi-invoker for each.
using TypePtrMethodeNumeroUtilisateur = TPtrMethode<uint32_t>;
struct TEvenementAvantExecutionRequete : TypePtrMethodeNumeroUtilisateur {
  using TypePtrMethodeNumeroUtilisateur::TypePtrMethodeNumeroUtilisateur;
};
struct TEvenementApresExecutionRequete : TypePtrMethodeNumeroUtilisateur {
  using TypePtrMethodeNumeroUtilisateur::TypePtrMethodeNumeroUtilisateur;
};

using IInvocateurMultipleExecutionRequete = IInvocateurMultiple<TypePtrMethodeNumeroUtilisateur>;
IPtr<IInvocateurMultipleExecutionRequete> GetInvocateurAvantExecutionRequete(TGestionnaireInvocateursMultiples& AGestionnaire);
IPtr<IInvocateurMultipleExecutionRequete> GetInvocateurApresExecutionRequete(TGestionnaireInvocateursMultiples& AGestionnaire);

}  // namespace tessaron
