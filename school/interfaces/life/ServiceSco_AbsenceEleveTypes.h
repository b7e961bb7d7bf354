// The values of the pupils' absences that their service and the base's
// converters exchange: how an absence's half-day count for the report card
// was obtained, and the half-day count of an absence on the weekly grid,
// which the pupils' absences queries compute.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/life/Type_ModeCalculDJBulletin.h"

namespace tessaron {

// The half-day count of an absence on the grid, with the mode the grid
// gives; registered in the base's list of service proxies by the pupils'
// absences queries.
struct ICalculDJBulletinAbsenceEleve : public virtual IInterface {
  TS_INTERFACE(ICalculDJBulletinAbsenceEleve, "{ABCC975E-6147-4FBB-8816-07AE3C40EC09}");
  virtual void CalculerSurGrille(uint32_t ANumeroAbsenceEleve, int32_t& ADJBulletin,
                                 TypeModeCalculDJBulletin& AMode) = 0;
};

}  // namespace tessaron
