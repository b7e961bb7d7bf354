// Folders that only the server's user may change: the data root and the
// instance folders under it, the key store's folders. A folder of that user
// that the group or others can write is brought back to owner-only access; a
// folder of another user, or one whose mode cannot be changed, is refused.
// The key store and the server's start-up share this one check; each caller
// words and journals its own outcome. Files are reached through the
// file-system seam, so tests can fake another owner or a refused chmod.
#pragma once

#include <sys/types.h>

#include <string>

namespace tessaron {

enum class TypeVerdictDossierProtege {
  Sain,               // only its owner (and an allowed group) can write in it
  Repare,             // its mode was brought back; AncienMode says what it was
  AutreProprietaire,  // owned by another user than the process's effective one
  NonReparable,       // writable by others and its mode could not be changed
  Inaccessible,       // missing, not a folder, or cannot be opened
};

struct TypeEtatDossierProtege {
  TypeVerdictDossierProtege Verdict = TypeVerdictDossierProtege::Sain;
  mode_t AncienMode = 0;   // permission bits found (07777)
  mode_t NouveauMode = 0;  // permission bits after a repair
  uid_t Proprietaire = 0;
  int Erreur = 0;  // errno of Inaccessible and NonReparable
  bool Refuse() const {
    return Verdict != TypeVerdictDossierProtege::Sain &&
           Verdict != TypeVerdictDossierProtege::Repare;
  }
};

// Checks the folder ADossier (a symbolic link: its target). With
// AExigerProprietaire, a folder of another user is refused even when it is
// not writable by others; without it, only when it would need a repair. A
// folder that the group can write is accepted when its group is
// AGroupeAdmis (-1: none): then only others lose their write access (0770);
// otherwise the folder is brought back to 0700. Raises nothing.
TypeEtatDossierProtege ProtegerDossier(const std::string& ADossier, bool AExigerProprietaire,
                                       gid_t AGroupeAdmis = static_cast<gid_t>(-1));

// "0777": the permission bits as the journal and the messages write them.
std::string TexteModeDossier(mode_t AMode);

}  // namespace tessaron
