// TCompresseurLibZip: the zip compressor of the archives and exports, over
// libzip. Entries are named with "/" separators, relative to the base
// directory when asked, never absolute and without "." or ".." components.
// The archive is written when it is closed (Fermer, or the destruction).
#pragma once

#include <cstdint>
#include <memory>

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
  // file stream when no file ANomFichier exists.
  bool AjouterFichierDepuisStream(const UString& ANomFichier, TStream& AStream,
                                  bool AAvecBaseDirectory) override;
  // Writes the archive and closes it; raises Exception when it cannot be
  // written (the archive is then discarded). Nothing when none is open.
  void Fermer();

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
};

}  // namespace tessaron
