// The base of an archive put into a folder without ever leaving it half
// written: extracted into a fresh ".extraction-*" folder made inside the
// target folder, then, once whole, each entry moved into the target folder;
// an entry of the same name already there is first moved aside into the
// fresh folder's ".remplaces", so that Annuler can put everything back. The
// fresh folder, with what was replaced, goes when the object goes. Main
// thread only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct IExtracteurArchiveBase;

class TExtractionArchiveSure {
 public:
  TExtractionArchiveSure() = default;
  // Terminer.
  ~TExtractionArchiveSure();
  TExtractionArchiveSure(const TExtractionArchiveSure&) = delete;
  TExtractionArchiveSure& operator=(const TExtractionArchiveSure&) = delete;

  // AExtracteur's Extraire(AArchive, the fresh folder, AOptions, ANom,
  // AExtension); its answer (the base's name without extension) is given
  // back. Raises (EOSError or the extractor's error) with the target folder
  // as it was: a failed extraction or move is undone.
  UString Extraire(IExtracteurArchiveBase& AExtracteur, const UString& AArchive,
                   const UString& ARepertoire, int32_t AOptions, const UString& ANom,
                   const UString& AExtension);
  // The moves made, (from, to) as native paths, in order.
  const std::vector<std::pair<std::string, std::string>>& Deplacements() const {
    return FDeplacements;
  }
  // Removes what was moved in and puts back what it replaced, latest first;
  // failures are ignored.
  void Annuler();
  // Removes the fresh folder and forgets the moves.
  void Terminer();

 private:
  std::string FTemporaire;
  std::vector<std::pair<std::string, std::string>> FDeplacements;
};

}  // namespace tessaron
