// The link of a grading period and a grading service, which the services of
// the grading periods and of the grading services make for every pair they
// create: the relation created once, active unless the class's marks or
// appreciations are closed for the period (for a sub-subject, unless its
// parent's relation is inactive too), and for a sub-subject counting only
// the marks above 10 as its parent's does. Main thread only.
#pragma once

#include <cstdint>

namespace tessaron {

class TBaseXiSco;

// Creates the relation (APeriodeNotation, AService) through the relations'
// service unless it exists or the service has both a class and a group.
// Raises "Article inexistant" for a service that does not exist.
void LierPeriodeNotationEtService(TBaseXiSco* ABase, uint32_t APeriodeNotation, uint32_t AService);

}  // namespace tessaron
