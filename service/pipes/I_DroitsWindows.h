// Access rights written as Windows security descriptors (SDDL texts), as the
// callers of the system give them, mapped to what guards an object here: an
// owner, a group and a file mode, and a check of the credentials of a peer
// process (the pipe end points check it at accept and after connect).
//
// Every descriptor maps to "the owner and the group": the process's effective
// user (or the user named by "O:S-1-22-1-<uid>", root by "O:SY") and the
// administrators group (service/application/Administrateurs.h; or "G:S-1-22-2-<gid>"),
// mode 0770, or 0700 when that group does not exist. Entries that grant
// everyone ("WD", "AU", a null DACL "D:NO_ACCESS_CONTROL") never make an
// object world-accessible; entries about network logons have no meaning for
// local sockets and are ignored. Root is always let in.
#pragma once

#include <sys/types.h>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// What an object created with the descriptor gets.
struct TypeAttributsSecurite {
  uid_t Proprietaire = 0;
  gid_t Groupe = static_cast<gid_t>(-1);  // -1: no group
  mode_t Mode = 0700;
  bool Heritable = false;
};

struct IDroitsWindows : public virtual IInterface {
  TS_INTERFACE(IDroitsWindows, "{9BAC2093-84CC-42D6-861C-0E9B8FE9867B}");
  // Valid as long as the object lives.
  virtual const TypeAttributsSecurite* AttributsSecurite() = 0;
  // The SDDL text, as given.
  virtual const UString& DescripteurSecurite() = 0;
  // True when a peer running as AUtilisateur with primary group AGroupe may
  // reach the object: root, the owner, or a member of the group.
  virtual bool Autorise(uid_t AUtilisateur, gid_t AGroupe) = 0;
};

// Raises Exception "Le descripteur de sécurité n'a pas pu être créé [0x...] :
// ..." naming the text when it is not a valid SDDL text.
IPtr<IDroitsWindows> CreerDroitsWindows(UStringView ASddl, bool AHeritable);

}  // namespace tessaron
