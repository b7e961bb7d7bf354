/*
 * Puts an archive's content into a folder as a reversible series of renames. Extraire lets the
 * extractor fill a temporary folder, then renames the entries into place and records each finished
 * rename in FDeplacements; Annuler replays that record backwards, and Terminer deletes the
 * temporary folder and clears the record. After a successful Extraire the caller can still undo,
 * until Terminer, the next Extraire or the destructor discards the replaced entries.
 */
#include "school/tasks/ExtractionArchiveSure.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <random>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/tasks/ExploitationArchiveServeur.h"

namespace tessaron {

namespace {

// errno must still be that of the failed call, so pass the call itself as the argument with
// nothing in between.
void EasVerifier(int AResultat) {
  if (AResultat != 0) throw EOSError(TexteErreurSysteme(errno));
}

bool EasExiste(const std::string& AChemin) {
  struct stat LEtat {};
  return SystemeFichiers().EtatLien(AChemin, &LEtat) == 0;
}

// The entries of a folder, "." and ".." apart.
std::vector<std::string> EasEntrees(const std::string& ADossier) {
  TDescripteurFichier d(SystemeFichiers().Ouvrir(ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.Get() < 0) throw EOSError(TexteErreurSysteme(errno));
  std::vector<TEntreeDossier> LEntrees;
  EasVerifier(SystemeFichiers().ListerDossier(d.Get(), LEntrees));
  std::vector<std::string> r;
  for (const TEntreeDossier& e : LEntrees)
    if (e.Nom != "." && e.Nom != "..") r.push_back(e.Nom);
  return r;
}

// A new folder of a unique name in ADossier.
std::string EasCreerDossierTemporaire(const std::string& ADossier) {
  std::random_device LAlea;
  // A name clash is the one error worth another random number; any other ends the loop and is
  // raised from errno.
  for (int i = 0; i < 100; ++i) {
    const std::string LChemin = ADossier + "/.extraction-" + std::to_string(LAlea());
    if (SystemeFichiers().CreerDossier(LChemin, 0700) == 0) return LChemin;
    if (errno != EEXIST) break;
  }
  throw EOSError(TexteErreurSysteme(errno));
}

}  // namespace

TExtractionArchiveSure::~TExtractionArchiveSure() {
  Terminer();
}

UString TExtractionArchiveSure::Extraire(IExtracteurArchiveBase& AExtracteur,
                                         const UString& AArchive, const UString& ARepertoire,
                                         int32_t AOptions, const UString& ANom,
                                         const UString& AExtension) {
  Terminer();
  std::string LRepertoire = TPath::VersNatif(ARepertoire);
  while (LRepertoire.size() > 1 && LRepertoire.back() == '/') LRepertoire.pop_back();
  FTemporaire = EasCreerDossierTemporaire(LRepertoire);
  UString LNom;
  try {
    LNom =
        AExtracteur.Extraire(AArchive, DepuisUtf8(FTemporaire) + u"/", AOptions, ANom, AExtension);
    // Whole: moved in, what is replaced kept aside.
    const std::string LRemplaces = FTemporaire + "/.remplaces";
    for (const std::string& n : EasEntrees(FTemporaire)) {
      if (n == ".remplaces") continue;
      const std::string LCible = LRepertoire + "/" + n;
      if (EasExiste(LCible)) {
        if (!EasExiste(LRemplaces)) EasVerifier(SystemeFichiers().CreerDossier(LRemplaces, 0700));
        EasVerifier(SystemeFichiers().Renommer(LCible, LRemplaces + "/" + n));
        // Recorded after the rename succeeded, so that Annuler reverses just what was really done.
        FDeplacements.emplace_back(LCible, LRemplaces + "/" + n);
      }
      EasVerifier(SystemeFichiers().Renommer(FTemporaire + "/" + n, LCible));
      FDeplacements.emplace_back(FTemporaire + "/" + n, LCible);
    }
  } catch (...) {
    // Annuler has to come first: Terminer deletes the temporary folder, and the replaced entries
    // are inside it.
    Annuler();
    Terminer();
    throw;
  }
  return LNom;
}

void TExtractionArchiveSure::Annuler() {
  // Replacing an entry a makes two moves: target a to .remplaces/a, then temporary a to target a.
  // Undoing the second first frees the target name for the old entry. The destination is cleared
  // both as folder and as file, since the record does not say which it was.
  for (auto it = FDeplacements.rbegin(); it != FDeplacements.rend(); ++it) {
    TDirectory::Delete(DepuisUtf8(it->first), true);
    TFile::Delete(DepuisUtf8(it->first));
    SystemeFichiers().Renommer(it->second, it->first);
  }
  FDeplacements.clear();
}

void TExtractionArchiveSure::Terminer() {
  if (!FTemporaire.empty()) TDirectory::Delete(DepuisUtf8(FTemporaire), true);
  FTemporaire.clear();
  FDeplacements.clear();
}

}  // namespace tessaron
