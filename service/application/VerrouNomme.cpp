// Named locks over flock on the files of the data root's lock folder.
#include "service/application/VerrouNomme.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "service/application/DossiersDonnees.h"

namespace tessaron {

namespace {

constexpr UStringView KPrefixeVerrouGlobal = u"Global\\";

// "Verrou <path> : <cause>"; a refused permission or a read-only file system
// names the access the lock needs (AAcces) on ACheminAcces (default: AChemin).
[[noreturn]] void ErreurVerrouNomme(const UString& AChemin, int AErreur,
                                    UStringView AAcces = u"écriture",
                                    const UString& ACheminAcces = {}) {
  throw EVerrouNomme(
      u"Verrou " + AChemin + u" : " +
      TexteErreurFichier(AErreur, ACheminAcces.empty() ? AChemin : ACheminAcces, AAcces));
}

// The lock folder exists, is a folder, and only its owner and group can write
// in it (brought back to 0770 when it is ours).
void PreparerRepertoireVerrous(const UString& ARepertoire) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const std::string LNatif = TPath::VersNatif(ARepertoire);
  if (!TDirectory::Exists(ARepertoire)) {
    const bool LCree = TDirectory::CreateDirectory(ARepertoire);  // with its parents
    const int e = errno;
    if (!LCree && !TDirectory::Exists(ARepertoire)) {
      // A refused write is the parent's, where the folder was to be made.
      ErreurVerrouNomme(ARepertoire, e, u"écriture",
                        ARepertoire.substr(0, ARepertoire.find_last_of(u'/')));
    }
  }
  TDescripteurFichier d(LSysteme.Ouvrir(LNatif, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat s;
  if (!d.Valide() || LSysteme.EtatOuvert(d.Get(), &s) != 0)
    ErreurVerrouNomme(ARepertoire, errno, u"lecture");
  if ((s.st_mode & 07777) != 0770) {
    if (s.st_uid != ::geteuid()) {
      if (s.st_mode & S_IWOTH)
        throw EVerrouNomme(u"Verrou " + ARepertoire +
                           u" : dossier d'un autre utilisateur modifiable par tous (il doit "
                           u"appartenir à l'utilisateur du serveur, droits 0770)");
      return;
    }
    if (LSysteme.ChangerModeOuvert(d.Get(), 0770) != 0) ErreurVerrouNomme(ARepertoire, errno);
  }
  // Root's folder in a data root of another owner goes to that owner: a
  // server run as him (a console of root may come first) makes his locks in
  // it. He may replace the folder already, as the owner of its parent.
  if (s.st_uid == 0 && ::geteuid() == 0) {
    struct stat p;
    if (LSysteme.EtatLien(TPath::VersNatif(RepertoireRacineDonnees()), &p) == 0 &&
        S_ISDIR(p.st_mode) && p.st_uid != 0)
      LSysteme.ChangerProprietaireOuvert(d.Get(), p.st_uid, p.st_gid);
  }
}

}  // namespace

UString RepertoireVerrous() {
  return RepertoireRacineDonnees() + u"/verrous";
}

UString FichierVerrou(UStringView ANom) {
  if (ANom.starts_with(KPrefixeVerrouGlobal)) ANom.remove_prefix(KPrefixeVerrouGlobal.size());
  UString r(ANom);
  for (char16_t& c : r) {
    const bool LPermis = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                         (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'_';
    if (!LPermis) c = u'_';
  }
  if (r.empty() || r == u"." || r == u"..") r = u"_" + r;
  return r;
}

UString NomVerrouFichier(UStringView ACheminFichier) {
  return UString(KPrefixeVerrouGlobal) + OctetsEnHexa16(CalculerMD5Texte(ACheminFichier));
}

void TVerrouNomme::Prendre() {
  Obtenir(true);
}

bool TVerrouNomme::TenterPrendre() {
  return Obtenir(false);
}

bool TVerrouNomme::Obtenir(bool AAttendre) {
  if (FFichier.Valide()) return true;
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const UString LRepertoire = RepertoireVerrous();
  PreparerRepertoireVerrous(LRepertoire);
  const UString LChemin = LRepertoire + u"/" + FichierVerrou(FNom);
  TDescripteurFichier d(
      LSysteme.Ouvrir(TPath::VersNatif(LChemin),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0660));
  if (!d.Valide()) ErreurVerrouNomme(LChemin, errno);
  struct stat s;
  if (LSysteme.EtatOuvert(d.Get(), &s) != 0) ErreurVerrouNomme(LChemin, errno);
  if (!S_ISREG(s.st_mode)) ErreurVerrouNomme(LChemin, EINVAL);
  // The umask must not take the group's access away from a file of ours.
  if (s.st_uid == ::geteuid() && (s.st_mode & 07777) != 0660 &&
      LSysteme.ChangerModeOuvert(d.Get(), 0660) != 0)
    ErreurVerrouNomme(LChemin, errno);
  // Root's file in a folder of another owner goes to that owner, as the
  // folder did: his server opens it for writing.
  if (s.st_uid == 0 && ::geteuid() == 0) {
    struct stat r;
    if (LSysteme.EtatLien(TPath::VersNatif(LRepertoire), &r) == 0 && r.st_uid != 0)
      LSysteme.ChangerProprietaireOuvert(d.Get(), r.st_uid, r.st_gid);
  }
  for (;;) {
    if (LSysteme.VerrouFichier(d.Get(), AAttendre ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) break;
    if (!AAttendre && errno == EWOULDBLOCK) return false;
    if (errno != EINTR) ErreurVerrouNomme(LChemin, errno);
  }
  FFichier = std::move(d);
  return true;
}

void TVerrouNomme::Liberer() {
  if (!FFichier.Valide()) return;
  SystemeFichiers().VerrouFichier(FFichier.Get(), LOCK_UN);
  FFichier.Fermer();
}

}  // namespace tessaron
