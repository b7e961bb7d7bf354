// The user service of the users base (IServiceUtilisateur), declared on the
// users base's frame: creations from the table's defaults with one user at
// most of each kind but GU_Standard, field sets, the password rule, the CAS
// identifier set once, the Live@edu account, and the deletion of a user with
// his assignments (through the assignment service) in one transaction. Each
// write is notified to the users' subscribers once committed.
//
// Rights are checked at dispatch (every write an administrator's or the
// supervisor's, a password change any logged user's); inside, a password
// is the supervisor's to change or the user's own under MDPModifiable, the
// supervisor's login never changes, and his LDAP and CAS identifiers and
// AdminPotentiel change in his own session only (the default-article
// refusal otherwise). Logins, passwords and CAS identifiers are never
// written to a trace or a journal. Main thread only.
#pragma once

#include "database/BaseXiUTI.h"
#include "service/base/IntfGestionUtilisateurs.h"
#include "service/base/ServiceBaseUtilisateurs.h"

namespace tessaron {

// The right of the calls reserved to an administrator or to the supervisor.
inline constexpr char16_t CDroitAdministrateurOuSuperviseur[] = u"AdministrateurOuSuperviseur";

// The declaration of the user service ("TServiceUtilisateur").
const TDeclarationServiceUTI& DeclarationServiceUtilisateur();

// The user service of the users base's list of invocable services; nil when
// the base has no list or the list no such service.
IPtr<IServiceUtilisateur> GetServiceUtilisateur(TBaseXiUTI* ABase);

}  // namespace tessaron
