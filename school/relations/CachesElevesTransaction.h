// The pupils' cached class parts after a change of a class-part membership
// or of a link between class parts: reset at once, for what the transaction
// reads next, and again when the transaction ends, commit or rollback, for
// what it read since (a rollback brings the old rows back). Main thread only.
#pragma once

namespace tessaron {

class TBaseXiSco;

void ReinitialiserCachesElevesJusquAFinTransaction(TBaseXiSco* ABase);

}  // namespace tessaron
