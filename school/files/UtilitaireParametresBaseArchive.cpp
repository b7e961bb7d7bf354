// The first base of a zip archive: its lookup and its bounded extraction.
#include "school/files/UtilitaireParametresBaseArchive.h"

#include <fcntl.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

// The %d is filled with KMaxEntreesArchiveBase, the cap itself, not with the number of entries
// found.
TS_RESOURCESTRING(RS_ArchiveBaseTropDEntrees,
                  u"L'archive compte plus de %d entrées : elle n'est pas lue");

namespace {

// Both texts carry their dot: ".Kiv" equals ".kiv", but "kiv" does not, being one character
// shorter. The size test also spares the two upper-casings for most names.
bool MemeExtensionArchive(UStringView A, UStringView B) {
  return A.size() == B.size() && MajusculesLocale(A) == MajusculesLocale(B);
}

// The free bytes of the folder's volume for an unprivileged writer; -1 when unknown.
int64_t EspaceLibreArchive(const std::string& ADossier) {
  struct statvfs v;
  if (SystemeFichiers().EtatVolume(ADossier, &v) != 0) return -1;
  // f_bavail counts blocks of f_frsize bytes. Each factor is widened before the product, so a
  // large volume does not overflow a narrower type.
  return static_cast<int64_t>(v.f_bavail) * static_cast<int64_t>(v.f_frsize);
}

}  // namespace

UString ExtensionNomFichier(UStringView ANom) {
  const size_t LPoint = ANom.find_last_of(u'.');
  if (LPoint == UStringView::npos) return {};
  // A dot inside a folder name is no extension: in "v1.2/base" the dot is at 2 and the separator
  // at 4, so the result is empty.
  const size_t LSeparateur = ANom.find_last_of(u"/\\");
  if (LSeparateur != UStringView::npos && LSeparateur > LPoint) return {};
  return UString(ANom.substr(LPoint));
}

bool ChercherBaseDansArchive(const TDecompresseurLibZip& AArchive, UStringView AExtension,
                             size_t& AIndice, TypeEntreeZip& AEntree) {
  // Tested before Entrees() builds its list, so the cap also bounds the memory used: 100000
  // entries pass, 100001 raise.
  if (AArchive.NombreEntrees() > KMaxEntreesArchiveBase)
    throw Exception(Format(RS_ArchiveBaseTropDEntrees, {KMaxEntreesArchiveBase}));
  const std::vector<TypeEntreeZip> LEntrees = AArchive.Entrees();
  for (size_t i = 0; i < LEntrees.size(); ++i) {
    const TypeEntreeZip& e = LEntrees[i];
    if (e.Dossier || e.Lien || !MemeExtensionArchive(ExtensionNomFichier(e.Nom), AExtension))
      continue;
    // The outputs are written on a match only. The index is the one ExtraireEntree takes later, on
    // the same open archive.
    AIndice = i;
    AEntree = e;
    return true;
  }
  return false;
}

TExtractionBaseArchive::TExtractionBaseArchive(const UString& AArchive, UStringView AExtension,
                                               int64_t ATailleMaximum) {
  TDecompresseurLibZip LArchive;
  LArchive.Ouvrir(AArchive);
  size_t LIndice = 0;
  TypeEntreeZip LEntree;
  if (!ChercherBaseDansArchive(LArchive, AExtension, LIndice, LEntree)) return;
  const std::string LDossier = VersUtf8(RepertoireTemporairePrive());
  const int64_t LLibre = EspaceLibreArchive(LDossier);
  // A hostile archive may not fill the volume: a reserve stays free.
  const int64_t LPlace =
      LLibre >= 0 ? std::max<int64_t>(0, LLibre - KReserveEspaceLibreArchive) : ATailleMaximum;
  // With 100 MiB free, the 64 MiB reserve leaves 36 MiB for the entry. With 50 MiB free the place
  // is 0 and any non-empty entry is refused. When the free space is unknown, ATailleMaximum alone
  // decides.
  const int64_t LMaximum = std::min(LPlace, ATailleMaximum);
  if (LEntree.Taille > LMaximum) throw Exception(Format(RS_ZipTropGrand, {AArchive, LMaximum}));
  // The name is reserved by an exclusive creation before the entry is written over it.
  const UString LNom =
      DepuisUtf8(LDossier) + u"/" + NouveauGUID().VersTexte() + UString(AExtension);
  TDescripteurFichier f(SystemeFichiers().Ouvrir(
      VersUtf8(LNom), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!f.Valide())
    throw Exception(Format(RS_ExtractionZipImpossible,
                           {LEntree.Nom, AArchive, DepuisUtf8(std::strerror(errno))}));
  f.Fermer();
  // Set only once the file exists and was created here, so Supprimer() never removes a file of
  // someone else.
  FNomFichier = LNom;
  try {
    LArchive.ExtraireEntree(LIndice, FNomFichier);
  } catch (...) {
    // The destructor does not run for an object whose constructor raises, so the partial file is
    // removed here.
    Supprimer();
    throw;
  }
}

TExtractionBaseArchive::~TExtractionBaseArchive() {
  Supprimer();
}

// An empty name means that nothing is owned. Clearing it makes a second call do nothing.
void TExtractionBaseArchive::Supprimer() {
  if (FNomFichier.empty()) return;
  SystemeFichiers().Supprimer(VersUtf8(FNomFichier));
  FNomFichier.clear();
}

}  // namespace tessaron
