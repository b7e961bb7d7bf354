// The zip side of the archives. TCvAbZipper is the zip component of a
// builder: one archive, written into a file (under a temporary name beside
// it, synced and renamed over it once whole, so that a failed build leaves
// the previous archive as it was) or into a stream ("ArchiveStream").
// TCompresseurAbZipper adds entries to it: files, folders with a filter,
// streams, relative to a base directory, with an optional progress object.
// TCvAbUnZipper is the unzip component of an extractor: the entries with
// their names normalised once ("\" -> "/"), tags set by masks, and the one
// place where an entry reaches the disk: through the checked join
// (TPath::CheminVerifie) below its base directory, link entries never
// created, files written under a temporary name, synced and renamed.
// TSimulateurExtraction probes that a file could be written there without
// touching it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "foundation/systeme/CompresseurZip.h"
#include "foundation/systeme/CvPatience.h"

namespace tessaron {

class TStream;

class TCvAbZipper {
 public:
  TCvAbZipper();
  ~TCvAbZipper();
  TCvAbZipper(const TCvAbZipper&) = delete;
  TCvAbZipper& operator=(const TCvAbZipper&) = delete;

  // A new archive in the file ANom (with AForcerExtensionZip, ".zip" added
  // unless the name ends with it in any case; else only to a name without
  // extension). Raises Exception when it cannot be created.
  void OuvrirFichier(const UString& ANom, bool AForcerExtensionZip);
  // A new archive written into AFlux (not owned, from its position) when saved.
  void OuvrirFlux(TStream& AFlux);
  // Writes the archive (file renamed into place, or stream written) and
  // closes it; raises Exception when it cannot, the previous file intact.
  void Sauver();
  // Closes without writing anything.
  void Abandonner();

  TCompresseurLibZip& Zip() { return *FZip; }
  const UString& NomFichierZip() const { return FZip->NomFichierZip(); }

 private:
  std::unique_ptr<TCompresseurLibZip> FZip;
  TStream* FFlux = nullptr;
};

class TCompresseurAbZipper : public TCompresseurZip {
 public:
  // Over AZipper (not owned), already open.
  explicit TCompresseurAbZipper(TCvAbZipper* AZipper);

  // Opens the zipper on a new file archive.
  void SetNomFichierZip(const UString& ANomFichierZip, bool AForcerExtensionZip) override;
  // The file ANomFichierDisque (ANomFichier when empty) under ANomFichier,
  // relative to the base directory when asked; false when it does not exist.
  bool AjouterFichier(const UString& ANomFichier, bool AAvecBaseDirectory,
                      const UString& ANomFichierDisque) override;
  // The files matching AFiltre in ARepertoire (below the base directory
  // unless it holds it) and its sub-folders but those named in AExclus (any
  // case); the number added. Links are not followed.
  int32_t AjouterFichiersAvecFiltre(const UString& ARepertoire, const UString& AFiltre,
                                    bool AAvecBaseDirectory, const std::vector<UString>& AExclus);
  // The whole stream under ANomFichier; false only for a file stream whose
  // file ANomFichier does not exist.
  bool AjouterFichierDepuisStream(const UString& ANomFichier, TStream& AStream,
                                  bool AAvecBaseDirectory) override;

  const UString& BaseDirectory() const { return FZipper->Zip().BaseDirectory(); }
  void SetBaseDirectory(const UString& ADossier) { FZipper->Zip().SetBaseDirectory(ADossier); }
  int32_t NombreFichiersArchives() const { return FNombreFichiersArchives; }
  IProgression* Progression() const { return FProgression.get(); }
  void SetProgression(IPtr<IProgression> AProgression);

 private:
  int32_t AjouterDossier(const UString& ADossier, const UString& AFiltre, bool AAvecBaseDirectory,
                         const std::vector<UString>& AExclus, int AProfondeur);

  TCvAbZipper* FZipper;
  int32_t FNombreFichiersArchives = 0;
  IPtr<IProgression> FProgression;
};

// The kind of failure of one entry, given to the failed-item event.
using TSurEchecEntreeArchive = std::function<void(const UString& ANom, const UString& AMessage)>;
using TSurConfirmationEntreeArchive = std::function<void(const UString& ANom)>;

class TCvAbUnZipper {
 public:
  TCvAbUnZipper();
  ~TCvAbUnZipper();
  TCvAbUnZipper(const TCvAbUnZipper&) = delete;
  TCvAbUnZipper& operator=(const TCvAbUnZipper&) = delete;

  // Opens the archive of a file, or held in a stream ("ArchiveDepuisStream",
  // read from its beginning). Raises Exception for what is not a zip (an
  // empty stream included).
  void OuvrirFichier(const UString& ANom);
  void OuvrirFlux(TStream& AFlux);
  void Fermer();
  bool EstOuvert() const { return FOuvert; }
  // Raises EInvalidOperation when no archive is open.
  void VerifierOuvert() const;

  size_t NombreEntrees() const { return FEntrees.size(); }
  // The stored name, "\" read as "/".
  const UString& NomEntree(size_t AIndice) const { return FEntrees[AIndice].Nom; }
  bool EstDossier(size_t AIndice) const { return FEntrees[AIndice].Dossier; }
  // The first entry of that name without regard to case; -1 when none.
  int64_t IndiceEntree(UStringView ANom) const;

  void EffacerTags();
  // Tags the entries whose name matches AMasque (CorrespondMasqueArchive).
  void TaggerMasque(UStringView AMasque);
  bool EstTaggee(size_t AIndice) const { return FTags[AIndice]; }
  std::vector<size_t> EntreesTaggees() const;

  const UString& BaseDirectory() const { return FBaseDirectory; }
  void SetBaseDirectory(const UString& ADossier) { FBaseDirectory = ADossier; }

  // Writes the entry as ANom below the base directory: the checked join,
  // the missing folders made, a link entry refused, the file written whole
  // or not at all. On success the confirmation event; on failure the
  // failed-item event, nothing written, and false.
  bool ExtraireEntree(size_t AIndice, const UString& ANom);
  // The entry's content, at most ATailleMaximum bytes (else it fails as damaged).
  std::string LireEntree(size_t AIndice, int64_t ATailleMaximum) const;
  // Simulates the write of ANom below the base directory (TSimulateurExtraction);
  // failures as for ExtraireEntree.
  bool SimulerEntree(size_t AIndice, const UString& ANom);

  TSurConfirmationEntreeArchive SurConfirmation;
  TSurEchecEntreeArchive SurEchec;

 private:
  struct TEntree {
    UString Nom;
    bool Dossier = false;
    bool Lien = false;
  };
  void ChargerEntrees();
  bool Echec(const UString& ANom, const UString& AMessage);

  TDecompresseurLibZip FZip;
  bool FOuvert = false;
  std::vector<TEntree> FEntrees;
  std::vector<bool> FTags;
  UString FBaseDirectory;
};

class TSimulateurExtraction {
 public:
  // The folder of AChemin made when missing (else RS_ARCRepertoireExtraction),
  // then a uniquely named file created in it, closed and deleted: the target
  // itself is never touched. Raises Exception when the folder cannot be
  // written or the target is a folder.
  static void SimulerExtractionFichier(const UString& AChemin);
};

}  // namespace tessaron
