// Work split over the processors that the process may run on: a range of
// indexes cut into contiguous slices, each slice handled by one thread (the
// caller's thread takes the first, the threads of a bounded pool the others:
// asleep between calls, stopped at the program's end). For work whose result does not depend on
// the order of its steps, such as the sort keys of a table's articles.
#pragma once

#include <cstddef>
#include <functional>

namespace tessaron {

// The processors the process may run on (its affinity mask, as taskset sets
// it), at least 1.
size_t NombreProcesseursUtilisables();

// Stops the pool's threads and waits for their end (also done at the
// program's end); a later call starts them again.
void ArreterFilsCalcul();

// Runs ATache(k) for each k in [0, ANombre) at once: task 0 on the caller's
// thread, the others on the pool's threads (or threads of their own when the
// pool is taken). Tasks that no thread can take run on the caller, in increasing
// order, before task 0: a task that waits for another's work must be able to
// do that work itself. Returns once every task is done; the first exception
// a task raised is raised again then.
void PourTaches(size_t ANombre, const std::function<void(size_t ATache)>& ATache);

// Runs ATranche(ADebut, AFin) over [0, ANombre) cut into slices of at least
// AMinimum indexes, on at most NombreProcesseursUtilisables() threads (never
// more than AFilsMax when it is not 0); one slice on the caller's thread when
// the range is small. Returns once every slice is done; the first exception a
// slice raised is raised again then.
void PourTranches(size_t ANombre, size_t AMinimum,
                  const std::function<void(size_t ADebut, size_t AFin)>& ATranche,
                  size_t AFilsMax = 0);

}  // namespace tessaron
