// Who administers the system on this machine: the members of one Unix group
// (its name a setting of the key store, "tessaron-admin" by default) and root.
// The pipe transport checks its peers against it, and so does the service
// manager; the peer's credentials of a connected Unix-domain socket are read
// here too (SO_PEERCRED).
#pragma once

#include <sys/types.h>

#include <string>

namespace tessaron {

// The name of the administrators group: the value "GroupeAdministrateurs" of
// the key "Software\Tessaron\Securite" in HKEY_LOCAL_MACHINE, else (absent,
// empty, not a text, or a key store that cannot be read) "tessaron-admin".
std::string NomGroupeAdministrateurs();
// The number of the administrators group; false when it does not exist.
bool GidGroupeAdministrateurs(gid_t& AGroupe);

// True for root, and for an account that is a member of the administrators
// group: its primary group AGroupe, or a supplementary group of the account
// AUtilisateur in the group database. False when the group does not exist.
bool EstMembreAdministrateurs(uid_t AUtilisateur, gid_t AGroupe);
// The same for the calling process's effective credentials (its
// supplementary groups included).
bool EstMembreAdministrateurs();

// True when the account AUtilisateur, whose primary group is AGroupe, belongs
// to the group AGroupeCherche: as its primary group (AGroupe, or the one the
// password database gives) or as a supplementary group in the group database.
bool EstMembreGroupe(uid_t AUtilisateur, gid_t AGroupe, gid_t AGroupeCherche);

// The account's name in the password database, else its number.
std::string NomCompte(uid_t AUtilisateur);

// The credentials of the process at the other end of a connected Unix-domain
// socket, as the kernel recorded them at connect (or listen) time.
struct TypeIdentitePair {
  pid_t Processus = 0;
  uid_t Utilisateur = static_cast<uid_t>(-1);
  gid_t Groupe = static_cast<gid_t>(-1);
};
// False, with errno set, when ASocket is not a connected Unix-domain socket.
bool LireIdentitePair(int ASocket, TypeIdentitePair& AIdentite);

}  // namespace tessaron
