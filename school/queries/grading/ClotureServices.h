// Whether a grading service is closed for a grading period: the marks or
// the appraisals of its class are closed for the period, or for a
// whole-group service those of one of its parts' classes.
#pragma once

#include <cstdint>

namespace tessaron {

class TXiService;
class TXiRelationPeriodeNotationClasse;

bool EstServiceCloturePourPeriode(TXiService* AServices,
                                  TXiRelationPeriodeNotationClasse* AClassesPeriodes,
                                  uint32_t AService, uint32_t APeriode);

}  // namespace tessaron
