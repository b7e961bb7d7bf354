// The deletion of a subject (the hook of IServiceMatiere's deletions): the
// blocking data first, then, with every list of referring records taken
// before the first change, the ordered cascade through the owning services:
// teachers' preferred subject, families, pupils' subjects, course
// relations' precision, the courses (deleted, withdrawn or moved to the
// "Matière non désignée" subject under the week lock and the make-room
// lock), the workbook's detachments (moved with them), generated class
// parts, subject-MEF relations, constraints, class-subject relations,
// relaxations, precision entries, sub-subjects, general coefficients,
// grading services, exemptions, punishments (their subject cleared),
// correspondences, meta-subject-pupil relations, evaluations, historic
// evaluations and the history records. A step whose service the base does
// not serve yet refuses the deletion ("Service non recensé") when it has
// records to hand over, before anything changes, so nothing is left
// dangling.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace tessaron {

class TBaseXiSco;
struct TAppelDeclare;

void SupprimerEnCascade(TAppelDeclare& AAppel);

// Invalidates courses in the base's course-weight cache; set at start-up by
// the layer that owns the cache (none: nothing to invalidate).
using TInvalidationPoidsCours =
    std::function<void(TBaseXiSco* ABase, std::span<const uint32_t> ACours)>;
void DefinirInvalidationPoidsCours(TInvalidationPoidsCours AInvalidation);
const TInvalidationPoidsCours& InvalidationPoidsCours();

}  // namespace tessaron
