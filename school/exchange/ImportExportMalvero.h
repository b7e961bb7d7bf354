// The zip archive of an export, built in memory from named streams: the
// table export and the export driver put their files into it and take the
// archive's bytes. Entry names use "/".
#pragma once

#include <memory>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Flux.h"

namespace tessaron {

class TCompresseurLibZip;

class TExportZip {
 public:
  TExportZip();
  virtual ~TExportZip();
  TExportZip(const TExportZip&) = delete;
  TExportZip& operator=(const TExportZip&) = delete;

  // The whole content of AContenu, whatever its position, as the entry
  // ANom; the archive copies it at once. EInvalidOperation once the
  // archive was taken through OutputStream.
  void AjouterDonnee(const UString& ANom, TStream& AContenu);
  // The archive: written and closed at the first call, the stream rewound.
  // Raises Exception when libzip cannot write it.
  TMemoryStream& OutputStream();

 private:
  std::unique_ptr<TMemoryStream> FStream;
  std::unique_ptr<TCompresseurLibZip> FZipper;
  bool FFerme = false;
};

// The archive of the export to the school-life product.
class TExportMalvero : public TExportZip {};

}  // namespace tessaron
