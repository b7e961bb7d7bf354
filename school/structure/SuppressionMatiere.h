// The deletion of a subject (the hook of IServiceMatiere's deletions): the
// blocking data first, then, with every list of referring records taken
// before the first change, the ordered cascade through the owning services:
// teachers' preferred subject, families, pupils' subjects, course
// relations' precision, the courses (deleted, withdrawn or moved to the
// "Matière non désignée" subject under the week lock and the make-room
// lock), generated class parts, subject-MEF relations, constraints,
// precision entries, sub-subjects, grading services, the meta-subject-pupil
// relations and the history records. A step whose service the base does not
// build yet refuses the deletion ("Service non recensé") when it has
// records to hand over, so nothing is left dangling.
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
