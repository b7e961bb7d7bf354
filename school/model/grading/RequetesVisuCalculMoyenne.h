// The display queries of grades: the text of a grade word. The codes read
// as their long or short resource texts, "no grade" and "no value" as the
// empty text, a value as its digits with "," as decimal separator (a
// server has no user locale). One of the base's display queries; it keeps
// the averaging query it is given.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TRequetesCalculMoyenne;

class TRequetesVisuCalculMoyenne : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuCalculMoyenne, TRequetesVisu)
  explicit TRequetesVisuCalculMoyenne(TRequetesCalculMoyenne* AMoyennes = nullptr)
      : FMoyennes(AMoyennes) {}
  TRequetesCalculMoyenne* Moyennes() const { return FMoyennes; }

  // ADeuxChiffres: at least two integer digits ("05,50"); ACourt: the short
  // texts of the codes.
  UString NoteEnChaine(uint16_t ANote, bool ADeuxChiffres, bool ACourt) const;

  // The long texts of the five codes that are shown.
  UString ChaineAbsent() const;
  UString ChaineDispense() const;
  UString ChaineNonNote() const;
  UString ChaineInapte() const;
  UString ChaineNonRendu() const;
  // The short texts: excused and unfit share one, as do not graded and not
  // handed in.
  UString ChaineCourteAbsent() const;
  UString ChaineCourteDispense() const;
  UString ChaineCourteNonNote() const;

 protected:
  ~TRequetesVisuCalculMoyenne() override = default;

 private:
  TRequetesCalculMoyenne* FMoyennes;
};

}  // namespace tessaron
