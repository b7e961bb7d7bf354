// The query object over the course entry precisions.
#include "school/queries/timetable/RequetesSaisiePrecision.h"

#include <set>

namespace tessaron {

// Both queries walk from a relation, or from a course through its relations, to the precisions in
// FSaisiesPrecision and gather what they find in a std::set, so lists come back sorted and without
// repeats; both pointers are used without a null test.
TRequetesSaisiePrecision::TRequetesSaisiePrecision(TXiSaisiePrecision* ASaisiesPrecision,
                                                   TXiRelationCoursRessource* ARelations)
    : FSaisiesPrecision(ASaisiesPrecision), FRelations(ARelations) {}

std::vector<int32_t> TRequetesSaisiePrecision::ListerIndicesGroupes(
    uint32_t ANumeroRelationCoursRessource) {
  std::set<int32_t> LIndices;
  for (uint32_t n :
       FSaisiesPrecision->ListerParRelationCoursRessource(ANumeroRelationCoursRessource))
    LIndices.insert(FSaisiesPrecision->Article(n).IndiceGroupePrecision);
  return {LIndices.begin(), LIndices.end()};
}

std::vector<uint32_t> TRequetesSaisiePrecision::ListerPrecisionsDuCours(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  // Article numbers, unlike the group numbers above, cannot be confused between two precisions, so
  // the set only drops a precision reached twice.
  std::set<uint32_t> LPrecisions;
  for (uint32_t r : FRelations->ListerRelationsDuCoursSurDomaine(ANumeroCours, ADomaine))
    for (uint32_t n : FSaisiesPrecision->ListerParRelationCoursRessource(r)) LPrecisions.insert(n);
  return {LPrecisions.begin(), LPrecisions.end()};
}

}  // namespace tessaron
