// The registry's lookups of the names that streams carry, answered from the
// calling thread's own copy of its last answers: a thread that reads many
// objects (the data server reads one at every request) finds their types
// without taking the registry's lock, which other threads' reads and writes
// contend for. The copy is dropped as soon as the registry changed (a type
// declared, an ambiguous name, the registry released), so an answer is the
// one the registry would give under its lock.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct IInstanciateur;

// The registry's number of changes of what its names designate; it grows
// at every declaration and when the registry is released.
uint64_t GenerationMetaInfo();

// The instanciator of the type that ANom designates (without regard to
// case), or nil when the name designates none, is ambiguous or its type has
// no instanciator: the caller asks the registry under its lock then, for the
// error it raises. Any thread; takes the registry's lock only when the
// thread's copy does not answer. The instanciator lives as long as the
// registry.
IInstanciateur* InstanciateurParNomDuFil(const UString& ANom);

}  // namespace tessaron
