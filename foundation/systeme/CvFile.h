// TFile: the system's operations on single files (existence, deletion,
// comparison, times, sizes and their text, illegal characters, exact case,
// temporary files, the real right to write in a folder, the check that a base
// file is reachable) and TListeFichiers, a list of named streams.
// Paths are read as TPath reads them ("\" or "/", real case found).
// Failures are reported by results (false, 0, empty) except where stated.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

class TStream;

class TFile : public TClasseNonInstanciable {
 public:
  // A file (not a folder) exists; a file locked by another process counts.
  static bool Exists(UStringView APath);
  // Deletes the file, or the symbolic link (to a folder too) itself.
  static bool Delete(UStringView APath);
  // Same size and same bytes.
  static bool SameFile(UStringView APath1, UStringView APath2);
  // Local times; 0 when the file is not found. The creation time is the one
  // set by ModifierDateDeCreationDuFichier, else the file system's birth time,
  // else the last write time.
  static TDateTime CreationTime(UStringView APath);
  static TDateTime LastWriteTime(UStringView APath);
  // Size in bytes; 0 when not found.
  static int64_t GetSize(UStringView APath);
  // "500o.", "1,50 Ko", "12,3 Mo", "120 Go", "1,00 To".
  static UString TailleEnChaine(int64_t ATaille);
  // \ / : * ? " < > | and the characters of AExtraIllegal replaced by AReplaceTo.
  static UString ReplaceIllegalChars(UStringView APath, char16_t AReplaceTo,
                                     UStringView AExtraIllegal = {});
  // The absolute folder of APath and the name as the file system writes it;
  // empty when APath has no name or no such entry exists.
  static UString ExactFileCase(UStringView APath);
  // A name without folder made absolute; a name with a folder unchanged.
  static UString ExpandName(UStringView APath);
  // Records the file's creation time (local date-time). The file system keeps
  // no settable creation time on Linux: it is kept in the extended attribute
  // "user.tessaron.creation". Does nothing when the file cannot be written.
  static void ModifierDateDeCreationDuFichier(UStringView ANomFichier, TDateTime aDateCreation);
  // Creates and deletes a file named by a new GUID in the folder: the
  // effective right of the running account to write there.
  static bool DroitReelDEcrireDansRepertoire(UStringView APathRep);
  // The path begins with "\\".
  static bool EstCheminUNC(UStringView APathRep);
  // Creates a new empty file, exclusively, named from the first three
  // characters of APrefixe, random characters and AExtension (".tmp" when
  // empty), in APathRep or in the private temporary folder; returns its full
  // name (the file exists, reserved for the caller), empty on failure.
  static UString NomFichierTemporaire(UStringView APathRep, UStringView APrefixe,
                                      UStringView AExtension = {});
  // Nothing when the file exists; otherwise raises Exception: for a Windows
  // service and a UNC name the network-folder message, else "Le fichier %s est
  // inexistant ou inaccessible".
  static void VerifierExistenceFichierEx(UStringView ANomFichier, bool AEstServiceWindows);
};

struct TypeItemListeFichier {
  UString NomFichierComplet;
  TStream* Stream = nullptr;
  bool Proprietaire = false;  // the list frees the stream
};

// A list of named streams; frees the streams it owns.
class TListeFichiers {
 public:
  TListeFichiers() = default;
  TListeFichiers(const TListeFichiers&) = delete;
  TListeFichiers& operator=(const TListeFichiers&) = delete;
  ~TListeFichiers();
  void AjouterFichier(const UString& ANomFichierComplet, TStream* AStream, bool AProprietaire);
  size_t Count() const { return FElements.size(); }
  const TypeItemListeFichier& operator[](size_t i) const { return FElements.at(i); }

 private:
  std::vector<TypeItemListeFichier> FElements;
};

}  // namespace tessaron
