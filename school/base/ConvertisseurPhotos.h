// The converter of the photos of bases written before version 22.0.0.0:
// those bases kept a person's photo only as a file named after the
// person's record number in the photo folder of their kind; from 22.0.0.0
// each photo is an external-file row (kind 10) that the person's record
// names. The converter creates the missing rows for the files found. The
// file base registers it as "CreerFichiersExternesPourPhotosAvant22_0_0"
// for older files; an archive of the first photo layout runs it once
// restored.
#pragma once

#include "school/base/ConvertisseurBaseScoPostLecture.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// The photo sub-folder of a kind of person: "ENSEIGNANTS", "ELEVES" or
// "PERSONNELS"; empty for the kinds without photos.
UString DossierPhotosGenre(TypeGenreIndividu AGenre);

class TConvertisseurPhotosAvant22_0_0 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurPhotosAvant22_0_0, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"CreerFichiersExternesPourPhotosAvant22_0_0"; }

 protected:
  // For teachers, pupils and staff in turn, each record in order: the file
  // "<kind folder>\<record number>.jpg" under the photo root, when it
  // exists and the record names no photo yet, gets a row (relative name,
  // kind 10, size, MD5 of the whole file in upper-case hex) inside a base
  // transaction. A file that cannot be read or recorded is skipped:
  // nothing is reported.
  void Executer() override;
};

}  // namespace tessaron
