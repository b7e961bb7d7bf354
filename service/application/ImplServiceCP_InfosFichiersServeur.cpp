/*
 * Answers questions about a path on the server machine by filling a set of faults, from which a
 * fault is removed or to which one is added as the checks go on. ExisteRepertoireOuFichier first
 * settles which folder is meant, then tests existence, locality and write access in that order,
 * because the last test depends on the first. Locality rests on the form of the path and on
 * EstDisqueDistant, which reads the file system type.
 */
#include "service/application/ImplServiceCP_InfosFichiersServeur.h"

#include <sys/statfs.h>

#include <string>

#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {

bool IFSEstCheminUNC(const UString& AChemin) {
  return AChemin.starts_with(u"\\\\") || AChemin.starts_with(u"//");
}

// Everything up to and including the last "\", "/" or ":".
UString IFSPartieRepertoire(const UString& AChemin) {
  // The separator is kept: "/srv/a.txt" gives "/srv/", while a bare "a.txt" gives an empty text,
  // reported by the caller as an empty folder name.
  const size_t p = AChemin.find_last_of(u"\\/:");
  return p == UString::npos ? UString() : AChemin.substr(0, p + 1);
}

bool IFSSystemeFichiersReseau(int64_t AType) {
  // The type may come from a signed field; a value such as 0xFF534D42 can then arrive
  // sign-extended, and the mask brings it back to the 32 bits compared below.
  switch (static_cast<uint64_t>(AType) & 0xFFFFFFFFu) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x564C:      // NCP
    case 0x5346414F:  // AFS
    case 0x73757245:  // Coda
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x47504653:  // GPFS
    case 0x0BD00BD0:  // Lustre
      return true;
    default:
      return false;
  }
}

}  // namespace

bool EstDisqueDistant(const UString& AChemin) {
  std::string LNatif = TPath::VersNatif(AChemin);
  if (LNatif.empty()) LNatif = ".";
  for (;;) {
    struct statfs s {};
    // Any failure of the query, not just a missing folder, moves the search one level up:
    // "/srv/x/y", "/srv/x", "/srv". A relative path with no "/" left to cut is answered as not
    // remote.
    if (SystemeFichiers().EtatSystemeFichiers(LNatif, &s) == 0)
      return IFSSystemeFichiersReseau(s.f_type);
    // The nearest existing ancestor.
    while (LNatif.size() > 1 && LNatif.back() == '/') LNatif.pop_back();
    const size_t p = LNatif.find_last_of('/');
    if (p == std::string::npos) return false;
    LNatif = p == 0 ? std::string("/") : LNatif.substr(0, p);
  }
}

void ExisteRepertoireOuFichier(TypesExisteAVerifier AVerifier, const UString& AChemin,
                               TypesExisteCptr& ACptr) {
  // The answer starts with the fault that holds if the function stops here, and is replaced once
  // the folder name is known not to be empty.
  ACptr = {eTEC_NomRepertoireVide};
  try {
    const UString LRepertoire =
        AVerifier.Contient(eTAV_NomFichierComplet) ? IFSPartieRepertoire(AChemin) : AChemin;
    if (LRepertoire.empty()) return;
    ACptr = {eTEC_RepertoireNotExiste};
    if (TDirectory::Exists(LRepertoire)) {
      ACptr = {};
      if (AVerifier.Contient(eTAV_ExisteFichier) && !TFile::Exists(AChemin))
        ACptr = {eTEC_FichierNotExiste};
    } else if (AVerifier.Contient(eTAV_CreerRepertoire)) {
      TDirectory::CreateDirectory(LRepertoire);
      // Success is judged by looking again for the folder, not by the result of the creation.
      if (TDirectory::Exists(LRepertoire)) ACptr.Exclure(eTEC_RepertoireNotExiste);
    }
    const bool LUNC = IFSEstCheminUNC(LRepertoire);
    // AVerifier is a copy, so the caller's set is untouched. This option decides eTAV_Local
    // afresh, even if the caller had set it, and must therefore be resolved before eTAV_Local is
    // tested.
    if (AVerifier.Contient(eTAV_UNCOuLocalSiEnServiceWindows)) {
      AVerifier.Exclure(eTAV_Local);
      AVerifier.Exclure(eTAV_UNCOuLocalSiEnServiceWindows);
      if (!LUNC && TSingletonServiceNTCorva::EstLance()) AVerifier.Inclure(eTAV_Local);
    }
    if (AVerifier.Contient(eTAV_Local) && (LUNC || EstDisqueDistant(LRepertoire)))
      ACptr.Inclure(eTEC_NotLocal);
    if (AVerifier.Contient(eTAV_DroitReelDEcrire) && !ACptr.Contient(eTEC_RepertoireNotExiste) &&
        !TFile::DroitReelDEcrireDansRepertoire(LRepertoire))
      ACptr.Inclure(eTEC_PasDroitEcriture);
  } catch (...) {
    // The faults found before the exception stay in the answer beside this one.
    ACptr.Inclure(eTEC_ErreurLorsDuTraitement);
  }
}

}  // namespace tessaron
