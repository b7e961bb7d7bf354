/*
 * Works out the folder's path from the environment, creates it through the file-system interface
 * if needed, checks what is there, and remembers the path for the rest of the process.
 */
#include "foundation/noyau/RepertoireTemporaire.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

namespace {

std::string Creer() {
  const char* LBase = std::getenv("TMPDIR");
  // A relative or empty TMPDIR is ignored, so the path does not depend on the current directory.
  std::string LDossier = (LBase && *LBase == '/') ? LBase : "/tmp";
  while (LDossier.size() > 1 && LDossier.back() == '/') LDossier.pop_back();
  LDossier += "/tessaron-" + std::to_string(::getuid());
  ISystemeFichiers& s = SystemeFichiers();
  // EEXIST is accepted because an earlier run may have left the folder; the checks below then
  // decide.
  if (s.CreerDossier(LDossier, 0700) != 0 && errno != EEXIST)
    throw EOSError(Format(RS_RepertoireTemporaireImpossible,
                          {DepuisUtf8(LDossier), DepuisUtf8(std::strerror(errno))}));
  struct stat LEtat;
  if (s.EtatLien(LDossier, &LEtat) != 0 || !S_ISDIR(LEtat.st_mode) || LEtat.st_uid != ::getuid() ||
      (LEtat.st_mode & 077) != 0)
    throw EOSError(Format(RS_RepertoireTemporaireImpossible,
                          {DepuisUtf8(LDossier), UString(u"dossier non privé")}));
  return LDossier;
}

}  // namespace

UString RepertoireTemporairePrive() {
  static std::mutex LMutex;
  static std::string LDossier;
  std::lock_guard LVerrou(LMutex);
  // Stays empty when Creer raises, so the next call tries again.
  if (LDossier.empty()) LDossier = Creer();
  return DepuisUtf8(LDossier);
}

}  // namespace tessaron
