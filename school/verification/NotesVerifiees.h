// What the grading verifiers ask of the marks: whether a test or a service
// carries any, answered at the first mark found through the marks' index by
// test.
#pragma once

#include <cstdint>

namespace tessaron {

class TBaseXiSco;

bool DevoirAvecNote(TBaseXiSco* ABase, uint32_t ADevoir);
// A test of the service, of its sub-services or of its part services
// (its own or attached to them) carries a mark.
bool ServiceAvecNotes(TBaseXiSco* ABase, uint32_t AService);

}  // namespace tessaron
