// The base file held in a zip archive (uploads, backups, archives): the
// first entry whose extension is the one asked, found without extracting,
// and its extraction into a file of the private temporary folder that lives
// as long as the extraction object. Archives come from outside: the number of
// entries examined and the size extracted are bounded, and the extracted size
// must leave KReserveEspaceLibreArchive free in the temporary folder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/CompresseurLibZip.h"

namespace tessaron {

// Archives with more entries are not read.
inline constexpr int64_t KMaxEntreesArchiveBase = 100000;
// A base larger than this (the largest base file) is not extracted.
inline constexpr int64_t KTailleMaxBaseArchive = int64_t{1} << 31;
// The free space of the temporary folder that an extraction leaves.
inline constexpr int64_t KReserveEspaceLibreArchive = int64_t{64} << 20;

// The extension of an entry's or a file's name ("a/b.Kiv" gives ".Kiv"),
// either separator ending the folder; empty without one.
UString ExtensionNomFichier(UStringView ANom);

// The position of the first entry of AArchive (open) whose extension equals
// AExtension without regard to case, folders and links aside, with its
// description; false when there is none. Raises Exception when the archive
// has more than KMaxEntreesArchiveBase entries or cannot be read.
bool ChercherBaseDansArchive(const TDecompresseurLibZip& AArchive, UStringView AExtension,
                             size_t& AIndice, TypeEntreeZip& AEntree);

// The extraction of the first base of an archive file into the private
// temporary folder, under a new GUID followed by the extension; the file is
// created exclusively and removed with this object.
class TExtractionBaseArchive {
 public:
  // NomFichier() stays empty when the archive holds no entry of the
  // extension. Raises Exception when the archive cannot be read, the entry
  // is larger than ATailleMaximum or than the free space less the reserve,
  // or the file cannot be written (no file is left then).
  TExtractionBaseArchive(const UString& AArchive, UStringView AExtension,
                         int64_t ATailleMaximum = KTailleMaxBaseArchive);
  ~TExtractionBaseArchive();
  TExtractionBaseArchive(const TExtractionBaseArchive&) = delete;
  TExtractionBaseArchive& operator=(const TExtractionBaseArchive&) = delete;

  // The extracted file; empty when there was nothing to extract.
  const UString& NomFichier() const { return FNomFichier; }

 private:
  void Supprimer();
  UString FNomFichier;
};

}  // namespace tessaron
