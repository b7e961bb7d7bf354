// The general coefficient that applies to a grading service: that of its
// simulation, of its coefficient set, of its class, or the one the class
// parts of a whole-group service share. A look-up that gives 0 stands for a
// coefficient of 1, which has no record.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"

namespace tessaron {

class TXiService;
class TXiPeriodeNotation;
class TXiCoefficientGeneral;

class TRequetesCoefficient : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCoefficient, TRequetesXi)
  TRequetesCoefficient(TXiService* AServices, TXiPeriodeNotation* APeriodes,
                       TXiCoefficientGeneral* ACoefficients)
      : FServices(AServices), FPeriodes(APeriodes), FCoefficients(ACoefficients) {}

  // The record of the service's general coefficient (the service it is
  // attached to stands for it) in the reference period of APeriode; with a
  // simulation, its coefficient whatever the set and the period. ACoherent
  // is false when the class parts of a whole-group service carry different
  // coefficients (the result is then 0). EExceptionArticleInexistant for a
  // service that is no record.
  uint32_t CoefficientGeneralDuService(uint32_t AService, uint32_t ASimulation, bool& ACoherent,
                                       uint32_t APeriode, uint32_t AJeu);

 protected:
  ~TRequetesCoefficient() override = default;

 private:
  // The whole-group service's: that of every class part, the same in all.
  uint32_t CoefficientDesParties(uint32_t AService, uint32_t APeriode, bool& ACoherent);

  TXiService* FServices;
  TXiPeriodeNotation* FPeriodes;
  TXiCoefficientGeneral* FCoefficients;
};

}  // namespace tessaron
