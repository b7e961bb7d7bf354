// The comparer of durations in the indexes of the school tables: registered
// here, below every subject, so that any table keyed on a duration finds it.
#include "database/InfosChamps.h"
#include "valeurs/UtilitaireSco_Duree.h"

namespace tessaron {

namespace comparateur_duree {
namespace {

// Durations compare under their tolerance (the same bits first), as every
// index keyed on a duration asks.
int ComparerValeursDuree(const void* A, const void* B) {
  return TComparerDuree::ComparerDurees(*static_cast<const TypeDuree*>(A),
                                        *static_cast<const TypeDuree*>(B));
}

}  // namespace
}  // namespace comparateur_duree

TS_DEFAULT_COMPARER(TypeDuree, &comparateur_duree::ComparerValeursDuree);

}  // namespace tessaron
