// TCompresseurLibZip: the zip compressor of the archives and exports, over
// libzip. Entries are named with "/" separators, relative to the base
// directory when asked, never absolute and without "." or ".." components.
// The archive is written when it is closed (Fermer, or the destruction):
// into a file (under a temporary name beside it, synced, renamed over it, so
// that a failed build leaves the previous archive whole), or into memory
// (OuvrirMemoire, OctetsEcrits). Zip64 records are written when needed.
// TDecompresseurLibZip reads an archive back: its entries and their
// extraction into a folder, refused whole before anything lands there,
// readable by the owner only.
// Every file is read and written through the file system seam
// (SystemeFichiers).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/systeme/CompresseurZip.h"

namespace tessaron {

class TCompresseurLibZip : public TCompresseurZip {
 public:
  // Made through TCompresseurZip::Creer<TCompresseurLibZip>(name, force).
  TCompresseurLibZip();
  ~TCompresseurLibZip() override;

  // Creates (replaces) the archive; an archive already open is closed first.
  // Raises Exception when the archive cannot be created.
  void SetNomFichierZip(const UString& ANomFichierZip, bool AForcerExtensionZip) override;
  // False when the file does not exist. Raises Exception when no archive is
  // open or libzip refuses the entry.
  bool AjouterFichier(const UString& ANomFichier, bool AAvecBaseDirectory,
                      const UString& ANomFichierDisque) override;
  // The whole stream, from its beginning, under the entry's name; false for a
  // file stream when no file ANomFichier exists. An entry from a file stream
  // takes the file's modification time.
  bool AjouterFichierDepuisStream(const UString& ANomFichier, TStream& AStream,
                                  bool AAvecBaseDirectory) override;
  // Creates an archive in memory named ANom (for the messages); an archive
  // already open is closed first. Its bytes are OctetsEcrits once closed.
  void OuvrirMemoire(const UString& ANom);
  // Writes the archive and closes it; raises Exception when it cannot be
  // written (the archive is then discarded, a file archive left as it was).
  // Nothing when none is open.
  void Fermer();
  // Closes the archive without writing it: a file archive is left as it was.
  void Abandonner();
  // The bytes of the last archive written into memory.
  const std::string& OctetsEcrits() const { return FOctetsEcrits; }

  // Folder whose path is removed from the front of the entries' names.
  const UString& BaseDirectory() const { return FBaseDirectory; }
  void SetBaseDirectory(const UString& ADossier) { FBaseDirectory = ADossier; }
  int32_t NombreFichiersArchives() const { return FNombreFichiersArchives; }
  const UString& NomFichierZip() const { return FNomFichierZip; }
  // The name of the entry of a file.
  UString NomEntree(const UString& ANomFichier, bool AAvecBaseDirectory) const;

 private:
  struct TArchive;
  std::unique_ptr<TArchive> FArchive;
  UString FNomFichierZip;
  UString FBaseDirectory;
  int32_t FNombreFichiersArchives = 0;
  std::string FOctetsEcrits;
};

struct TypeEntreeZip {
  UString Nom;         // as stored, "/" separators
  int64_t Taille = 0;  // uncompressed size
  bool Dossier = false;
  bool Lien = false;  // a symbolic link recorded by a Unix archiver
  // The stored modification time, in seconds since 1970 (the stored local
  // time read as local time); 0 when the archive gives none.
  int64_t DateModification = 0;
};

class TDecompresseurLibZip {
 public:
  TDecompresseurLibZip();
  ~TDecompresseurLibZip();
  TDecompresseurLibZip(const TDecompresseurLibZip&) = delete;
  TDecompresseurLibZip& operator=(const TDecompresseurLibZip&) = delete;

  // Opens an archive file, or the archive held in AOctets (copied); an
  // archive already open is closed first. Raises Exception when it cannot be
  // read as a zip archive.
  void Ouvrir(const UString& ANomFichierZip);
  void OuvrirOctets(std::string_view AOctets, const UString& ANom = {});
  void Fermer();

  // The entries, in the archive's order. Raises EInvalidOperation when no
  // archive is open.
  std::vector<TypeEntreeZip> Entrees() const;
  // The number of entries; raises EInvalidOperation when no archive is open.
  int64_t NombreEntrees() const;
  // The content of the entry at AIndice; raises Exception when it cannot be
  // read (damaged, encrypted, larger than it declares) or, with
  // ATailleMaximum >= 0, declares or holds more than ATailleMaximum bytes.
  std::string LireEntree(size_t AIndice, int64_t ATailleMaximum = -1) const;
  // Writes the entry at AIndice as the file ANomFichier, mode 0600 (a
  // temporary file beside it, synced, renamed over it); raises Exception
  // when its stored name holds a control character (NUL included: libzip
  // lists it as a space) or the names cannot be checked, or when it cannot
  // be read or written, leaving no partial file.
  void ExtraireEntree(size_t AIndice, const UString& ANomFichier) const;

  // Extracts every entry below ADossier (created when missing, with its
  // parents) and returns the number of files written. The whole archive is
  // checked first: a stored name holding a control character (NUL
  // included), a name that would leave the folder (TPath::CheminVerifie), a
  // symbolic link entry (never created) or, with ATailleMaximum >= 0, more
  // than ATailleMaximum bytes in all raise Exception naming the entry before
  // anything is written. The entries are then written into a private folder
  // made beside ADossier (".extraction-" and eight random characters, 0700),
  // files 0600 and folders 0700 whatever the umask, each file synced; a
  // failure there removes that folder (and the parents made for it),
  // leaving ADossier as it was. Once every entry is written, a new ADossier
  // is that folder renamed; into an existing one, every place is checked (a
  // folder where a file goes or the reverse raises, nothing moved), then
  // each file is renamed over its place. A failing system call while files
  // move leaves those moved before it, each whole; a power cut may leave
  // the private folder behind.
  int32_t Extraire(const UString& ADossier, int64_t ATailleMaximum = -1);

 private:
  struct TArchive;
  std::unique_ptr<TArchive> FArchive;
  UString FNomFichierZip;
};

}  // namespace tessaron
