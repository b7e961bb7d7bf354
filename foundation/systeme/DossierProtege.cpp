// The owner and mode check of the server's private folders.
#include "foundation/systeme/DossierProtege.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

// The mode is read and changed through one descriptor, so both concern the same folder even if its
// name changes meanwhile.
TypeEtatDossierProtege ProtegerDossier(const std::string& ADossier, bool AExigerProprietaire,
                                       gid_t AGroupeAdmis) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TypeEtatDossierProtege r;
  TDescripteurFichier d(LSysteme.Ouvrir(ADossier, O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC));
  struct stat s;
  if (!d.Valide() || LSysteme.EtatOuvert(d.Get(), &s) != 0) {
    r.Verdict = TypeVerdictDossierProtege::Inaccessible;
    r.Erreur = errno;
    return r;
  }
  r.AncienMode = s.st_mode & 07777;
  r.NouveauMode = r.AncienMode;
  r.Proprietaire = s.st_uid;
  const bool LAutre = s.st_uid != ::geteuid();
  if (LAutre && AExigerProprietaire) {
    r.Verdict = TypeVerdictDossierProtege::AutreProprietaire;
    return r;
  }
  const bool LGroupeAdmis = AGroupeAdmis != static_cast<gid_t>(-1) && s.st_gid == AGroupeAdmis;
  // With mode 0775, an admitted group passes; any other group's write bit is forbidden. An
  // AGroupeAdmis of -1 admits none.
  const mode_t LInterdits = LGroupeAdmis ? mode_t(S_IWOTH) : mode_t(S_IWGRP | S_IWOTH);
  if ((s.st_mode & LInterdits) == 0) return r;
  // Another owner's folder, tolerated until here, is reported and its mode left alone.
  if (LAutre) {
    r.Verdict = TypeVerdictDossierProtege::AutreProprietaire;
    return r;
  }
  // Replaces the whole mode, so reading by others goes too: 0777 becomes 0770 or 0700.
  const mode_t LMode = LGroupeAdmis ? 0770 : 0700;
  if (LSysteme.ChangerModeOuvert(d.Get(), LMode) != 0) {
    r.Verdict = TypeVerdictDossierProtege::NonReparable;
    r.Erreur = errno;
    return r;
  }
  r.Verdict = TypeVerdictDossierProtege::Repare;
  r.NouveauMode = LMode;
  return r;
}

std::string TexteModeDossier(mode_t AMode) {
  char LTexte[16];
  // The mask drops the file type: 040755 gives "0755".
  std::snprintf(LTexte, sizeof LTexte, "%04o", static_cast<unsigned>(AMode & 07777));
  return LTexte;
}

}  // namespace tessaron
