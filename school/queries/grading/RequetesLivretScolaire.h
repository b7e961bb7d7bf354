// The report-book queries: the correspondences of a teaching whose pupil
// follows a course of study. Reads its tables only.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/grading/Type_GenreEnseignement.h"

namespace tessaron {

class TXiCorrespondanceLivretScolaire;
class TXiEleve;

class TRequetesLivretScolaire : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesLivretScolaire, TRequetesXi)
  TRequetesLivretScolaire(TXiCorrespondanceLivretScolaire* ACorrespondances, TXiEleve* AEleves)
      : FCorrespondances(ACorrespondances), FEleves(AEleves) {}

  // Those of (meta-subject, kind) whose pupil's course of study is
  // AFiliere, in the order of the meta-subject and kind's list.
  std::vector<uint32_t> ListerCorrespondancesDeLaFiliere(uint32_t AMetaMatiere,
                                                         TypeGenreEnseignement AGenre,
                                                         uint32_t AFiliere);

 protected:
  ~TRequetesLivretScolaire() override = default;

 private:
  TXiCorrespondanceLivretScolaire* FCorrespondances;
  TXiEleve* FEleves;
};

}  // namespace tessaron
