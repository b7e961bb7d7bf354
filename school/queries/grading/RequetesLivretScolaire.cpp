// The report-book queries.
#include "school/queries/grading/RequetesLivretScolaire.h"

#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

// Filters the table's own list, which keeps its order, by looking up each correspondence's pupil.
// The match is a plain equality, with no special case for an AFiliere of 0. Either table being
// null gives an empty list.
std::vector<uint32_t> TRequetesLivretScolaire::ListerCorrespondancesDeLaFiliere(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AFiliere) {
  std::vector<uint32_t> r;
  if (!FCorrespondances || !FEleves) return r;
  for (uint32_t c :
       FCorrespondances->ListerCorrespondancesDeLaMetaMatiereEtDuGenre(AMetaMatiere, AGenre))
    if (FEleves->GetNumeroFiliere(FCorrespondances->GetNumeroEleve(c)) == AFiliere) r.push_back(c);
  return r;
}

}  // namespace tessaron
