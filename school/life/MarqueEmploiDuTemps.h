// The mark that the timetable changed, for the automatic exports
// (INotificationChgtKIV of the service locator; nothing without one). The
// mark is an after-commit action: no rollback can undo it, so it is set
// only once the outermost transaction commits, and a rollback drops it.
#pragma once

namespace tessaron {

class TBaseXiSco;

// Marks the timetable as changed once ABase's changes are for good (at
// once without a transaction).
void MarquerEmploiDuTempsModifie(TBaseXiSco* ABase);

}  // namespace tessaron
