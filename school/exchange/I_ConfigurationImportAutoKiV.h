// The object through which the rest of the server reads and changes the
// settings of a school base's automatic import of timetable files.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "school/model/settings/ParametresTachesAuto.h"

namespace tessaron {

struct IConfigurationImportAutoKiv : public virtual IInterface {
  TS_INTERFACE(IConfigurationImportAutoKiv, "{86B93891-F7E4-41E6-8690-D9CC81C53A01}");
  // A copy of the base's current settings.
  virtual void GetParametres(TypeParametresLectureAutoKiV& AParametres) = 0;
  // Sends to the base's import-settings service the fields of AParametres
  // that differ from the current ones; the product whose files are read is
  // AImportAutomatiqueDe, not the record's field.
  virtual void SetParametres(const TypeParametresLectureAutoKiV& AParametres,
                             TypeImportAutomatique AImportAutomatiqueDe) = 0;
};

}  // namespace tessaron
